#pragma once
// The free-chips tile: when the next free chips are due (from the last claim and the lobby's
// interval), the tap that opens the online-bonus panel, and the claim itself.
//
// Widgets (children): "tokenCountLabel", "progressWidget/downCountLabel".
#include <cstdint>
#include <memory>

#include "core/store/DataStoreAgentContentLinks.h"
#include "core/util/DateTime.h"
#include "lobby/FreeChipsClaim.h"
#include "lobby/LobbyItemBase.h"
#include "lobby/rewards/LobbyItemCollectStatus.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"

class LobbyItemCollect : public LobbyItemBase, public ICollectTimer, public UI::PointerHandler {
  public:
    struct Due {
        DateTime endTime;
        LobbyItemCollectStatus status = LobbyItemCollectStatus::Disabled;
    };
    // Due `intervalMin` minutes after the last claim (both UTC); ready when that has passed.
    static Due ComputeDue(const DateTime& lastClaimUtc, std::int32_t intervalMin, const DateTime& nowUtc);

    LobbyItemCollectStatus status() const { return status_; }
    DateTime EndTime() const override { return endTime_; }

    void Reload();
    void OnClick() override;
    void ClaimFree();
    bool claiming() const { return claim_ != nullptr; }
    // Replaces the claim's services (tests).
    void SetClaimServices(std::shared_ptr<IClaimServices> services) { claimServices_ = std::move(services); }

    void Update() override;

  protected:
    void OnTileAwake() override;

  private:
    void OnClaimResult(std::optional<ClaimFreeResult> reply, std::int64_t chipsBefore);

    LobbyItemCollectStatus status_ = LobbyItemCollectStatus::Disabled;
    DateTime endTime_;
    std::shared_ptr<IClaimServices> claimServices_;
    std::unique_ptr<FreeChipsClaim> claim_;
    std::unique_ptr<FreeChipsClaim> finished_;  // the claim that just ended, dropped next frame
};
REGISTER_COMPONENT(LobbyItemCollect);
