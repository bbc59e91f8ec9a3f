// The seven-day bonus's day and amount with short, full and long server lists.
#include <gtest/gtest.h>

#include "lobby/rewards/DailyBonusRules.h"

namespace {

using namespace Daily;

TEST(DailyBonus, DayIndexOfStreaks) {
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 0}, {0, 0}, {6, 6}, {7, 0},
                                                        {13, 6},           {15, 1}};
    for (const auto& [streak, day] : cases)
        EXPECT_EQ(DayIndex(streak), day);
}

TEST(DailyBonus, AmountsWithEachListLength) {
    const std::vector<std::int32_t> full = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<std::int32_t> longer = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int day;
        std::vector<std::int32_t> list;
        std::int32_t amount;
    } cases[] = {
        {0, {}, 20000},        {5, {}, 20000},  // empty: the first built-in day whatever the streak
        {5, {9, 9, 9}, 60000},                  // three entries, day 5: the built-in third day
        {1, {9, 9, 9}, 40000},                  // short list: the built-in table pays
        {0, full, 1},          {6, full, 7},    // a full list pays its own
        {6, longer, 7},        {0, longer, 1},  // a longer list: its first seven
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountOf(c.day, c.list), c.amount) << c.day << " " << c.list.size();
}

}  // namespace
