/*
 * Checks the counters StatGameData keeps for a player: weekly ones that restart with the UTC week,
 * plain running counts, a maximum, and the renewal of the component once its object is destroyed.
 * A week is known by the date of its Sunday, so the weekly tests set the fixture's clock before
 * each write or key they check.
 */
#include <gtest/gtest.h>

#include "core/social/SocialFixture.h"
#include "core/store/DataStatKey.h"
#include "core/store/StatGameData.h"
#include "core/store/StoreKeys.h"

namespace {

class PlayStatistics : public TestSupport::SocialFixture {};

constexpr const char* kWeekly = DataStatKey::DATA_KEY_TOTALWIN_OF_THIS_WEEK;

TEST_F(PlayStatistics, WeeklyCounterRestartsAfterTheUtcWeeksSunday) {
    StatGameData* stats = StatGameData::Instance();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->gameObject()->parent(), uiRootObject);

    SetUtc(2026, 12, 23);  // a Wednesday
    stats->IncreaseWeeklyData(kWeekly, 300);
    EXPECT_EQ(stats->getExtraData(kWeekly), 300);
    EXPECT_EQ(DataStoreAgent::Instance()->GetUserExtraConfString(DataStatKey::DATA_KEY_ZEPH_WEEK_DAY),
              "2026-12-20");

    SetUtc(2026, 12, 26, 23);  // Saturday night, same week
    stats->IncreaseWeeklyData(kWeekly, 200);
    EXPECT_EQ(stats->getExtraData(kWeekly), 500);

    // The stored week 2026-12-20 no longer matches 2026-12-27, so the 70 replaces the 500 instead
    // of making 570.
    SetUtc(2026, 12, 27, 0);  // the next Sunday begins a new week
    stats->IncreaseWeeklyData(kWeekly, 70);
    EXPECT_EQ(stats->getExtraData(kWeekly), 70);
    EXPECT_EQ(DataStoreAgent::Instance()->GetUserExtraConfString(DataStatKey::DATA_KEY_ZEPH_WEEK_DAY),
              "2026-12-27");
}

TEST_F(PlayStatistics, WeekKeyIsTheSundayOfEveryDayOfTheWeek) {
    // 20 to 26 December 2026 run from Sunday to Saturday, so both edges of the week are covered.
    for (int day = 20; day <= 26; ++day) {
        SetUtc(2026, 12, day);
        EXPECT_EQ(StatGameData::CurrentWeekKey(), "2026-12-20") << day;
    }
    SetUtc(2027, 1, 2);  // a Saturday whose week began in the old year
    EXPECT_EQ(StatGameData::CurrentWeekKey(), "2026-12-27");
}

TEST_F(PlayStatistics, CountersAndMaximumWriteOnlyWhatChanges) {
    StatGameData* stats = StatGameData::Instance();
    constexpr const char* kBiggest = DataStatKey::DATA_KEY_BIGGERESTWIN;
    constexpr const char* kJackpots = DataStatKey::DATA_KEY_NUMBER_OF_JACKPOT;
    EXPECT_EQ(stats->getExtraData(kJackpots), 0);
    stats->IncreaseData(kJackpots, 1);
    stats->IncreaseData(kJackpots, 1);
    EXPECT_EQ(stats->getExtraData(kJackpots), 2);

    stats->UpdateMaxData(kBiggest, 900);
    // A stored change adds a record to this log, so an unchanged count shows that an equal or
    // lower value was not written at all, which reading the value back could not tell.
    const std::size_t records = LogRecords(StoreKeys::LOG_KEY_CHIP_EXP);
    stats->UpdateMaxData(kBiggest, 900);
    stats->UpdateMaxData(kBiggest, 100);
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP), records);
    EXPECT_EQ(stats->getExtraData(kBiggest), 900);
    stats->UpdateMaxData(kBiggest, 901);
    EXPECT_EQ(stats->getExtraData(kBiggest), 901);
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP), records + 1);
}

TEST_F(PlayStatistics, SumsSaturateInsteadOfWrapping) {
    StatGameData* stats = StatGameData::Instance();
    // Twice two billion is 4,000,000,000, past what a signed 32-bit int holds, so the sum stops at
    // 2,147,483,647.
    stats->IncreaseData(kWeekly, 2'000'000'000);
    stats->IncreaseData(kWeekly, 2'000'000'000);
    EXPECT_EQ(stats->getExtraData(kWeekly), 2'147'483'647);
}

TEST_F(PlayStatistics, ANewSceneGetsItsOwnComponent) {
    StatGameData* first = StatGameData::Instance();
    EXPECT_EQ(StatGameData::Instance(), first);
    Engine::Destroy(first->gameObject());
    Step();
    StatGameData* second = StatGameData::Instance();
    ASSERT_NE(second, nullptr);
    // Comparing the pointer with first would prove nothing, as a freed component's address may be
    // handed out again.
    EXPECT_FALSE(second->IsDestroying());
}

}  // namespace
