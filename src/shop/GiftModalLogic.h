#pragma once
// The gift dialog (template "GiftModal" under the UI root): one gift pack of the lobby's list with
// its coins, a countdown to its end and a buy button. A purchase goes through the purchase flow
// naming the gift, so the server pays the gift's coins and no more than its maxBuy times; the
// dialog counts the purchase in the extra configuration ("activity_gift_" + id) and closes.
// Without an end time it shows no countdown; once the end passes it closes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class GiftModalLogic : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "GiftModal";
    static constexpr const char* kNoviceTexture = "Lobby/novice";
    static constexpr const char* kGiftTexture = "Lobby/activity_10003";
    static constexpr const char* kCounterPrefix = "activity_gift_";

    // The open dialog, else a new one under the UI root; null without a UI root.
    static GiftModalLogic* Inst();
    static bool hasInstance();

    void Show(const GiftItemData& gift, std::function<void()> onClose);
    void Close();
    bool IsShowing() const;
    void Buy();
    void SetBgImage(const std::string& texture);

    const std::optional<GiftItemData>& gift() const { return _gid; }
    bool ignoreClick = false;

    // The gift's coins (its first bonus amount); none for an empty list.
    static std::optional<std::int64_t> GiftCoins(const GiftItemData& gift);
    // The purchases of the gift counted on this device.
    static std::int32_t BoughtCount(std::int32_t giftId);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnBought(std::int64_t amount);
    // Runs the close callbacks once, forgets the instance and destroys the dialog.
    void Finish();

    std::optional<GiftItemData> _gid;
    std::vector<std::function<void()>> _onClose;
    std::string _gifTex;
};
REGISTER_COMPONENT(GiftModalLogic);

// The lobby's gift-box button (the UI root's child "GiftsBtnPrefab"): a tap shows the gift the
// data agent picks, else its special offer.
class GiftsCtrl : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kChildName = "GiftsBtnPrefab";

    // The component on the UI root's "GiftsBtnPrefab" (added when missing); null without either.
    static GiftsCtrl* Instance();
    void HandleGiftsClick();
    bool IsShowing() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
REGISTER_COMPONENT(GiftsCtrl);
