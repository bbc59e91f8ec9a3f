/*
 * Looks up the wheel's constant tables in both directions, from value to sectors and from angle to
 * value, and finds and prints bets held in tenths.
 */
#include "minigames/wheels/Classic7WheelTable.h"

#include <algorithm>
#include <cmath>

namespace Zeph::MiniGame::Classic7Wheel {

std::vector<int> SectorsOf(std::int32_t value) {
    std::vector<int> out;
    for (int i = 0; i < kSectors; ++i)
        if (kSectorValues[static_cast<std::size_t>(i)] == value) out.push_back(i);
    return out;
}

std::int32_t ValueAt(float degrees) {
    // An angle of -10 becomes 350, and 350 / 14.4 falls in sector 24, value 20. The clamp catches
    // a sum that rounds up to 360 itself.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    const int sector = std::clamp(static_cast<int>(d / kSectorDegrees), 0, kSectors - 1);
    return kSectorValues[static_cast<std::size_t>(sector)];
}

std::optional<int> BetIndex(std::int32_t tenths) {
    const auto it = std::find(kBetTenths.begin(), kBetTenths.end(), tenths);
    if (it == kBetTenths.end()) return std::nullopt;
    return static_cast<int>(it - kBetTenths.begin());
}

std::string BetText(std::int32_t tenths) {
    const std::int32_t whole = tenths / 10, tenth = std::abs(tenths % 10);
    // Integer division loses the sign of -5 tenths, so it is put back by hand: "-0.5".
    std::string out = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (tenth != 0) out += "." + std::to_string(tenth);
    return out;
}

}  // namespace Zeph::MiniGame::Classic7Wheel
