#pragma once
// The online-bonus table of the data agent's content: per VIP level the hours and coins the idle
// meter fills to, and the stages (percent of the cap) its pictures change at. Built-in figures
// stand in until a table from the server or the local store is loaded. Pure state: a test builds
// it alone.
#include <cstdint>
#include <map>
#include <vector>

#include "core/util/Json.h"

class OnlineBonusTable {
  public:
    struct Row {
        std::int32_t vipLevel = 0;
        std::int32_t maxHour = 0;
        std::int32_t maxBonus = 0;
    };

    // Replaces stages and rows with those of `cfg` ({"stg": [...], "cfg": {"<level>": {...}}});
    // an unreadable row is logged and skipped.
    void Load(const Json& cfg);

    // Seconds per idle coin by VIP level 0..5 (the built-in list while the table has 4 rows or fewer).
    const std::vector<float>& CoinsDeltaTime();
    // Idle coins per second at `vipLevel`; 0 when it fills no coins.
    float CoinsSpeed(std::int32_t vipLevel);
    // Seconds per coin at `vipLevel`; 0 outside 0..5.
    float BonusDeltaTime(std::int32_t vipLevel);
    // The cap of `level`: the table's row, else the built-in figure, else 0.
    std::int32_t VipBonus(std::int32_t level) const;
    // The last stage whose percent `myCoins` exceeds against the cap of `level` (0 when none).
    std::int32_t VipStage(std::int32_t level, std::int64_t myCoins) const;
    const std::map<std::int32_t, Row>& Rows() const { return rows_; }

  private:
    std::vector<float> secondsPerCoin_;
    std::vector<std::int32_t> stages_;
    std::map<std::int32_t, Row> rows_;
};
