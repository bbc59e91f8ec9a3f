#pragma once
// The special offers: the offer dialog (template "PromoModal") for the one offer the data agent
// stores, and the lobby's offer carousel (PromoModalInLobbyView, one PromoModalInLobbyItem per
// page) for the offers of the shop reply, else the data agent's built-in ones. Both sell through
// the purchase flow naming the offer, so the server pays the offer's coins and no more than its
// limit; both count down to the offer's end (UTC), the dialog closing when it passes. The
// carousel's offers all end when the data agent's common offer end ("PROMO_EXP_TIME") passes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/PromoItemData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/ui/PointerHandler.h"

class PromoModalLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "PromoModal";
    static constexpr const char* kPictureFolder = "Lobby/huodong/";

    // The open dialog, else a new one under the UI root; null without a UI root.
    static PromoModalLogic* Instance();
    static bool hasInstance();
    // The offer's picture path (without the "_d" or "_x" ending); the bare folder for an id
    // without a picture.
    static std::string getTexPath(const std::string& id);

    void SetData(const PromoItemData& offer);
    void Show(std::function<void()> onClose);
    void Close();
    bool IsShowing() const;
    void Buy();

    std::optional<PromoItemData> data;
    bool ignoreClick = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnBought(std::int64_t amount);
    void Finish();
    std::vector<std::function<void()>> _onClose;
};
REGISTER_COMPONENT(PromoModalLogic);

class PromoModalInLobbyView;

// One page of the carousel: its offer's card, countdown and the tap that buys it.
class PromoModalInLobbyItem : public Engine::Component, public UI::PointerHandler {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kCounterPrefix = "activity_promo_";

    void SetData(const std::optional<PromoItemData>& offer);
    void Buy();
    // Whether a tap buys the offer now: it runs, no purchase of it is pending, and this device
    // has not bought it its most times.
    bool Sells() const;
    static std::int32_t BoughtCount(const std::string& offerId);

    void OnClick() override;
    void OnPress(bool pressed) override { isTouch = pressed; }
    void OnDrag(Engine::Vector2) override {}

    std::optional<PromoItemData> data;
    bool expireTime = false;
    bool ignoreClick = false;
    bool isTouch = false;
    bool isOnDrag = false;
    PromoModalInLobbyView* viewInst = nullptr;

    void Update() override;

  private:
    void OnBought(std::int64_t amount);
};
REGISTER_COMPONENT(PromoModalInLobbyItem);

// The carousel: pages "page0".. and their indicators "points/point0".. from the template.
class PromoModalInLobbyView : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* pointNormal = "normal";
    static constexpr const char* pointPressed = "pressed";

    // The offers of the last shop reply, else the data agent's built-in ones; all of them end at
    // the built-in offers' common end.
    static std::vector<PromoItemData> Offers();

    void PromoLogic();
    void UpdatePromoMove(bool isLeft);
    // The template's left arrow: the previous page.
    void PromoPrevious() { UpdatePromoMove(false); }
    void PromoShowItem();
    int shownIndex() const { return _lastGOIndex; }
    PromoModalInLobbyItem* Page(int index) const;

    std::vector<PromoItemData> promoItems;
    bool isSetPromoData = false;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::vector<Engine::GameObject*> _promoItems;
    std::vector<Engine::GameObject*> _pointTex;
    int _lastGOIndex = 0;
    int _lastPoint = 0;
};
REGISTER_COMPONENT(PromoModalInLobbyView);
