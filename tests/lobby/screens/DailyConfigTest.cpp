// The per-day values: written once per UTC day, with the daily reminder, whatever the login
// reply carries; and where the screen goes after the login.
#include <gtest/gtest.h>

#include "core/facades/LocalPushNotification.h"
#include "core/store/LocalStorageHelper.h"
#include "lobby/DailyConfig.h"
#include "lobby/StartupLogin.h"
#include "platform/notify/LocalNotifications.h"
#include "support/EngineTest.h"

namespace {

// Stored values and scheduled notifications outlive a single test, so the fixture gives storage
// the test's own directory and clears the schedule on both sides. A leftover date would make the
// first reset return false, and a leftover reminder would upset the count of scheduled ones.
class DailyConfigTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        Notify::LocalNotifications::CancelAll();
    }
    void TearDown() override {
        Notify::LocalNotifications::CancelAll();
        LocalStorageHelper::SetRootDirectory("");
        EngineTest::TearDown();
    }
};

TEST_F(DailyConfigTest, WrittenOncePerCalendarDayWithTheDailyReminder) {
    // The three times show that the date decides and not the hours passed: 23:59:59 is almost a
    // day after 00:05 yet changes nothing, while 00:00:01 comes two seconds later and resets.
    const DateTime morning(2026, 3, 4, 0, 5, 0, DateTimeKind::Utc);
    ASSERT_TRUE(DailyConfig::ResetDailyConfig(morning));
    for (const auto& [key, value] : DailyConfig::Defaults())
        EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(key), value) << key;
    const auto reminder = Notify::LocalNotifications::Find(LocalPushNotification::AFTER_24H_BONUS_ID);
    // Stops the test here, because the lines below dereference the result.
    ASSERT_TRUE(reminder);
    // 24 x 60 x 60 x 1000 ms: the first reminder comes a day after the reset and then repeats
    // daily.
    EXPECT_EQ(reminder->delayMs, 86'400'000);
    EXPECT_EQ(reminder->intervalMs, 86'400'000);
    EXPECT_EQ(reminder->title, "Marzelle Slots");
    EXPECT_EQ(reminder->text, "Your DAILY BONUS is OK. Grab it NOW!");
    EXPECT_TRUE(reminder->sound && reminder->vibrate && reminder->lights);
    EXPECT_EQ(reminder->channel, "default");

    // The day's counters are used; a second login the same day leaves them alone.
    LocalStorageHelper::UpdateMiscIntConf("daily_free_coins_count", 0);
    LocalStorageHelper::UpdateMiscIntConf("DAILY_WIN", 12345);
    EXPECT_FALSE(DailyConfig::ResetDailyConfig(DateTime(2026, 3, 4, 23, 59, 59, DateTimeKind::Utc)));
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("daily_free_coins_count"), 0);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("DAILY_WIN"), 12345);

    // The next day writes them again, and the reminder again under the same id.
    EXPECT_TRUE(DailyConfig::ResetDailyConfig(DateTime(2026, 3, 5, 0, 0, 1, DateTimeKind::Utc)));
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("daily_free_coins_count"), 3);
    // Scheduling under an id already in use replaces the earlier entry, so two resets leave one
    // reminder.
    EXPECT_EQ(Notify::LocalNotifications::Scheduled().size(), 1u);
}

// The streak counts from zero, so 0 is day 1 and must not be taken for "no streak"; -1 and an
// empty value both mean none. The bonus scene needs a streak, the first load and a reset made just
// now. Rows two to five each break one of these and land in the lobby.
TEST(StartupNextScene, SevenDayBonusOnlyOnTheFirstLoadOfTheDayWithAStreak) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> streak;
        bool firstLoad, resetNow;
        const char* scene;
    } const cases[] = {
        {"streak day 1 on the first start", 0, true, true, "DailyBonus"},
        {"streak day 0 gives -1", -1, true, true, "Lobby"},
        {"no streak day", std::nullopt, true, true, "Lobby"},
        {"after the app reloaded itself", 0, false, true, "Lobby"},
        {"second login of the day", 0, true, false, "Lobby"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(StartupLogin::NextScene(c.streak, c.firstLoad, c.resetNow), c.scene) << c.name;
}

}  // namespace
