#pragma once
// The seven-day bonus: today's day from the login streak and the amount it pays.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Daily {

inline constexpr int kDays = 7;
inline constexpr std::array<std::int32_t, kDays> daily7 = {20000,  40000,  60000, 80000,
                                                           100000, 150000, 200000};
inline constexpr float kLobbyDelaySeconds = 1.5f;  // from the claim to the lobby

// Day 0 to 6 from the streak (absent counts as 0).
std::int32_t DayIndex(std::optional<std::int32_t> streak);

// The amount of day `dayIndex` with the server's list: the built-in table when the list has
// fewer than seven entries, else the list's own entry; a longer list is read for its first
// seven days only.
std::int32_t AmountOf(std::int32_t dayIndex, const std::vector<std::int32_t>& serverList);

// The free-chips dialog's fixed amount.
inline constexpr std::int32_t kFreeChipsAmount = 2000;

}  // namespace Daily
