/*
 * Maps a login streak to a day of the week-long cycle and that day to an amount.
 */
#include "lobby/rewards/DailyBonusRules.h"

#include <algorithm>

namespace Daily {

std::int32_t DayIndex(std::optional<std::int32_t> streak) {
    // Absent and negative streaks become day 0; 6 stays 6, and 7 wraps to 0.
    const std::int32_t s = std::max(0, streak.value_or(0));
    return s < kDays ? s : s % kDays;
}

std::int32_t AmountOf(std::int32_t dayIndex, const std::vector<std::int32_t>& serverList) {
    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(serverList.size(), kDays));
    if (dayIndex > count) dayIndex = count - 1;
    dayIndex = std::clamp(dayIndex, 0, kDays - 1);
    // A short list is not mixed with the built-in amounts: the whole lookup goes to the built-in
    // table.
    if (count < kDays) return daily7[static_cast<std::size_t>(dayIndex)];
    return serverList[static_cast<std::size_t>(dayIndex)];
}

}  // namespace Daily
