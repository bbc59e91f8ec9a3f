/*
 * Turns wheel angles, a stored table and a player's balance into the sector, prize, cost and
 * verdict of a spin. An angle gives a sector and the sector a prize, to which the option's and the
 * VIP level's shares from a Config are added. The functions keep no state between calls. Wrap, at
 * the end, holds the moving wheel's angle in range.
 */
#include "lobby/rewards/WheelRules.h"

#include <cmath>

namespace Wheel {

int SectorOf(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360.0f;
    const int sector = static_cast<int>(z / kSectorDegrees);
    return sector < kSectors ? sector : kSectors - 1;  // 359.99.. rounding up to 360
}

std::int32_t PrizeOf(float degrees) {
    return kBonusBet[static_cast<std::size_t>(SectorOf(degrees))];
}

// Remainders 8 and 9 go down, 10 to 12 go up: 48 becomes 45 and 50 becomes 53.
int AdjustStartAngle(int degrees) {
    const int rest = degrees % 20;
    if (rest > 7 && rest < 13) return rest < 10 ? degrees - 3 : degrees + 3;
    return degrees;
}

namespace {
std::optional<std::int32_t> IntAt(const Json& obj, const char* key) {
    if (!obj.is_object()) return std::nullopt;
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int32_t>();
}
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
}  // namespace

// A top-level key that is absent or of another kind leaves its defaults standing and still counts
// as success. VIP entries are placed by their level, spin entries by their position in the array.
bool ApplyConfig(const Json& table, Config& cfg, std::string* error) {
    if (!table.is_object()) return Fail(error, "wheel table is not an object");
    if (const auto it = table.find("ver"); it != table.end() && it->is_string())
        cfg.version = it->get<std::string>();
    if (const auto it = table.find("vip_items"); it != table.end() && it->is_object()) {
        for (const auto& [key, entry] : it->items()) {
            const auto level = IntAt(entry, "level");
            const auto add = IntAt(entry, "addBonus");
            if (!level || *level < 1 || *level > kVipLevels)
                return Fail(error, "vip_items " + key + ": bad level");
            if (!add) return Fail(error, "vip_items " + key + ": no addBonus");
            cfg.vipBonus[static_cast<std::size_t>(*level - 1)] = *add;
        }
    }
    if (const auto it = table.find("spin_items"); it != table.end() && it->is_array()) {
        if (it->size() > kOptions) return Fail(error, "more than six spin_items");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto add = IntAt((*it)[i], "addBonus");
            const auto cost = IntAt((*it)[i], "addCost");
            if (!add || !cost) return Fail(error, "spin_items " + std::to_string(i) + " incomplete");
            cfg.addiBonus[i] = *add;
            cfg.addiBonusCost[i] = *cost;
        }
    }
    return true;
}

// With the default table, prize 370, option 1 and VIP level 2 give 370 + 111 + 740 = 1221.
Win WinOf(std::int32_t prize, int option, int vipLevel, const Config& cfg) {
    Win win;
    win.prize = prize;
    if (option >= 0 && option < kOptions)
        win.addiBonus = prize * cfg.addiBonus[static_cast<std::size_t>(option)] / 100;
    if (vipLevel > 0 && vipLevel <= kVipLevels)
        win.vipBonus = prize * (cfg.vipBonus[static_cast<std::size_t>(vipLevel - 1)] / 100);
    win.bonus = win.prize + win.addiBonus + win.vipBonus;
    return win;
}

std::int32_t CostOf(int option, const Config& cfg) {
    const std::int32_t extra =
        option >= 0 && option < kOptions ? cfg.addiBonusCost[static_cast<std::size_t>(option)] : 0;
    return cfg.spinCost + extra;
}

Press Judge(std::int64_t balance, std::int32_t cost, std::int32_t playTimeAfterPress) {
    // At a cost of 500, a balance of 999 leads to the shop and 1000 passes.
    if (balance - cost < cost) return Press::Shop;
    if (playTimeAfterPress > MAX_PLAY_TIME) return Press::UploadFirst;
    return Press::Spin;
}

}  // namespace Wheel

#include "lobby/rewards/WheelMotion.h"

// A tiny negative angle plus 360 can round to exactly 360 as a float; the last line turns that
// into 0.
float Wheel::Motion::Wrap(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360.0f;
    return z >= 360.0f ? 0.0f : z;
}
