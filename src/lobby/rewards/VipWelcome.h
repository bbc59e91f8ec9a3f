#pragma once
// The VIP welcome: once per lobby run, the monthly VIP bonus from last month's purchases and
// the level's daily free spins.
//
// Children looked up by name: "labelCoins", "labelInfoClaim", "labelFreeSpins".
#include <cstdint>
#include <optional>

#include "core/util/DateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {
class UILabel;
}

class VipWelcome : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kTemplate = "Prefabs/VIPWelcome";
    static constexpr const char* kObjectName = "VIPWelcome";
    static constexpr const char* VIP_DATA_KEY = "VDK";
    static constexpr const char* VIP_DATA_DATE = "VDD";
    static constexpr const char* DAY_LEFT = " days to claim.";
    static constexpr const char* kPresentFreeSpins = "present_user_free_cnt";

    // Created inactive under the UI root on first use; null without a UI root.
    static VipWelcome* Instance();

    std::int64_t _BonusToken = 0;
    std::int64_t _freeSpins = 0;

    void Awake() override;
    void OnDestroy() override;
    void Show();
    bool IsShowing() const;
    void Close();
    void OnClaim(std::optional<DateTime> date = std::nullopt);
    void OnClaimButton() { OnClaim(); }

  private:
    UI::UILabel* labelCoins_ = nullptr;
    UI::UILabel* labelInfoClaim_ = nullptr;
    UI::UILabel* labelFreeSpins_ = nullptr;
    static inline Engine::ComponentRef<VipWelcome> instance_;
};
REGISTER_COMPONENT(VipWelcome);
