/*
 * Runs a purchase dialog for one pack, kept as a single instance. Instance() builds it from the
 * template on demand, SetData asks the purchase manager for the shop data and fills the labels
 * once the reply arrives, and Show stores a close callback and makes the dialog visible. A
 * successful Buy, a tap on More and a failed SetData end in Close, which runs the stored
 * callbacks, drops the instance and destroys the object. Replies can come after that, so the
 * lambdas hold a Ref to the dialog and test it before use.
 */
#include "shop/MiniShopLogic.h"

#include "platform/ui/tweens/Tweens.h"

#include <cstdio>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/util/Strings.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopCtrl.h"
#include "shop/VipLogic.h"

namespace {

Engine::ComponentRef<MiniShopLogic> instance_;

void Usage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}

// Chip count for the usage lines; 0 when there is no data agent.
std::int64_t Chips() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    return agent ? agent->getUserChip() : 0;
}

void SetText(Engine::GameObject* root, const std::string& path, const std::string& text) {
    Engine::GameObject* go = root->FindChild(path);
    if (UI::UILabel* label = go ? go->GetComponent<UI::UILabel>() : nullptr) label->SetText(text);
}

void Analytics(const std::string& event, std::map<std::string, std::string> params) {
    if (ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace()) kit->LogEvent(event, &params);
}

}  // namespace

const Engine::FieldTable& MiniShopLogic::Fields() {
    // Built on the first call and reused. The paths are the ones the methods below give to
    // FindChild, so a node renamed in the template must change in both places.
    static const auto table = Engine::FieldTable::Make<MiniShopLogic>(
        {}, nullptr,
        {"dlg", "dlg/mini_jinbi", "dlg/mini_jinbi/money", "dlg/mini_jinbi/coins", "dlg/more_coins",
         "dlg/more_coins/txt", "dlg/loadingSprite"});
    return table;
}

MiniShopLogic* MiniShopLogic::Instance() {
    // A dialog that is still alive is reused, with the callbacks it has gathered. If the template
    // or its component is missing, a null ref is stored and the next call tries again.
    if (MiniShopLogic* shop = instance_.get()) return shop;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(kTemplate, 1);
    MiniShopLogic* shop = go ? go->GetComponent<MiniShopLogic>() : nullptr;
    instance_ = Engine::ComponentRef<MiniShopLogic>(shop);
    return shop;
}

bool MiniShopLogic::hasInstance() {
    return instance_.get() != nullptr;
}

void MiniShopLogic::Awake() {
    RegisterMessage("Buy", &MiniShopLogic::Buy);
    RegisterMessage("More", &MiniShopLogic::More);
    RegisterMessage("Close", &MiniShopLogic::Close);
}

void MiniShopLogic::Start() {
    const auto invite = LocalStorageHelper::GetMiscIntConf("invite_times_in_minishop");
    VipLogic* vip = VipLogic::Instance();
    // The offer text needs a nonzero stored count and at most 49 VIP points. With a count of 2 and
    // 30 points the caption changes and the count is set to 0, so the next mini shop keeps the
    // template's caption unless the count is set again.
    if (invite && *invite != 0 && vip && vip->VipPoint() <= 49) {
        SetText(gameObject(), "dlg/more_coins/txt", "Get Free Coins");
        isGetFreeCoins = true;
        LocalStorageHelper::UpdateMiscIntConf("invite_times_in_minishop", 0);
    }
}

void MiniShopLogic::SetData(std::int32_t idx) {
    PurchaseManager* pm = PurchaseManager::Instance();
    if (!pm) return;
    // The reply may arrive after the dialog has been closed and destroyed; the Ref then yields
    // null and the reply is ignored.
    Engine::Ref<MiniShopLogic> self(this);
    pm->GetShopDataWithPrice([self, idx](const ShopData* shop) {
        MiniShopLogic* mini = self.get();
        if (!mini) return;
        // idx counts from 0, so with 4 packs only 0 to 3 pass. No shop data, no pack list or an
        // index outside it closes the dialog, which also runs the callbacks given to Show.
        if (!shop || !shop->skus || idx < 0 || idx >= static_cast<std::int32_t>(shop->skus->size())) {
            Engine::Log::Error("no idx sku " + std::to_string(idx));
            mini->Close();
            return;
        }
        mini->data_ = (*shop->skus)[static_cast<size_t>(idx)];
        // The loading sprite and the buttons are swapped together, so the pack cannot be tapped
        // before data_ is set.
        mini->SetLoadingStatus(false);
        mini->SetButtonsStatus(true);
        SetText(mini->gameObject(), "dlg/mini_jinbi/money", ShopItemLogic::PriceText(*mini->data_));
        SetText(mini->gameObject(), "dlg/mini_jinbi/coins",
                Strings::getStringByInt(mini->data_->baseChip) + " COINS + " +
                    Strings::getStringByInt(mini->data_->addChip) + " COINS");
    });
}

void MiniShopLogic::Show(std::function<void()> onClose, float scaleTo) {
    _onClose.push_back(std::move(onClose));
    Usage("MiniShopShow");
    // Only the "WheelGame" scene uses the caller's scale; elsewhere scaleTo is ignored in favour
    // of 3.2.
    const float scale = Engine::SceneManager::activeSceneName() == "WheelGame" ? scaleTo : 3.2f;
    gameObject()->transform().SetLocalScale({scale, scale, scale});
    // The opening tween needs the same target, or it would finish at the template's scale instead
    // of the one just set.
    if (auto* open = gameObject()->GetComponent<UI::TweenScale>()) open->to = {scale, scale, scale};
    gameObject()->SetActive(true);
    if (Engine::GameObject* dlg = gameObject()->FindChild("dlg")) dlg->SetActive(true);
}

void MiniShopLogic::SetButtonsStatus(bool shown) {
    for (const char* path : {"dlg/mini_jinbi", "dlg/more_coins"})
        if (Engine::GameObject* go = gameObject()->FindChild(path)) go->SetActive(shown);
}

void MiniShopLogic::SetLoadingStatus(bool shown) {
    if (Engine::GameObject* go = gameObject()->FindChild("dlg/loadingSprite")) go->SetActive(shown);
}

void MiniShopLogic::Buy() {
    if (!data_) return;
    // Copied because the purchase callback needs the id even when the dialog no longer exists.
    const std::string id = data_->id;
    char cost[32];
    // At most seven significant digits without trailing zeros: 1.99 is logged as "1.99" and 5 as
    // "5".
    std::snprintf(cost, sizeof cost, "%.7g", static_cast<double>(data_->cost));
    Usage("buyMiniShop sku: " + id + " " + cost + " " + std::to_string(Chips()));
    ignoreClick = true;
    PurchaseManager* pm = PurchaseManager::Instance();
    if (!pm) return;
    Engine::Ref<MiniShopLogic> self(this);
    pm->Buy(id, [self, id](std::int64_t amount) {
        if (MiniShopLogic* mini = self.get()) mini->ignoreClick = false;
        Usage("buyMiniShopOK sku: " + id + " " + std::to_string(amount));
        // A negative amount means nothing was bought: the dialog stays open and its More button
        // works again. Zero or more counts as a purchase, and the booking below happens even if
        // the dialog is already gone.
        if (amount < 0) return;
        if (Engine::SceneManager::activeSceneName() == "Lobby") Engine::Log::Error("should not happen!");
        ShopBooking::AfterPurchase(id, amount);
        if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->FlushLocalLogToServerLoop();
        // The Ref is asked again because the booking steps above may have led to the dialog being
        // closed.
        if (MiniShopLogic* mini = self.get()) mini->Close();
    });
    // Logged when the purchase is requested, not when it succeeds.
    Analytics("buy_item", {{"sku", id}, {"from", "mini_shop"}});
}

void MiniShopLogic::More() {
    if (ignoreClick) return;
    if (isGetFreeCoins) {
        isGetFreeCoins = false;
        return;
    }
    Usage("clkMiniShopMore " + std::to_string(Chips()));
    // Close() comes first, so this dialog's callbacks have run before the coin shop opens. It also
    // destroys this object, and nothing below reads a member.
    Close();
    if (ShopCtrl* shop = ShopCtrl::Instance()) {
        shop->Show([] {}, "miniShop");
        shop->gameObject()->transform().SetLocalScale({3, 3, 3});
    }
    Analytics("open_shop", {{"from", "mini_shop"}});
}

void MiniShopLogic::Close() {
    Events::Messenger::Broadcast<bool>("ShowOrHideTips", false);
    Usage("MiniShopClose " + std::to_string(Chips()));
    // The list is moved out before it is run, so a callback that leads back to Close() finds it
    // empty and no callback runs twice. instance_ still holds this dialog meanwhile, so
    // hasInstance() is true for the callbacks.
    auto callbacks = std::move(_onClose);
    _onClose.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
    if (PurchaseManager* pm = PurchaseManager::Instance()) pm->CancelGetShopData();
    gameObject()->SetActive(false);
    if (instance_.get() == this) instance_ = {};
    Engine::Destroy(gameObject());
}

bool MiniShopLogic::IsShowing() {
    return gameObject()->activeInHierarchy();
}

void MiniShopLogic::OnDestroy() {
    // The check keeps a newer dialog registered when an older one is destroyed after it was
    // created.
    if (instance_.get() == this) instance_ = {};
}
