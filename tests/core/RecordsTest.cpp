/*
 * Checks how player and small shop records are turned into JSON text and loaded back, including
 * what a bad input does to the result, the record and the log. Output is compared as text, so key
 * order and date form count, while loading is checked by field or by comparing whole records.
 * Loaders report failure by their return value, and a LogCapture shows which failures are also
 * logged.
 */
#include <gtest/gtest.h>

#include "core/lobby/SmallRecords.h"
#include "core/lobby/UserData.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using TestSupport::LogCapture;

// The chips exceed the 32-bit range on purpose. shieldTime and extraConf stay unset, so tests can
// add them and compare both forms.
UserData SampleUser() {
    UserData u;
    u.id = "u-1";
    u.shortId = "1001";
    u.chips = 9'000'000'000LL;
    u.exp = 235;
    u.nick = "Ann";
    u.lastClaimFreeTime = DateTime(2026, 12, 20, 2, 6, 34, DateTimeKind::Utc);
    return u;
}

TEST(UserDataJson, KeyOrderAndDateForm) {
    UserData u = SampleUser();
    // The two unset fields differ in the text: shieldTime is left out altogether, while extraConf
    // is written as null.
    EXPECT_EQ(JsonText::Dump(u.ToJSONObj()),
              R"({"id":"u-1","shortId":"1001","chips":9000000000,"exp":235,"nick":"Ann",)"
              R"("lastClaimFreeTime":"2026-12-20T02:06:34.0000000Z","extraConf":null})");
    // The local time carries an offset of 60 minutes and is written with "+01:00", where the UTC
    // date ends in "Z".
    u.shieldTime = DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local, 60);
    u.extraConf = Json::parse(R"({"played_slot":"s1,s3","n":2})");
    EXPECT_EQ(
        JsonText::Dump(u.ToJSONObj()),
        R"({"id":"u-1","shortId":"1001","chips":9000000000,"exp":235,"nick":"Ann",)"
        R"("lastClaimFreeTime":"2026-12-20T02:06:34.0000000Z","shieldTime":"2027-01-01T00:00:00.0000000+01:00",)"
        R"("extraConf":{"played_slot":"s1,s3","n":2}})");
}

TEST(UserDataJson, RoundTripsThroughItsText) {
    UserData withAll = SampleUser();
    withAll.shieldTime = DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    withAll.extraConf = Json::parse(R"({"b":1,"a":[true]})");
    // A missing id key makes a load fail, as the cases below show, yet this record without an id
    // must load again. The key therefore has to be written even when the value is unset.
    UserData bare = SampleUser();
    bare.nick.reset();
    bare.id.reset();
    for (const UserData& original : {SampleUser(), withAll, bare}) {
        UserData loaded;
        ASSERT_TRUE(loaded.LoadFromJSONObj(JsonText::Parse(JsonText::Dump(original.ToJSONObj()))));
        EXPECT_EQ(loaded, original);
    }
}

// One JSON text with the expected result. An error text of nullptr demands a silent load, which
// also applies to some rows that fail.
struct LoadCase {
    const char* what;
    const char* json;
    bool loads;
    const char* errorLog;  // nullptr: nothing logged
};
// GoogleTest finds this function by its argument type and prints the case's description instead of
// the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.what;
}

class UserDataLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(UserDataLoad, RequiredKeysAndTheirErrors) {
    const auto& c = GetParam();
    // The record starts out filled, so a load that fails after setting some fields shows up in the
    // comparison with the copy.
    UserData u = SampleUser();
    const UserData before = u;
    LogCapture log;
    EXPECT_EQ(u.LoadFromJSONObj(Json::parse(c.json)), c.loads) << c.what;
    if (c.errorLog) {
        EXPECT_TRUE(log.Contains(Channel::Error, c.errorLog)) << c.what;
    } else {
        EXPECT_TRUE(log.Lines().empty()) << c.what;
    }
    if (!c.loads) {
        EXPECT_EQ(u, before) << "a failed load leaves the record as it was: " << c.what;
    }
}

// A macro, so that the preprocessor places a plain string literal between the raw ones and the
// compiler joins them into one JSON text.
#define DATE "\"lastClaimFreeTime\":\"2026-12-20T02:06:34.0000000Z\""
// The rows separate three outcomes. A missing id or chips fails silently, an unreadable number or
// a missing or bad lastClaimFreeTime fails with a log line, and a bad shieldTime is logged but
// does not stop the load. Numbers given as text are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserDataLoad,
    ::testing::Values(
        LoadCase{"complete", R"({"id":"a","chips":1,"exp":2,)" DATE "}", true, nullptr},
        LoadCase{"chips as text", R"({"id":"a","chips":"1500","exp":2,)" DATE "}", true, nullptr},
        LoadCase{"id not text", R"({"id":5,"chips":1,"exp":2,)" DATE "}", true, nullptr},
        LoadCase{"no id", R"({"chips":1,"exp":2,)" DATE "}", false, nullptr},
        LoadCase{"no chips", R"({"id":"a","exp":2,)" DATE "}", false, nullptr},
        LoadCase{"chips abc", R"({"id":"a","chips":"abc","exp":2,)" DATE "}", false, "parse int64 err "},
        LoadCase{"exp a list", R"({"id":"a","chips":1,"exp":[2],)" DATE "}", false, "parse int64 err "},
        LoadCase{"no date", R"({"id":"a","chips":1,"exp":2})", false, "parse lastClaimFreeTime time failed "},
        LoadCase{"bad date", R"({"id":"a","chips":1,"exp":2,"lastClaimFreeTime":"soon"})", false,
                 "parse lastClaimFreeTime time failed String 'soon' was not recognized"},
        LoadCase{"date a number", R"({"id":"a","chips":1,"exp":2,"lastClaimFreeTime":17})", false,
                 "parse lastClaimFreeTime time failed "},
        LoadCase{"bad shield", R"({"id":"a","chips":1,"exp":2,"shieldTime":"x",)" DATE "}", true,
                 "parse shieldTime time failed "},
        LoadCase{"null shield and extra not a dictionary",
                 R"({"id":"a","chips":1,"exp":2,"shieldTime":null,"extraConf":[1],)" DATE "}", true,
                 nullptr}));
#undef DATE

TEST(UserDataJson, UnreadableShieldTimeLeavesItEmpty) {
    UserData u;
    ASSERT_TRUE(u.LoadFromJSONObj(Json::parse(
        R"({"id":"a","chips":"1500","exp":2,"shieldTime":"x","extraConf":[1],"lastClaimFreeTime":"2026-01-01"})")));
    // The bad shieldTime and the list in extraConf both end up unset while the rest is loaded. A
    // missing shortId becomes an empty string, but a missing nick stays unset.
    EXPECT_EQ(u.chips, 1500);
    EXPECT_FALSE(u.shieldTime);
    EXPECT_FALSE(u.extraConf);
    EXPECT_EQ(u.shortId, "");
    EXPECT_FALSE(u.nick);
}

TEST(SmallRecords, SocialConnectConf) {
    SocialConnectConf conf;
    // The reward may arrive as text but is kept as a number, so it is written back without quotes.
    EXPECT_TRUE(conf.LoadFromJSONObj(Json::parse(R"({"reward":"500"})")));
    EXPECT_EQ(conf.reward, 500);
    EXPECT_EQ(JsonText::Dump(conf.ToJSONObj()), R"({"reward":500})");
    EXPECT_FALSE(SocialConnectConf().LoadFromJSONObj(Json::parse("{}")));
    LogCapture log;
    // A fraction is refused and logged, not cut down to 1.
    EXPECT_FALSE(SocialConnectConf().LoadFromJSONObj(Json::parse(R"({"reward":1.5})")));
    EXPECT_TRUE(log.Contains(Channel::Error, "parse int err "));
}

TEST(SmallRecords, AvailablePromos) {
    AvailablePromos promos;
    // An empty list is a valid answer and leaves items set but empty; a dictionary in its place or
    // a missing key makes the load fail.
    EXPECT_TRUE(promos.LoadFromJSONObj(Json::parse(R"({"items":[]})")));
    ASSERT_TRUE(promos.items);
    EXPECT_TRUE(promos.items->empty());
    EXPECT_FALSE(AvailablePromos().LoadFromJSONObj(Json::parse(R"({"items":{}})")));
    EXPECT_FALSE(AvailablePromos().LoadFromJSONObj(Json::parse("{}")));

    const char* item = R"({"id":"p1","skuId":"coin3","addChip":"2000","freePercent":"50%",)"
                       R"("expireTime":"2027-01-01T00:00:00.0000000Z"})";
    ASSERT_TRUE(promos.LoadFromJSONObj(Json::parse(std::string(R"({"items":[)") + item + "]}")));
    ASSERT_EQ(promos.items->size(), 1u);
    EXPECT_EQ((*promos.items)[0].addChip, 2000);
    EXPECT_EQ(JsonText::Dump(promos.ToJSONObj()),
              R"({"items":[{"id":"p1","skuId":"coin3","addChip":2000,"freePercent":"50%",)"
              R"("expireTime":"2027-01-01T00:00:00.0000000Z"}]})");
    LogCapture log;
    // The only fault is the expiry of the single item, and it fails the load of the whole list.
    EXPECT_FALSE(AvailablePromos().LoadFromJSONObj(Json::parse(
        R"({"items":[{"id":"p1","skuId":"c","addChip":1,"freePercent":"x","expireTime":"never"}]})")));
    EXPECT_TRUE(log.Contains(Channel::Error, "parse expireTime time failed "));
}

TEST(SmallRecords, PromoItemRequiredKeys) {
    // Each text leaves out exactly one of the five keys, in the order id, skuId, addChip,
    // freePercent and expireTime, so each key is shown to be required by itself.
    for (const char* json : {R"({"skuId":"c","addChip":1,"freePercent":"x","expireTime":"2027-01-01"})",
                             R"({"id":"p","addChip":1,"freePercent":"x","expireTime":"2027-01-01"})",
                             R"({"id":"p","skuId":"c","freePercent":"x","expireTime":"2027-01-01"})",
                             R"({"id":"p","skuId":"c","addChip":1,"expireTime":"2027-01-01"})",
                             R"({"id":"p","skuId":"c","addChip":1,"freePercent":"x"})"}) {
        EXPECT_FALSE(PromoItemData().LoadFromJSONObj(Json::parse(json))) << json;
    }
}

TEST(SmallRecords, CurrencyInfo) {
    const auto info = CurrencyInfo::FromJSONObj(
        Json::parse(R"({"currency":{"user_currency":"EUR","usd_exchange_inverse":1.08}})"));
    // Stops the test here if nothing was read, because the lines below dereference the result.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "EUR");
    EXPECT_FLOAT_EQ(info->usd_rate.value_or(0), 1.08f);
    // Both refused forms still have a "currency" key: in the first it is plain text instead of a
    // dictionary, and in the second the dictionary lacks user_currency.
    EXPECT_FALSE(CurrencyInfo::FromJSONObj(Json::parse(R"({"currency":"EUR"})")));
    EXPECT_FALSE(CurrencyInfo::FromJSONObj(Json::parse(R"({"currency":{"usd_exchange_inverse":1}})")));
}

}  // namespace
