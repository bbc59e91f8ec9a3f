#pragma once
// The VIP table the server configures (conf "achvip"), the player's VIP points and the row they
// reach. Points come from the login reply and from the server's answer to each verified
// purchase; the client never raises them by itself.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lobby/LoginServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class VipLogic : public Engine::Component, public ILoginVipPoints {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* VIP_FILE_NAME = "achvip";
    static constexpr std::int32_t VipLevelAchType = 21;

    struct VipConfigItem {
        std::int32_t level = 0;
        std::int32_t exp = 0;
        float mul = 0;
        std::int32_t dfs = 0;
        std::int32_t fcb = 0;
        std::int32_t evpr = 0;
    };

    static VipLogic* Instance();
    void Init();
    void UpdateVipConfig();
    // Reading recomputes the current row.
    std::int32_t VipPoint();
    void SetVipPoint(std::int32_t points) override;
    std::int32_t VipLevel() const;
    void UpdateVipIndex() override;
    const std::vector<VipConfigItem>& GetAllVipItemsList() const { return _allVipItems; }
    float GetCurrentLevelMul() const;
    std::int32_t GetCurrentLevelExp() const;
    std::int32_t GetCurrentLevelDailyFreeSpin() const;
    std::int32_t GetCurrentLevelCollectCoin() const;
    std::int32_t GetCurrentLevelMonthlyVipBonus() const;
    float GetVipMulByLevel(std::int32_t position) const;
    const std::string& version() const { return version_; }

  private:
    const VipConfigItem* Current() const;
    std::int32_t vipPoint = 499;
    std::vector<VipConfigItem> _allVipItems;
    std::int32_t vipIndex = -1;
    std::int32_t vipLevel = 0;
    std::string version_ = "0";
};
REGISTER_COMPONENT(VipLogic);
