#pragma once
// The physics wheel's pay table: rows of (multiple, target angle in degrees), ended by a row
// whose multiple is 0. A wheel resting 5 to 10 degrees past a row's angle shows that row's
// multiple under the pin.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Data::CorvaneConst {

inline constexpr std::array<std::array<std::int16_t, 2>, 19> wheelPayDegree{{
    {1000, 350}, {100, 10},  {200, 30},  {50, 50},   {350, 70},  {75, 90},   {250, 110},
    {50, 130},   {200, 150}, {500, 170}, {150, 190}, {100, 210}, {250, 230}, {150, 250},
    {400, 270},  {75, 290},  {300, 310}, {50, 330},  {0, 0},
}};

}  // namespace Data::CorvaneConst

namespace Zeph::MiniGame {

// The target angle for `multiple` (0 reads as 100): one of the matching rows' angles, picked by
// `pick(n)` in [0, n). None when no row carries the multiple.
std::optional<int> WheelTargetDegree(int multiple, const std::function<int(int)>& pick);

// The multiple a wheel resting at `degree` shows under the pin; 0 between sectors never happens
// (every angle lies in one sector).
int WheelMultipleAt(float degree);

}  // namespace Zeph::MiniGame
