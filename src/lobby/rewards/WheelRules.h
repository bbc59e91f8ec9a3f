#pragma once
// The lobby wheel's tables and arithmetic: sectors and prizes, the configured costs and
// percents, a win's parts, the start angle and the gate before each spin.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/Json.h"

namespace Wheel {

inline constexpr int kSectors = 18;
inline constexpr float kSectorDegrees = 20.0f;
inline constexpr std::array<std::int32_t, kSectors> kBonusBet = {
    750, 370, 500, 1000, 250, 750, 5000, 750, 250, 7500, 500, 370, 2500, 1250, 370, 500, 4000, 250};
inline constexpr int kOptions = 6;
inline constexpr int kVipLevels = 5;
inline constexpr std::int32_t MAX_PLAY_TIME = 10;

// The sector under the pointer for a stop angle in degrees (0 to below 360; others are wrapped).
int SectorOf(float degrees);
std::int32_t PrizeOf(float degrees);

// The random start angle (5 to 354 degrees) moved 3 degrees off a sector's middle.
int AdjustStartAngle(int degrees);

struct Config {
    std::int32_t spinCost = 500;
    std::array<std::int32_t, kOptions> addiBonusCost = {0, 500, 1000, 1500, 2000, 2500};
    std::array<std::int32_t, kOptions> addiBonus = {0, 30, 50, 100, 150, 200};  // percent of the prize
    std::array<std::int32_t, kVipLevels> vipBonus = {100, 200, 300, 400, 500};  // levels 1 to 5
    std::string version;
};
// Applies the stored table over `cfg`. False on a table that is not an object, a "level"
// outside 1 to 5 or more than six "spin_items"; what was read up to there stays.
bool ApplyConfig(const Json& table, Config& cfg, std::string* error = nullptr);

struct Win {
    std::int32_t prize = 0;
    std::int32_t addiBonus = 0;
    std::int32_t vipBonus = 0;
    std::int32_t bonus = 0;  // the total credited
};
// option: the extra-bonus option (0 when none); vipLevel 0 gives no VIP bonus.
Win WinOf(std::int32_t prize, int option, int vipLevel, const Config& cfg);

// The cost of one spin with an option.
std::int32_t CostOf(int option, const Config& cfg);

// What a spin press leads to.
enum class Press {
    Shop,         // the balance is below twice the cost: nothing charged
    UploadFirst,  // the eleventh press since the last upload: upload, then spin
    Spin,         // spin at once
};
Press Judge(std::int64_t balance, std::int32_t cost, std::int32_t playTimeAfterPress);

}  // namespace Wheel
