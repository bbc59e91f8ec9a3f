#pragma once
// The special-offer tile: counts down to the offer's end and buys it on a tap.
//
// Widgets (children): "downCountLabel".
#include <cstdint>
#include <optional>
#include <string>

#include "core/lobby/PromoItemData.h"
#include "core/util/DateTime.h"
#include "lobby/LobbyItemBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"

enum class LobbyItemPromoStatus : std::int32_t { DownCount = 0 };

class LobbyItemPromo : public LobbyItemBase, public UI::PointerHandler {
  public:
    static constexpr std::int64_t MAX_SHOWN_SECONDS = 100 * 3600;

    // "hh:mm:ss" (hours may exceed two digits); "99+:59:59" beyond 100 hours; none when negative.
    static std::optional<std::string> FormatRemaining(std::int64_t seconds);

    void SetData(const PromoItemData& offer);
    const std::optional<PromoItemData>& data() const { return data_; }
    DateTime EndTime() const { return endTime_; }
    bool purchasePending() const { return pending_; }

    // No store is part of this client yet: a tap only says so.
    void OnClick() override;
    // The end of a purchase: the chips granted, or -1.
    void OnPurchaseFinished(std::int64_t granted);
    void Update() override;

  protected:
    void OnTileAwake() override;

  private:
    std::optional<PromoItemData> data_;
    DateTime endTime_;
    bool pending_ = false;
};
REGISTER_COMPONENT(LobbyItemPromo);
