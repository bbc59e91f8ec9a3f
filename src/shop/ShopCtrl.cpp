/*
 * Runs the shop dialog and its pack rows, from loading prices to booking a purchase. Start
 * requests the shop data and only stores the answer; Update fills the rows and later steps through
 * the VIP levels on a timer. A row's buy disables the buy buttons and hands the pack's id to
 * PurchaseManager, whose answer enables them again and, if it succeeded, goes to
 * ShopBooking::AfterPurchase for the purchase total and the coin display. Closing runs the stored
 * callbacks, forgets the instance and destroys the dialog, so late answers check their references
 * first.
 */
#include "shop/ShopCtrl.h"

#include <cmath>
#include <cstdio>
#include "shop/ShopDialogs.h"

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/adaptors/HUD.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/util/Strings.h"
#include "shop/PurchaseManager.h"
#include "shop/VipLogic.h"
#include "slot/screen/SlotBase.h"

namespace {

// The open shop, or nothing. Code that only wants to update an open shop asks hasInstance() first,
// because Instance() creates one.
Engine::ComponentRef<ShopCtrl> instance_;

// Sends one line to the server's usage log; without a web client the line is dropped.
void Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

// The player's balance for the log lines, 0 when there is no data store.
std::int64_t Chips() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return agent ? agent->getUserChip() : 0;
}

using ShopDialogs::At;

void SetText(Engine::GameObject* root, const std::string& path, const std::string& text) {
    if (UI::UILabel* label = At<UI::UILabel>(root, path)) label->SetText(text);
}

// "#,##0" of a whole number.
std::string Grouped(std::int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    // Commas go in from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234,567" and then "1,234,567". Three digits or fewer start at 0 or below and get none.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return (v < 0 ? "-" : "") + digits;
}

// The general number format: up to seven significant digits, no trailing zeros.
std::string General(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// The parameters are taken by value because LogEvent wants a pointer to a map, which here is this
// function's own copy.
void Analytics(const std::string& event, std::map<std::string, std::string> params) {
    if (ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace()) kit->LogEvent(event, &params);
}

}  // namespace

// --- a row ------------------------------------------------------------------------------------

void ShopItemLogic::Awake() {
    RegisterMessage("buy", &ShopItemLogic::buy);  // the row's buy button "anniu"
}

void ShopItemLogic::SetData(const SkuItemData& sku) {
    // The row keeps its own copy of the pack, and the texts change at the next Update.
    sku_ = sku;
    dirty = true;
}

std::string ShopItemLogic::PriceText(const SkuItemData& sku) {
    if (sku.cost > 0) {
        // Rounding to whole cents matters because a float price can lie just under its value: 4.99
        // times 100 is about 498.99998, which would be cut to 498. Rounded it is 499 and gives
        // "$4.99"; 1234.5 gives "$1,234.50".
        const auto cents = static_cast<std::int64_t>(std::llround(static_cast<double>(sku.cost) * 100));
        char frac[8];
        std::snprintf(frac, sizeof frac, ".%02lld", static_cast<long long>(cents % 100));
        return "$" + Grouped(cents / 100) + frac;
    }
    // Without a positive cost the ready-made price text is used, or nothing if that is missing
    // too.
    return sku.price.value_or("");
}

void ShopItemLogic::Update() {
    if (dirty) Redraw();
}

void ShopItemLogic::Redraw() {
    Engine::GameObject* go = gameObject();
    SetText(go, "baifenbi/pts", std::to_string(sku_.point) + "pts.");
    const VipLogic* vip = VipLogic::Instance();
    coinMul = vip ? vip->GetCurrentLevelMul() : 0.0f;
    SetText(go, "qian", Strings::getStringByInt(sku_.baseChip));
    // The VIP share applies to the base chips only, and the added chips come on top: 10000 base, a
    // multiplier of 0.5 and 500 added give 15500. The cast below drops any fraction.
    const float withVip =
        static_cast<float>(sku_.baseChip) * (coinMul + 1) + static_cast<float>(sku_.addChip);
    SetText(go, "qian2", Grouped(static_cast<std::int64_t>(withVip)));
    SetText(go, "baifenbi/baifenbi", sku_.freePercent);
    UI::UISprite* bg = go->GetComponent<UI::UISprite>();
    UI::UISprite* badge = At<UI::UISprite>(go, "biaoqian");
    // Status 1 and 2 are the two marked offers, each with its own background and badge. Other
    // values get the plain background and a hidden badge.
    const char* bgName = sku_.status == 1   ? "shangpingbg2"
                         : sku_.status == 2 ? "shangpingbg3"
                                            : "shangpingbg1";
    if (bg) bg->spriteName = bgName;
    if (badge) {
        if (sku_.status == 1) badge->spriteName = "tejia1";
        if (sku_.status == 2) badge->spriteName = "tejia2";
        badge->gameObject()->SetActive(sku_.status == 1 || sku_.status == 2);
    }
    SetText(go, "anniu/anniuLabel", PriceText(sku_));
    dirty = false;
}

void ShopItemLogic::SetButtonStatus(bool enabled) {
    if (UI::UIButton* b = At<UI::UIButton>(gameObject(), "anniu")) b->SetIsEnabled(enabled);
}

void ShopItemLogic::VipBonusAnim(std::int32_t, float mul) {
    // mul is already a percentage here: 25 is shown as "+25%".
    SetText(gameObject(), "vip/baifenbi", "+" + General(mul) + "%");
}

void ShopItemLogic::buy() {
    // Copied so that the answer can still name the pack after the row is gone.
    const std::string id = sku_.id;
    Usage("ShopItemBuy1 " + id + " " + std::to_string(Chips()));
    Engine::Log::Info("buy! " + id + " price:" + sku_.price.value_or(""));
    // Blocks every row and not just this one, so a second pack cannot be bought from the shop
    // while this purchase is running.
    if (ShopCtrl::hasInstance()) ShopCtrl::Instance()->SetBuyButtonsStatus(false);
    PurchaseManager* pm = PurchaseManager::Instance();
    if (!pm) return;
    pm->Buy(id, [id, row = Engine::ComponentRef<ShopItemLogic>(this)](std::int64_t amount) {
        Usage("ShopItemBuy2 " + id + " " + std::to_string(Chips()) + " " + std::to_string(amount));
        // Enabled before the amount is looked at, so a failed purchase gives the buttons back too.
        if (ShopCtrl::hasInstance()) ShopCtrl::Instance()->SetBuyButtonsStatus(true);
        // A negative amount means no purchase, so nothing is booked or animated.
        if (amount < 0) return;
        // In the lobby the coins fly from the row's amount while the shop is still open.
        ShopItemLogic* shown = ShopCtrl::hasInstance() ? row.get() : nullptr;
        ShopBooking::AfterPurchase(id, amount, shown ? shown->gameObject()->FindChild("qian2") : nullptr);
        if (Engine::SceneManager::activeSceneName() == "Lobby" && ShopCtrl::hasInstance())
            ShopCtrl::Instance()->UpdateAfterBuying();
    });
    // Logged for each purchase handed to the manager, whatever its outcome.
    Analytics("buy_item", {{"sku", id}, {"from", "shop"}});
}

namespace ShopBooking {

// Books a paid purchase and shows the new coins. The total is raised before the scene is looked
// at, so it counts in the lobby and in a slot alike. flyFrom may be null, and then the lobby's
// balance runs up without flying coins.
void AfterPurchase(const std::string& skuId, std::int64_t amount, Engine::GameObject* flyFrom) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    PurchaseManager* pm = PurchaseManager::Instance();
    // The server paid the VIP extra with the pack; both count into the month's purchase total.
    std::int64_t base = 0;
    // The base amount comes from the loaded shop list; an id not found there adds 0.
    if (const ShopData* shop = pm ? pm->getShopData() : nullptr; shop && shop->skus)
        for (const auto& sku : *shop->skus)
            if (sku.id == skuId) base = sku.baseChip;
    // Read from the manager and not passed in, so this belongs directly in the purchase's
    // callback, before another purchase can replace the value.
    const std::int64_t extra = pm ? pm->LastVipExtra() : 0;
    if (agent)
        agent->SetUserExtraConfLong("VDK", agent->GetUserExtraConfLong("VDK").value_or(0) + base + extra);
    if (Engine::SceneManager::activeSceneName() == "Lobby") {
        LobbyManager* header = LobbyManager::Instance();
        if (!header) return;
        UI::UILabel* balance = header->GetMyCashLabel();
        // Flying needs both ends, the row's amount and the balance label.
        if (flyFrom && balance)
            header->FlyChipsTo(agent ? agent->getUserChip() : 0, flyFrom, balance->gameObject(), balance);
        else
            header->TweenMyChip();
        return;
    }
    // Outside the lobby the running slot, if any, is told first; the broadcast then carries the
    // paid amount with the VIP extra, so 10000 and 500 are announced as 10500.
    if (Zeph::Slot::SlotBase* slot = Zeph::Slot::SlotBase::Inst()) slot->SendPurchasedCoins();
    Events::Messenger::Broadcast<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION, amount + extra);
}

}  // namespace ShopBooking

// --- the dialog -------------------------------------------------------------------------------

const Engine::FieldTable& ShopCtrl::Fields() {
    // Built once, on first use. The child paths repeat those that Awake, FillRows and the other
    // methods look up, so renaming a child means changing both places.
    static const auto table = Engine::FieldTable::Make<ShopCtrl>(
        {Engine::Member("showAnimInterval", &ShopCtrl::showAnimInterval)}, nullptr,
        {"dlg/shopItem0", "dlg/shopItem1", "dlg/shopItem2", "dlg/shopItem3", "dlg/shopItem4", "dlg/shopItem5",
         "dlg/freebg", "dlg/vipbg", "dlg/vipLevel", "dlg/loadingSprite", "dlg/upperPrompt"});
    return table;
}

ShopCtrl* ShopCtrl::Instance() {
    if (ShopCtrl* shop = instance_.get()) return shop;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    ShopCtrl* shop = go ? go->GetComponent<ShopCtrl>() : nullptr;
    // If creation failed this stores an empty reference, so the caller gets null and the next call
    // tries again.
    instance_ = Engine::ComponentRef<ShopCtrl>(shop);
    return shop;
}

bool ShopCtrl::hasInstance() {
    return instance_.get() != nullptr;
}

void ShopCtrl::Awake() {
    // A row missing from the template stays null, and the loops over items skip it. The rows must
    // be found before the bonus call below can write to them.
    for (int i = 0; i < ITEM_CNT; ++i)
        items[static_cast<size_t>(i)] = At<ShopItemLogic>(gameObject(), "dlg/shopItem" + std::to_string(i));
    const VipLogic* vip = VipLogic::Instance();
    const std::int32_t level = vip ? vip->VipLevel() : 0;
    SetText(gameObject(), "dlg/vipLevel", std::to_string(level));
    _nextVipLevel = level;
    ShowMyVipBonusAnim(level);
}

void ShopCtrl::Start() {
    const float a = std::min(1.0f, HUD::getActiveUIAspect() / 1.778f);
    const std::string& scene = Engine::SceneManager::activeSceneName();
    // An aspect of 1.333 gives about 0.75 in the lobby and the wheel game, and three times that
    // elsewhere.
    const float scale = scene == "Lobby" || scene == "WheelGame" ? a : 3 * a;
    gameObject()->transform().SetLocalScale({scale, scale, scale});
    if (PurchaseManager* pm = PurchaseManager::Instance()) {
        Engine::Ref<ShopCtrl> self(this);
        // The answer may come after the shop has closed, hence the checked reference. It only
        // stores the pointer, without copying the data, and leaves the drawing to Update.
        pm->GetShopDataWithPrice([self](const ShopData* data) {
            if (ShopCtrl* shop = self.get()) {
                shop->shopData = data;
                shop->dirty = true;
            }
        });
    }
    const VipLogic* vip = VipLogic::Instance();
    ShowMyVipBonusAnim(vip ? vip->VipLevel() : 0);
}

void ShopCtrl::Update() {
    // While no data has come, or the answer was null, the rows stay unfilled and the loading
    // sprite is left as it is.
    if (!shopData) return;
    if (dirty) {
        FillRows();
        SetText(gameObject(), "dlg/upperPrompt", shopData->prompt.value_or(""));
        dirty = false;
        // The VIP display waits for one interval per row plus a second: six rows at 0.1 would make
        // it 1.6 seconds.
        initAt_ = Engine::Time::time() + showAnimInterval * ITEM_CNT + 1;
        return;
    }
    // filled_ is needed too: data without a pack list never sets it, and the VIP levels then do
    // not start to change.
    if (!isInit && filled_ && Engine::Time::time() >= initAt_) isInit = true;
    // From then on, one level is shown each time more than DELAY_TIME has passed since the last.
    if (isInit && Engine::Time::time() - startShowTime > DELAY_TIME) {
        startShowTime = Engine::Time::time();
        ShowVipBonusAnim();
    }
}

void ShopCtrl::FillRows() {
    if (!shopData || !shopData->skus) return;
    if (Engine::GameObject* spinner = gameObject()->FindChild("dlg/loadingSprite")) spinner->SetActive(false);
    for (const char* panel : {"dlg/freebg", "dlg/vipbg"})
        if (Engine::GameObject* go = gameObject()->FindChild(panel)) go->SetActive(true);
    const auto& skus = *shopData->skus;
    // Packs and rows are paired by position. With four packs and six rows the last two rows are
    // hidden; packs beyond ITEM_CNT are not shown.
    for (int i = 0; i < ITEM_CNT; ++i) {
        ShopItemLogic* row = items[static_cast<size_t>(i)];
        if (!row) continue;
        if (i < static_cast<int>(skus.size())) {
            row->SetData(skus[static_cast<size_t>(i)]);
            row->gameObject()->SetActive(true);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    filled_ = true;
}

void ShopCtrl::ShowMyVipBonusAnim(std::int32_t level) {
    const VipLogic* vip = VipLogic::Instance();
    // Levels 1 to 5 have their own tile, such as "vip3a"; other levels use "vip0a".
    if (UI::UISprite* tile = At<UI::UISprite>(gameObject(), "dlg/vipbg"))
        tile->spriteName = "vip" + std::to_string(level >= 1 && level <= 5 ? level : 0) + "a";
    // The multipliers are indexed from 0, so level 1 reads entry 0. A multiplier of 0.25 becomes
    // 25 percent, and level 0 shows 0.
    const float mul = level == 0 || !vip ? 0.0f : vip->GetVipMulByLevel(level - 1) * 100;
    for (ShopItemLogic* row : items)
        if (row) row->VipBonusAnim(level, mul);
}

// Shows the next level and moves on, from the player's level to the highest and round again. At
// level 3 with a maximum of 5 the order is 3, 4, 5, 3; a player at level 0 starts from 1.
void ShopCtrl::ShowVipBonusAnim() {
    const VipLogic* vip = VipLogic::Instance();
    if (_nextVipLevel > MAX_VIP_LEVEL) _nextVipLevel = vip ? vip->VipLevel() : 0;
    if (_nextVipLevel == 0) _nextVipLevel = 1;
    ShowMyVipBonusAnim(_nextVipLevel);
    ++_nextVipLevel;
}

void ShopCtrl::Show(std::function<void()> onClose, const std::string& from) {
    if (from == "slot") gameObject()->transform().SetLocalScale({3, 3, 3});
    Usage("ShopShow from " + from + " coin " + std::to_string(Chips()));
    // The wheel is hidden while the shop is open, and Close sends the matching true.
    Events::Messenger::Broadcast<bool>("HideOrShowWheel", false);
    gameObject()->SetActive(true);
    // Callbacks pile up: a shop shown twice before it closes runs both. An empty one may be
    // passed, as Close skips it.
    _onClose.push_back(std::move(onClose));
}

void ShopCtrl::Close() {
    if (PurchaseManager* pm = PurchaseManager::Instance()) pm->ShowOrHideTips(false);
    Events::Messenger::Broadcast<bool>("ShowOrHideTips", false);
    Usage("ShopClose coin " + std::to_string(Chips()));
    // Taken out of the member before running, so a callback that calls Show or Close again cannot
    // change the list being walked or run an entry twice.
    auto callbacks = std::move(_onClose);
    _onClose.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
    Events::Messenger::Broadcast<bool>("HideOrShowWheel", true);
    // Drops the data request made in Start, which may still be waiting when the shop closes early.
    if (PurchaseManager* pm = PurchaseManager::Instance()) pm->CancelGetShopData();
    gameObject()->SetActive(false);
    // Cleared before the object is destroyed and before the promotion below, so anything that asks
    // for the shop from here on does not get this one.
    if (instance_.get() == this) instance_ = {};
    Engine::Destroy(gameObject());
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->ShowPromo("close_shop");
}

bool ShopCtrl::IsShowing() {
    return gameObject()->activeInHierarchy();
}

void ShopCtrl::SetBuyButtonsStatus(bool enabled) {
    for (ShopItemLogic* row : items)
        if (row) row->SetButtonStatus(enabled);
}

void ShopCtrl::UpdateAfterBuying() {
    const VipLogic* vip = VipLogic::Instance();
    // Read again because a purchase can raise the VIP level.
    SetText(gameObject(), "dlg/vipLevel", std::to_string(vip ? vip->VipLevel() : 0));
    for (ShopItemLogic* row : items)
        if (row) row->UpdateData();
}

void ShopCtrl::OnDestroy() {
    // Leaves the reference alone if a newer shop already holds it.
    if (instance_.get() == this) instance_ = {};
}

void ShopClose::Awake() {
    RegisterMessage("Close", &ShopClose::Close);
}

void ShopClose::Close() {
    Engine::Log::Info("shop close onclick");
    Usage("ShopClose " + std::to_string(Chips()));
    // Asks first, since Instance() would otherwise create a shop only to close it.
    if (ShopCtrl::hasInstance()) ShopCtrl::Instance()->Close();
}
