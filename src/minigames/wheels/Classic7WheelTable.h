#pragma once
// The Classic7 bet wheel's tables: the value of each of its 25 sectors, from sector 0, and its six
// bets, kept as ten times the bet (the record's Multiplier), so that bets compare as integers.
// Sector i spans the wheel rotations 14.4 x i to 14.4 x (i + 1) degrees; a landing keeps a margin
// from both edges.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zeph::MiniGame::Classic7Wheel {

inline constexpr int kSectors = 25;
inline constexpr float kSectorDegrees = 360.0f / kSectors;
inline constexpr std::array<std::int32_t, kSectors> kSectorValues{30, 400, 75, 30,  120, 50,  20, 180, 50,
                                                                  30, 120, 50, 20,  100, 180, 75, 30,  120,
                                                                  75, 20,  50, 120, 30,  100, 20};
inline constexpr int kBets = 6;
inline constexpr std::array<std::int32_t, kBets> kBetTenths{10, 15, 20, 25, 30, 50};

// The sectors that carry `value`, in order; empty when none does.
std::vector<int> SectorsOf(std::int32_t value);
// The value under the pointer with the wheel turned to `degrees` (any angle, taken mod 360).
std::int32_t ValueAt(float degrees);
// The button of the bet `tenths` (ten times the bet); none when it is not one of the six.
std::optional<int> BetIndex(std::int32_t tenths);
// The bet `tenths` / 10 in its shortest form: "1", "1.5", "2", ... .
std::string BetText(std::int32_t tenths);

}  // namespace Zeph::MiniGame::Classic7Wheel
