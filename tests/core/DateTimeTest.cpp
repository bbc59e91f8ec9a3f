/*
 * Checks that DateTime survives a trip through text, Unix seconds and UTC, and that the calendar
 * helpers in Utilities hold at leap days and year ends. The plain tests compare fixed values with
 * literal text or with DateTime objects built from parts. The month helpers share one
 * parameterised test, fed by a table that pairs a function pointer with its input and result. No
 * state passes between the tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "core/util/Utilities.h"

namespace {

TEST(DateTime, RoundTripTextKeepsSevenDigitsAndTheZoneMark) {
    EXPECT_EQ(DateTime(2026, 12, 20, 2, 6, 34, DateTimeKind::Utc).ToRoundTripString(),
              "2026-12-20T02:06:34.0000000Z");
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Local, 8 * 60).ToRoundTripString(),
              "2026-01-02T03:04:05.0000000+08:00");
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Local, -(5 * 60 + 30)).ToRoundTripString(),
              "2026-01-02T03:04:05.0000000-05:30");
    EXPECT_EQ(DateTime(2026, 1, 2).ToRoundTripString(), "2026-01-02T00:00:00.0000000");
    // Text with a UTC mark, with an offset and with no mark must come back character for
    // character. The last digit of .0000001 would be lost if fractions were kept more coarsely
    // than seven digits.
    for (const char* text : {"2026-12-20T02:06:34.1234567Z", "2026-01-02T03:04:05.0000000+08:00",
                             "1999-02-28T23:59:59.0000001"}) {
        const auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToRoundTripString(), text);
    }
}

TEST(DateTime, ParsesShorterFormsAndRefusesTheRest) {
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::Parse("2024-02-29 13:05"), DateTime(2024, 2, 29, 13, 5));
    EXPECT_EQ(DateTime::Parse("2024-02-29T13:05:07Z"), DateTime(2024, 2, 29, 13, 5, 7, DateTimeKind::Utc));
    std::string error;
    // Each text breaks one rule: no date at all, a day that 2023 lacks, month 13, hour 25, a
    // letter where the time belongs, trailing characters after the zone, and single-digit fields.
    for (const char* bad : {"", "abc", "2023-02-29", "2024-13-01", "2024-01-01T25:00", "2024-01-01Tx",
                            "2024-01-01T10:00:00Zjunk", "2024-1-1"}) {
        EXPECT_FALSE(DateTime::Parse(bad, &error)) << bad;
        EXPECT_NE(error.find("not recognized as a valid DateTime"), std::string::npos);
    }
}

TEST(DateTime, UnixSecondsAndUniversalTime) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // Past 2038: 64-bit seconds.
    EXPECT_EQ(DateTime::FromUnixSeconds(4102444800LL), DateTime(2100, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2100, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixSeconds(), 4102444800LL);
    // The offset is in minutes and is subtracted to reach UTC: 08:00 less 480 minutes is 00:00 on
    // the same day.
    EXPECT_EQ(DateTime(2026, 1, 1, 8, 0, 0, DateTimeKind::Local, 480).ToUniversalTime(),
              DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc).Format("yyyyMMddHHmmss"), "20260304050607");
}

struct MonthCase {
    DateTime (*op)(const DateTime&);
    DateTime input;
    DateTime expected;
};
// GoogleTest finds this overload by argument type and prints the input date for a failing case
// instead of raw bytes.
void PrintTo(const MonthCase& c, std::ostream* os) {
    *os << c.input.ToRoundTripString();
}

class MonthHelpers : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthHelpers, KeepTheTimeOfDay) {
    EXPECT_EQ(GetParam().op(GetParam().input), GetParam().expected);
}

// The inputs sit where month arithmetic slips: 31 March has no counterpart in February, and
// January must step back into December of the year before.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthHelpers,
    ::testing::Values(
        MonthCase{&Utilities::LastDayOfMonth, DateTime(2024, 2, 10, 13), DateTime(2024, 2, 29, 13)},
        MonthCase{&Utilities::LastDayOfMonth, DateTime(2023, 12, 31, 1), DateTime(2023, 12, 31, 1)},
        MonthCase{&Utilities::FirstDayOfMonth, DateTime(2024, 3, 31, 9, 30), DateTime(2024, 3, 1, 9, 30)},
        MonthCase{&Utilities::FirstDayOfPreviousMonth, DateTime(2024, 3, 31), DateTime(2024, 2, 1)},
        MonthCase{&Utilities::FirstDayOfPreviousMonth, DateTime(2024, 1, 15), DateTime(2023, 12, 1)},
        MonthCase{&Utilities::LastDayOfPrdviousMonth, DateTime(2024, 1, 1), DateTime(2023, 12, 31)},
        MonthCase{&Utilities::LastDayOfPrdviousMonth, DateTime(2024, 3, 5, 7), DateTime(2024, 2, 29, 7)}));

TEST(DateTime, DayDeltaCountsTheFirstDayAsOne) {
    // Both ends count: 27, 28 and 29 February and 1 March make 4.
    EXPECT_EQ(Utilities::GetDayDelta("2024-02-27", "2024-03-01"), 4);
    // Only the dates matter, since 23:59 and 00:00 of one day still give 1 with the later time
    // first. Text that does not parse also gives 1, so a caller cannot tell it from a single day.
    EXPECT_EQ(Utilities::GetDayDelta("2024-02-27T23:59:00Z", "2024-02-27T00:00:00Z"), 1);
    EXPECT_EQ(Utilities::GetDayDelta("nonsense", "2024-03-01"), 1);
}

}  // namespace
