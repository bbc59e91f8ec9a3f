/*
 * Runs the gift dialog and the lobby button that belongs to it. Inst supplies the single dialog,
 * Show fills it for one gift, and Update then refreshes the countdown each frame. Buy hands the
 * purchase to PurchaseManager, whose answer comes back through OnBought. A purchase, a close and a
 * passed end time all end in Finish, which runs the waiting callbacks and destroys the object. The
 * file-level references remember the current dialog and button, and each object clears its
 * reference only while it is still the one referred to.
 */
#include "shop/GiftModalLogic.h"

#include <algorithm>
#include "shop/ShopDialogs.h"

#include "core/store/DataStoreAgent.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "presentation/adaptors/HUD.h"
#include "presentation/effects/PrefebFactory.h"
#include "shop/OfferCountdown.h"
#include "shop/OfferText.h"
#include "shop/PurchaseManager.h"

namespace {

Engine::ComponentRef<GiftModalLogic> instance_;
Engine::ComponentRef<GiftsCtrl> button_;

using ShopDialogs::At;

// Builds the shared tail of the usage lines; a missing name or sku becomes empty text. Gift "Pack"
// with sku "coin1", maxBuy 2 and a chip count of 500 gives "Pack coin1 2 500".
std::string Describe(const GiftItemData& g) {
    return g.name.value_or("") + " " + g.sku.value_or("") + " " + std::to_string(g.maxBuy) + " " +
           std::to_string(OfferText::Chips());
}

}  // namespace

// --- the dialog -------------------------------------------------------------------------------

GiftModalLogic* GiftModalLogic::Inst() {
    return ShopDialogs::Single(instance_, kTemplate);
}

bool GiftModalLogic::hasInstance() {
    return instance_.get() != nullptr;
}

void GiftModalLogic::Awake() {
    RegisterMessage("Close", &GiftModalLogic::Close);
    RegisterMessage("Buy", &GiftModalLogic::Buy);
}

void GiftModalLogic::OnDestroy() {
    // Finish empties the reference before the object is destroyed, so a newer dialog may already
    // be held here and must not be forgotten.
    if (instance_.get() == this) instance_ = {};
}

std::optional<std::int64_t> GiftModalLogic::GiftCoins(const GiftItemData& gift) {
    if (!gift.bonusList || gift.bonusList->empty()) return std::nullopt;
    return gift.bonusList->front();
}

std::int32_t GiftModalLogic::BoughtCount(std::int32_t giftId) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // Gift 10001 is counted under "activity_gift_10001". A missing agent, a missing entry and a
    // negative value all read as 0.
    const auto used = agent ? agent->GetUserExtraConf(kCounterPrefix + std::to_string(giftId)) : std::nullopt;
    return used && *used > 0 ? *used : 0;
}

bool GiftModalLogic::IsShowing() const {
    return gameObject()->activeInHierarchy();
}

void GiftModalLogic::SetBgImage(const std::string& texture) {
    if (texture == _gifTex) return;
    if (UI::UITexture* bg = At<UI::UITexture>(gameObject(), "dlg/bgSprite")) bg->SetTexture(texture);
    _gifTex = texture;
}

void GiftModalLogic::Show(const GiftItemData& gift, std::function<void()> onClose) {
    // Show may be called again on the open dialog, so callbacks pile up and Finish runs them all.
    if (onClose) _onClose.push_back(std::move(onClose));
    // Showing the same gift id again keeps the data already held; only a different id replaces it.
    if (!_gid || _gid->id != gift.id) _gid = gift;
    if (Engine::SceneManager::activeSceneName() != "Lobby")
        gameObject()->transform().SetLocalScale({3, 3, 3});
    SetBgImage(_gid->id == Zeph::Net::StarmoorCasinoSDK::NOVICE_GIFT_ID ? kNoviceTexture : kGiftTexture);
    Engine::GameObject* group = gameObject()->FindChild("dlg/" + std::to_string(_gid->id));
    if (!group) Engine::Log::Error("the gift dialog has no group for gift " + std::to_string(_gid->id));
    // A gift without coins shows none and cannot be bought.
    const auto coins = GiftCoins(*_gid);
    if (!coins) Engine::Log::Error("gift " + std::to_string(_gid->id) + " has no coins");
    if (UI::UILabel* label = At<UI::UILabel>(group, "LabelCoins"))
        label->SetText(coins ? OfferText::Grouped(*coins) + " COINS" : "");
    if (group) group->SetActive(true);
    // A gift bought its most times on this device is shown but not sold again.
    const bool sold = coins && BoughtCount(_gid->id) < _gid->maxBuy;
    if (UI::UIButton* buy = At<UI::UIButton>(gameObject(), "dlg/buy")) buy->SetIsEnabled(sold);
    if (UI::UILabel* price = At<UI::UILabel>(gameObject(), "dlg/buy/label"))
        price->SetText(OfferText::BuyCaption(_gid->sku.value_or("")));
    if (Engine::GameObject* countdown = gameObject()->FindChild("dlg/downCountLabel"))
        countdown->SetActive(!_gid->endTime.empty());
    if (Engine::GameObject* loading = gameObject()->FindChild("dlg/loading")) loading->SetActive(false);
    gameObject()->SetActive(true);
    // Fills in the countdown at once instead of a frame later. A gift that has already ended is
    // finished here, so the dialog may be gone when Show returns.
    Update();
}

void GiftModalLogic::Update() {
    // A dialog without a gift closes itself, so whoever creates one through Inst has to call Show
    // before its next Update.
    if (Engine::SceneManager::activeSceneName() == "WheelGame" || !_gid) {
        Close();
        return;
    }
    if (_gid->endTime.empty()) return;
    std::string error;
    const auto left = OfferCountdown::SecondsUntilLocal(_gid->endTime, &error);
    if (!left) {
        Engine::Log::Error(error);
        return;
    }
    const auto text = OfferCountdown::Text(*left);
    if (!text) {
        // The gift has ended: the dialog goes as a closed one does, without the close line.
        Finish();
        return;
    }
    if (UI::UILabel* label = At<UI::UILabel>(gameObject(), "dlg/downCountLabel")) label->SetText(*text);
}

void GiftModalLogic::Buy() {
    if (!_gid || ignoreClick) return;
    // Repeats the checks behind the button's enabled state, because the "Buy" message and direct
    // calls do not pass through the button. With maxBuy 2, a count of 2 stops here.
    if (!GiftCoins(*_gid) || BoughtCount(_gid->id) >= _gid->maxBuy) return;
    const std::string sku = _gid->sku.value_or("");
    OfferText::Usage("GiftBuy1 " + Describe(*_gid));
    // Set before the purchase starts, so an answer that arrives during the call can clear it; set
    // afterwards, it would block every later tap.
    ignoreClick = true;
    PurchaseManager* pm = PurchaseManager::Instance();
    if (!pm) {
        ignoreClick = false;
        return;
    }
    // The answer can come after the dialog is destroyed; the reference then yields null and the
    // lambda does nothing, where a plain `this` would dangle.
    Engine::Ref<GiftModalLogic> self(this);
    pm->Buy(
        sku,
        [self](std::int64_t amount) {
            if (GiftModalLogic* dlg = self.get()) dlg->OnBought(amount);
        },
        _gid->bonusList, "gift:" + std::to_string(_gid->id));
    // Only the local sku is used from here on, since an answer given during the call may already
    // have finished the dialog.
    OfferText::Analytics("gift_click_buy", {{"from", "modal"}});
    OfferText::Analytics("buy_item", {{"sku", sku}, {"from", "gift_modal"}});
}

void GiftModalLogic::OnBought(std::int64_t amount) {
    ignoreClick = false;
    if (!_gid) return;
    OfferText::Usage("GiftBuy2 " + Describe(*_gid) + " " + std::to_string(amount));
    // A negative amount counts as no purchase: the dialog stays open and, with ignoreClick
    // cleared, the player can try again.
    if (amount < 0) return;
    // Counted before Close, so a close callback that reads the count sees this purchase. With
    // maxBuy 1 the count goes from 0 to 1 and the next Show disables the button.
    if (DataStoreAgent* agent = DataStoreAgent::Instance())
        agent->SetUserExtraConf(kCounterPrefix + std::to_string(_gid->id), BoughtCount(_gid->id) + 1);
    OfferText::ShowCredit(amount);
    Close();
}

void GiftModalLogic::Close() {
    if (_gid) OfferText::Usage("GiftClose " + Describe(*_gid));
    Finish();
}

void GiftModalLogic::Finish() {
    // The list is taken out before anything runs, so a callback that closes the dialog again finds
    // it empty and no callback runs twice.
    auto callbacks = std::move(_onClose);
    _onClose.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
    // Forgotten before the destroy, so the next Inst does not hand out a dialog that is going
    // away.
    if (instance_.get() == this) instance_ = {};
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject());
}

// --- the gift-box button ------------------------------------------------------------------------

GiftsCtrl* GiftsCtrl::Instance() {
    // Awake normally fills this reference; the search under the UI root serves calls made before
    // that or after the button was destroyed.
    if (GiftsCtrl* b = button_.get()) return b;
    UI::UIRoot* root = UI::UIRoot::Current();
    Engine::GameObject* go = root ? root->gameObject()->FindChild(kChildName) : nullptr;
    if (!go) return nullptr;
    GiftsCtrl* ctrl = go->GetComponent<GiftsCtrl>();
    if (!ctrl) ctrl = go->AddComponent<GiftsCtrl>();
    button_ = Engine::ComponentRef<GiftsCtrl>(ctrl);
    return ctrl;
}

void GiftsCtrl::Awake() {
    button_ = Engine::ComponentRef<GiftsCtrl>(this);
    RegisterMessage("HandleGiftsClick", &GiftsCtrl::HandleGiftsClick);
}

void GiftsCtrl::OnDestroy() {
    if (button_.get() == this) button_ = {};
}

void GiftsCtrl::Start() {
    const float width = static_cast<float>(HUD::getActiveUIWidth());
    const float height = static_cast<float>(HUD::getActiveUIHeight());
    // Shrinks the button on screens narrower than 16:9 and never enlarges it: 1280 x 960 gives
    // 1.333 / 1.778, about 0.75, while 2:1 is capped at 1. A height of zero skips the division and
    // keeps full size.
    const float scale = height > 0 ? std::min(1.0f, width / height / 1.778f) : 1.0f;
    gameObject()->transform().SetLocalScale({scale, scale, scale});
}

void GiftsCtrl::HandleGiftsClick() {
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->ShowPromo("giftsClick");
    OfferText::Analytics("open_gifts", {{"from", "lobby"}});
}

bool GiftsCtrl::IsShowing() const {
    return gameObject()->activeInHierarchy();
}
