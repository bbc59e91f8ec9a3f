#include "platform/text/DateFormat.h"

#include <gtest/gtest.h>

namespace {

using Text::DateKind;
using Text::DateTime;

TEST(DateFormat, UnixSecondsRoundTripThroughTheCalendar) {
    const auto v = Text::FromUnixSeconds(1797732394);  // 2026-12-20T02:06:34Z
    EXPECT_EQ(v.year, 2026);
    EXPECT_EQ(v.month, 12);
    EXPECT_EQ(v.day, 20);
    EXPECT_EQ(v.hour, 2);
    EXPECT_EQ(v.minute, 6);
    EXPECT_EQ(v.second, 34);
    EXPECT_EQ(Text::ToUnixSeconds(v), 1797732394);
    EXPECT_EQ(Text::FromUnixSeconds(0).year, 1970);
    EXPECT_EQ(Text::ToUnixSeconds(Text::FromUnixSeconds(-1)), -1);
    const auto leap = Text::FromUnixSeconds(951782400);  // 2000-02-29
    EXPECT_EQ(leap.month * 100 + leap.day, 229);
}

TEST(DateFormat, PatternsAndRoundTripForm) {
    DateTime utc = Text::FromUnixSeconds(1797732394);
    EXPECT_EQ(Text::FormatDate(utc, "yyyyMMddHHmmss"), "20261220020634");
    EXPECT_EQ(Text::FormatDate(utc, "o"), "2026-12-20T02:06:34.0000000Z");
    EXPECT_EQ(Text::FormatDate(utc, "yyyy-MM-dd HH:mm:ss"), "2026-12-20 02:06:34");
    EXPECT_EQ(Text::FormatDate(utc, "M/d h:mm tt"), "12/20 2:06 AM");

    DateTime local = Text::FromUnixSeconds(1797732394, DateKind::Local, -330);
    local.ticks = 1234500;
    EXPECT_EQ(Text::FormatDate(local, "o"), "2026-12-19T20:36:34.1234500-05:30");
    EXPECT_EQ(Text::ToUnixSeconds(local), 1797732394);

    DateTime plain = utc;
    plain.kind = DateKind::Unspecified;
    EXPECT_EQ(Text::FormatDate(plain, "o"), "2026-12-20T02:06:34.0000000");
}

TEST(DateFormat, IsoReaderAcceptsTheWrittenFormsAndRejectsTheRest) {
    for (const DateTime v :
         {Text::FromUnixSeconds(1797732394), Text::FromUnixSeconds(100, DateKind::Local, 60)}) {
        EXPECT_EQ(Text::ParseIsoDate(Text::FormatDate(v, "o")), v);
    }
    const auto spaced = Text::ParseIsoDate("2026-01-02 03:04:05");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->kind, DateKind::Unspecified);
    EXPECT_EQ(spaced->second, 5);
    const auto offset = Text::ParseIsoDate("2026-01-02T03:04:05.5+0200");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->kind, DateKind::Local);
    EXPECT_EQ(offset->offsetMinutes, 120);
    EXPECT_EQ(offset->ticks, 5000000);
    EXPECT_TRUE(Text::ParseIsoDate("2026-01-02"));

    for (const char* bad : {"", "2026-13-01", "2026-02-30T00:00:00", "2026-01-02T25:00",
                            "2026-01-02T03:04:05.", "2026-01-02Tx", "2026-01-02 03:04:05 junk", "26-01-02"}) {
        EXPECT_FALSE(Text::ParseIsoDate(bad)) << bad;
    }
}

TEST(DateFormat, CompactReader) {
    const auto v = Text::ParseCompactDate("20261220020634");
    ASSERT_TRUE(v);
    EXPECT_EQ(Text::FormatDate(*v, "yyyyMMddHHmmss"), "20261220020634");
    EXPECT_FALSE(Text::ParseCompactDate("2026122002063"));
    EXPECT_FALSE(Text::ParseCompactDate("20261320020634"));
    EXPECT_FALSE(Text::ParseCompactDate("2026122002063x"));
}

}  // namespace
