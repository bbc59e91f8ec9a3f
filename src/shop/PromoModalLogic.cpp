/*
 * Sells special offers in two places: a single-instance dialog and a lobby carousel whose view
 * hands one offer to each page. In both, SetData stores the offer, Update refreshes the countdown,
 * and Buy starts a purchase whose result comes back to OnBought through a Ref, since the dialog or
 * page may be gone by then. ignoreClick blocks a second purchase while one is pending. After a
 * success the dialog clears the stored offer and closes, while a page raises its purchase count
 * and stays.
 */
#include "shop/PromoModalLogic.h"

#include "core/store/DataStoreAgent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UI2DSprite.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/effects/PrefebFactory.h"
#include "shop/OfferCountdown.h"
#include "shop/OfferText.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopDialogs.h"

namespace {

Engine::ComponentRef<PromoModalLogic> instance_;

using ShopDialogs::At;

// The offer's time left, or none once it has ended.
std::optional<std::string> Countdown(const PromoItemData& offer) {
    // The end is converted to UTC before it becomes unix seconds, because SecondsUntilUtc
    // subtracts the clock's own unix time from it.
    return OfferCountdown::Text(
        OfferCountdown::SecondsUntilUtc(offer.expireTime.ToUniversalTime().ToUnixSeconds()));
}

// Names the offer for the purchase manager, for example "promo:2001"; the dialog and the carousel
// pages build it alike.
std::string OfferRef(const PromoItemData& offer) {
    return "promo:" + offer.id;
}

}  // namespace

// --- the offer dialog ----------------------------------------------------------------------------

PromoModalLogic* PromoModalLogic::Instance() {
    return ShopDialogs::Single(instance_, kTemplate);
}

bool PromoModalLogic::hasInstance() {
    return instance_.get() != nullptr;
}

std::string PromoModalLogic::getTexPath(const std::string& id) {
    // The picture numbers run one behind the ids: 2001 has none, 2002 has 1 and 2003 has 2.
    // Callers add the ending for their own size.
    if (id == "2001") return std::string(kPictureFolder) + "Promotion";
    if (id == "2002") return std::string(kPictureFolder) + "Promotion1";
    if (id == "2003") return std::string(kPictureFolder) + "Promotion2";
    Engine::Log::Warning("not pic for " + id);
    return kPictureFolder;
}

void PromoModalLogic::Awake() {
    RegisterMessage("Close", &PromoModalLogic::Close);
    RegisterMessage("Buy", &PromoModalLogic::Buy);
}

void PromoModalLogic::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void PromoModalLogic::SetData(const PromoItemData& offer) {
    // This has to happen before Show: without data, Update shows no countdown and Buy does
    // nothing.
    data = offer;
    if (UI::UI2DSprite* picture = At<UI::UI2DSprite>(gameObject(), "dlg/bgSprite"))
        picture->sprite2D = getTexPath(offer.id) + "_d";
    if (UI::UILabel* price = At<UI::UILabel>(gameObject(), "dlg/buy/label"))
        price->SetText(OfferText::BuyCaption(offer.skuId));
}

void PromoModalLogic::Show(std::function<void()> onClose) {
    OfferText::Usage("popPromo");
    // Callbacks add up over repeated calls, and Finish runs them in the order they were added.
    if (onClose) _onClose.push_back(std::move(onClose));
    if (Engine::SceneManager::activeSceneName() != "Lobby")
        gameObject()->transform().SetLocalScale({3, 3, 3});
    gameObject()->SetActive(true);
    // Fills the countdown at once instead of leaving the template's text for a moment. If the
    // offer has already ended, this call finishes the dialog, so its callbacks run before Show
    // returns.
    Update();
}

bool PromoModalLogic::IsShowing() const {
    return gameObject()->activeInHierarchy();
}

void PromoModalLogic::Update() {
    if (!data) return;
    const auto text = Countdown(*data);
    if (!text) {
        // The offer has ended: the dialog goes as a closed one does, without the close line.
        Finish();
        return;
    }
    if (UI::UILabel* label = At<UI::UILabel>(gameObject(), "dlg/downCountLabel")) label->SetText(*text);
}

void PromoModalLogic::Buy() {
    if (!data || ignoreClick) return;
    const std::string sku = data->skuId;
    OfferText::Usage("PromoModalBuy1 " + sku + " " + std::to_string(OfferText::Chips()));
    PurchaseManager* pm = PurchaseManager::Instance();
    if (!pm) return;
    // Set only once a purchase manager is found; otherwise no callback would come to clear it and
    // the button would stay dead.
    ignoreClick = true;
    Engine::Ref<PromoModalLogic> self(this);
    pm->Buy(
        sku,
        [self](std::int64_t amount) {
            if (PromoModalLogic* dlg = self.get()) dlg->OnBought(amount);
        },
        std::nullopt, OfferRef(*data));
    // These events mark the request, not a success. From here on only the local sku is used, so it
    // does no harm if the purchase has already finished and closed the dialog.
    OfferText::Analytics("promo_click_buy", {{"from", "modal"}});
    OfferText::Analytics("buy_item", {{"sku", sku}, {"from", "promo_modal"}});
}

void PromoModalLogic::OnBought(std::int64_t amount) {
    ignoreClick = false;
    const std::string sku = data ? data->skuId : "";
    OfferText::Usage("PromoModalBuy2 " + sku + " " + std::to_string(OfferText::Chips()) + " " +
                     std::to_string(amount));
    // A negative amount means no purchase: the dialog stays open, and ignoreClick is already
    // cleared for another try.
    if (amount < 0) return;
    // Cleared before Close() runs the callbacks, so they no longer find the bought offer in the
    // data agent.
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->ClearPromoData();
    OfferText::ShowCredit(amount);
    Close();
}

void PromoModalLogic::Close() {
    OfferText::Usage("PromoModalClose " + (data ? data->skuId : std::string()) + " " +
                     std::to_string(OfferText::Chips()));
    Finish();
}

void PromoModalLogic::Finish() {
    // Both Close() and an expired countdown end here. The list is moved out first, so a callback
    // that closes the dialog again finds it empty and none runs twice.
    auto callbacks = std::move(_onClose);
    _onClose.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
    if (instance_.get() == this) instance_ = {};
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject());
}

// --- a carousel page -----------------------------------------------------------------------------

std::int32_t PromoModalInLobbyItem::BoughtCount(const std::string& offerId) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    // The count is stored per offer, under a key such as "activity_promo_2001". A missing or
    // negative value reads as 0.
    const auto used = agent ? agent->GetUserExtraConf(kCounterPrefix + offerId) : std::nullopt;
    return used && *used > 0 ? *used : 0;
}

void PromoModalInLobbyItem::SetData(const std::optional<PromoItemData>& offer) {
    data = offer;
    // Reset because a page can be given another offer after its earlier one has ended.
    expireTime = false;
    Engine::GameObject* countdown = gameObject()->FindChild("downCountLabel");
    if (countdown) countdown->SetActive(data.has_value());
    // A page without an offer keeps its template picture, hides the countdown and, through
    // Sells(), refuses taps.
    if (!data) return;
    if (UI::UI2DSprite* card = gameObject()->GetComponent<UI::UI2DSprite>())
        card->sprite2D = PromoModalLogic::getTexPath(data->id) + "_x";
    Update();
}

bool PromoModalInLobbyItem::Sells() const {
    if (!data || expireTime || ignoreClick) return false;
    // A limit of 0 or less means no limit on this side. With a limit of 2, counts 0 and 1 still
    // sell and 2 does not.
    return data->lifeTimeLimit <= 0 || BoughtCount(data->id) < data->lifeTimeLimit;
}

void PromoModalInLobbyItem::Update() {
    // Hidden pages are skipped, so their expireTime and label stay as they were until the page is
    // shown again.
    if (!data || !gameObject()->activeInHierarchy()) return;
    const auto text = Countdown(*data);
    if (!text) {
        expireTime = true;
        return;
    }
    expireTime = false;
    if (UI::UILabel* label = At<UI::UILabel>(gameObject(), "downCountLabel")) label->SetText(*text);
}

void PromoModalInLobbyItem::OnClick() {
    // A click that arrives with isOnDrag set only clears the flag, so the end of a swipe does not
    // buy; the next click can.
    if (isOnDrag || expireTime) {
        isOnDrag = false;
        return;
    }
    Buy();
}

void PromoModalInLobbyItem::Buy() {
    // A page that sold its offer its most times (or whose purchase is pending) sells no more.
    if (!Sells()) return;
    const std::string sku = data->skuId;
    OfferText::Usage("PromoModalBuy1 " + sku + " " + std::to_string(OfferText::Chips()));
    PurchaseManager* pm = PurchaseManager::Instance();
    if (!pm) return;
    // Sells() reads this flag, so further taps are refused until OnBought clears it.
    ignoreClick = true;
    Engine::Ref<PromoModalInLobbyItem> self(this);
    pm->Buy(
        sku,
        [self](std::int64_t amount) {
            if (PromoModalInLobbyItem* page = self.get()) page->OnBought(amount);
        },
        std::nullopt, OfferRef(*data));
    OfferText::Analytics("buy_item", {{"sku", sku}, {"from", "promo_modal"}});
}

void PromoModalInLobbyItem::OnBought(std::int64_t amount) {
    ignoreClick = false;
    const std::string sku = data ? data->skuId : "";
    OfferText::Usage("PromoModalBuy2 " + sku + " " + std::to_string(OfferText::Chips()) + " " +
                     std::to_string(amount));
    if (amount < 0) return;
    // The count goes up before ShowCredit refreshes the lobby, so anything that asks Sells() from
    // then on sees the new number.
    if (data)
        if (DataStoreAgent* agent = DataStoreAgent::Instance())
            agent->SetUserExtraConf(kCounterPrefix + data->id, BoughtCount(data->id) + 1);
    OfferText::ShowCredit(amount);
}

// --- the carousel --------------------------------------------------------------------------------

std::vector<PromoItemData> PromoModalInLobbyView::Offers() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const std::vector<PromoItemData> builtIn =
        agent ? agent->GetPromoItemsData() : std::vector<PromoItemData>{};
    const PurchaseManager* pm = PurchaseManager::Instance();
    const ShopData* shop = pm ? pm->getShopData() : nullptr;
    // The built-in list must not be empty either, since the loop below takes the end time from its
    // first entry. Without built-in offers the result is empty, even if the shop reply lists some.
    if (!shop || !shop->promoItems || shop->promoItems->empty() || builtIn.empty()) return builtIn;
    // Every offer of the list ends with the built-in ones ("PROMO_EXP_TIME"); the server still
    // pays each at most its limit.
    std::vector<PromoItemData> offers = *shop->promoItems;
    for (PromoItemData& offer : offers)
        offer.expireTime = builtIn.front().expireTime;
    return offers;
}

void PromoModalInLobbyView::Awake() {
    RegisterMessage("PromoLogic", &PromoModalInLobbyView::PromoLogic);
    RegisterMessage("PromoPrevious", &PromoModalInLobbyView::PromoPrevious);
    _promoItems.clear();
    _pointTex.clear();
    // Pages are collected up to the first missing number: with page0, page1 and page3 the carousel
    // has two.
    for (int i = 0;; ++i) {
        Engine::GameObject* page = gameObject()->FindChild("page" + std::to_string(i));
        if (!page) break;
        _promoItems.push_back(page);
        // Added even when null, so that a point keeps the same index as its page; users of the
        // list check for null.
        _pointTex.push_back(gameObject()->FindChild("points/point" + std::to_string(i)));
    }
}

void PromoModalInLobbyView::Start() {
    // Read once here; a later shop reply does not change the carousel by itself.
    promoItems = Offers();
    _lastGOIndex = 0;
    _lastPoint = 0;
    for (std::size_t i = 0; i < _promoItems.size(); ++i)
        _promoItems[i]->SetActive(i == 0);
    for (std::size_t i = 0; i < _pointTex.size(); ++i)
        if (UI::UISprite* dot = _pointTex[i] ? _pointTex[i]->GetComponent<UI::UISprite>() : nullptr)
            dot->spriteName = i == 0 ? pointPressed : pointNormal;
}

void PromoModalInLobbyView::Update() {
    // Runs once, after Start has filled promoItems. Setting isSetPromoData back to false hands the
    // offers out again on the next Update.
    if (isSetPromoData) return;
    isSetPromoData = true;
    // Each page its offer of the list, in order; pages past the list's end have none.
    for (std::size_t i = 0; i < _promoItems.size(); ++i) {
        PromoModalInLobbyItem* page = Page(static_cast<int>(i));
        if (!page) continue;
        page->viewInst = this;
        // With 3 offers and 5 pages, pages 0 to 2 get one each, while 3 and 4 get none.
        page->SetData(i < promoItems.size() ? std::optional(promoItems[i]) : std::nullopt);
    }
}

PromoModalInLobbyItem* PromoModalInLobbyView::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(_promoItems.size())) return nullptr;
    return _promoItems[static_cast<std::size_t>(index)]->GetComponent<PromoModalInLobbyItem>();
}

void PromoModalInLobbyView::PromoLogic() {
    // true moves to the next page, the opposite of PromoPrevious.
    UpdatePromoMove(true);
}

void PromoModalInLobbyView::UpdatePromoMove(bool isLeft) {
    const int count = static_cast<int>(_promoItems.size());
    if (count == 0) return;
    // The second addition and modulo handle the step below 0, as % keeps the sign in C++: from
    // page 0 of 3, -1 % 3 is -1, plus 3 is 2, the last page. Going forward from 2, 3 % 3 wraps to
    // 0.
    _lastGOIndex = ((_lastGOIndex + (isLeft ? 1 : -1)) % count + count) % count;
    PromoShowItem();
}

void PromoModalInLobbyView::PromoShowItem() {
    const int count = static_cast<int>(_promoItems.size());
    if (_lastGOIndex < 0 || _lastGOIndex >= count) return;
    const auto dot = [this](int i) -> UI::UISprite* {
        Engine::GameObject* go = i >= 0 && i < static_cast<int>(_pointTex.size())
                                     ? _pointTex[static_cast<std::size_t>(i)]
                                     : nullptr;
        return go ? go->GetComponent<UI::UISprite>() : nullptr;
    };
    // The old dot is released before the new one is pressed. With a single page both are the same
    // dot, and the reverse order would leave it unpressed.
    if (UI::UISprite* old = dot(_lastPoint)) old->spriteName = pointNormal;
    if (UI::UISprite* now = dot(_lastGOIndex)) now->spriteName = pointPressed;
    for (int i = 0; i < count; ++i)
        _promoItems[static_cast<std::size_t>(i)]->SetActive(i == _lastGOIndex);
    // Remembered so that the next move knows which dot to release.
    _lastPoint = _lastGOIndex;
}
