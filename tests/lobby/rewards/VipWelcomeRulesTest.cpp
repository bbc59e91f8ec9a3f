// The VIP welcome's date codes and monthly offer across month and year boundaries.
#include <gtest/gtest.h>

#include "lobby/rewards/VipWelcomeRules.h"

namespace {

using namespace VipMonthly;

// The fixed hour of 10:00 UTC keeps the cases about dates alone.
DateTime Day(int y, int m, int d) {
    return DateTime(y, m, d, 10, 0, 0, DateTimeKind::Utc);
}

TEST(VipWelcome, DateCodesCompareInDateOrder) {
    // A month is below 16 and a day below 256, so neither part spills into the next and plain
    // integer order is date order. Here 8298496 + 768 + 15 gives 8299279.
    EXPECT_EQ(DateCode(Day(2026, 3, 15)), 2026 * 4096 + 3 * 256 + 15);
    EXPECT_LT(DateCode(Day(2026, 12, 31)), DateCode(Day(2027, 1, 1)));
    EXPECT_LT(DateCode(Day(2026, 1, 31)), DateCode(Day(2026, 2, 1)));
    EXPECT_EQ(CodeMonth(DateCode(Day(2026, 12, 31))), 12);
    EXPECT_EQ(CodeYear(DateCode(Day(2026, 12, 31))), 2026);
}

TEST(VipWelcome, OffersOfStoredPairs) {
    const Stored march{DateCode(Day(2026, 3, 15)), 100000};
    const Stored december{DateCode(Day(2026, 12, 20)), 50000};
    struct Case {
        const char* what;
        int vip;
        Stored stored;
        DateTime now;
        bool show;
        // Paying rows expect a tenth of the stored amount: 100000 gives 10000.
        std::int64_t token;
        // The amount to be stored afterwards: 0 clears it, while the closed rows that keep 100000
        // leave it as it was.
        std::optional<std::int64_t> vdk;
        // Days left in the month, today included: 9 April gives 30 - 9 + 1 = 22. Rows that pay or
        // stay closed expect 0.
        int days;
    } cases[] = {
        {"previous month pays", 2, march, Day(2026, 4, 2), true, 10000, 100000, 0},
        {"two months back clears", 2, march, Day(2026, 5, 2), true, 0, 0, 30},
        {"same month, later day", 2, {DateCode(Day(2026, 4, 2)), 30000}, Day(2026, 4, 9), true, 0, 0, 22},
        {"December to January pays", 2, december, Day(2027, 1, 3), true, 5000, 50000, 0},
        {"January a year later clears", 2, december, Day(2028, 1, 3), true, 0, 0, 29},
        {"same day closes", 2, march, Day(2026, 3, 15), false, 0, 100000, 0},
        {"a later stored day clears", 2, march, Day(2026, 3, 1), false, 0, 0, 0},
        {"VIP 0 closes", 0, march, Day(2026, 4, 2), false, 0, 100000, 0},
    };
    for (const auto& c : cases) {
        const Offer offer = Evaluate(c.vip, c.stored, c.now, 10);
        EXPECT_EQ(offer.show, c.show) << c.what;
        EXPECT_EQ(offer.bonusToken, c.token) << c.what;
        EXPECT_EQ(offer.store.vdk, c.vdk) << c.what;
        EXPECT_EQ(offer.daysToClaim, c.days) << c.what;
    }
    // With nothing stored yet the offer stays closed, but today's date is recorded with amount 0,
    // so later days have a date to compare with.
    const Offer first = Evaluate(1, {}, Day(2026, 4, 2), 10);
    EXPECT_FALSE(first.show);
    EXPECT_EQ(first.store.vdd, DateCode(Day(2026, 4, 2)));
    EXPECT_EQ(first.store.vdk, 0);
}

}  // namespace
