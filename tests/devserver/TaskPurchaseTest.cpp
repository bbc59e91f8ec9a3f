// The seven-day purchase promotion's rules over a week of purchases, and its store side on a clock
// the test drives: purchases counted by the UTC day they were verified, a day's reward paid once.
#include <gtest/gtest.h>

#include "devserver/PlayerStore.h"
#include "devserver/TaskPurchase.h"
#include "devserver/TestServer.h"

namespace Devserver {
namespace {

// Seconds in a day; the promotion counts days from the Unix epoch in UTC.
constexpr int64_t kDay = 86400;

TEST(TaskPurchaseRules, TheProgressOfEachTrackAlongAWeek) {
    // Tracks of $0.99, $4.99 and $9.99 a day.
    struct Case {
        const char* what;
        std::vector<int64_t> cents;
        int today;
        // Counts the days up to today whose purchases reach the track's price. With 999, 999, 0
        // and 120 cents on day 3, the $0.99 track has three such days and the others two. It stops
        // at 6, the last day's index, even when all seven days are reached.
        std::array<int, 3> current;      // cnt_idx of each track
        // What today's purchases add towards the track, in dollars. It is 0 once today has reached
        // the price: 120 cents show as 1.2 on the two dearer tracks and as 0 on the first. The
        // full week is the exception, where the last day keeps its 0.99.
        std::array<double, 3> paid;      // cnt_accu of each track
        std::array<int, 3> reachedDay0;  // "st" of day 0 of each track
    };
    const Case cases[] = {
        {"nothing bought", {0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"$0.99 today", {99, 0, 0, 0, 0, 0, 0}, 0, {1, 0, 0}, {0, 0.99, 0.99}, {1, 0, 0}},
        {"$4.99 on day 0, today day 2 nothing", {499, 0, 0, 0, 0, 0, 0}, 2, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}},
        {"days 0, 1 and today 3", {999, 999, 0, 120, 0, 0, 0}, 3, {3, 2, 2}, {0, 1.2, 1.2}, {1, 1, 1}},
        {"a purchase dated after today counts not",
         {0, 0, 999, 0, 0, 0, 0},
         1,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0}},
        {"every day of the week", {99, 99, 99, 99, 99, 99, 99}, 6, {6, 0, 0}, {0.99, 0.99, 0.99}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto progress = TaskPurchaseProgress(c.cents, c.today, 0, {});
        // Fatal, because the loop below indexes three tracks.
        ASSERT_EQ(progress.size(), 3u);
        for (size_t t = 0; t < 3; ++t) {
            EXPECT_EQ(progress[t]["cnt_idx"], c.current[t]) << t;
            EXPECT_DOUBLE_EQ(progress[t]["cnt_accu"].get<double>(), c.paid[t]) << t;
            EXPECT_EQ(progress[t]["day"][0]["st"], c.reachedDay0[t]) << t;
            EXPECT_EQ(progress[t]["day"].size(), 7u);
        }
    }
    // A paid day shows as claimed.
    EXPECT_EQ(
        TaskPurchaseProgress({99, 0, 0, 0, 0, 0, 0}, 0, 14, {TaskGrantRef(14, 0, 0)})[0]["day"][0]["st"], 2);
}

TEST(TaskPurchaseRules, AClaimNamesOneDayOfOneTrack) {
    // The claim is a list with a single entry, and its indexes may be numbers or strings.
    EXPECT_EQ(ParseTaskIds(R"([{"class_idx":2,"day_idx":6}])"), (std::pair<int, int>{2, 6}));
    EXPECT_EQ(ParseTaskIds(R"([{"class_idx":"1","day_idx":"3"}])"), (std::pair<int, int>{1, 3}));
    // Tracks run from 0 to 2 and days from 0 to 6, so class 3 and day 7 are each one past the end.
    // A missing index and a list of two entries are refused as well, so one claim can never stand
    // for several rewards.
    for (const char* bad :
         {"", "[]", "{}", R"([{"class_idx":3,"day_idx":0}])", R"([{"class_idx":0,"day_idx":7}])",
          R"([{"class_idx":-1,"day_idx":0}])", R"([{"day_idx":0}])",
          R"([{"class_idx":0,"day_idx":0},{"class_idx":0,"day_idx":1}])"})
        EXPECT_FALSE(ParseTaskIds(bad)) << bad;
}

TEST(TaskPurchaseRules, TheWeekAndItsDates) {
    // Day 20454 (2026-01-01) lies in the week of day 20454 - 20454 % 7 = 20454 - 0.
    const int64_t now = 20457 * kDay + 5000;
    EXPECT_EQ(TaskWeekStart(now), 20454);
    const auto cfg = TaskPurchaseConfig(now);
    EXPECT_EQ(cfg["starttime"], "2026-01-01 00:00:00");
    EXPECT_EQ(cfg["endtime"], "2026-01-07 23:59:59");
    EXPECT_EQ(cfg["tasks"].size(), 3u);
    EXPECT_DOUBLE_EQ(cfg["tasks"][1]["cond_accu"].get<double>(), 4.99);
}

TEST(TaskPurchaseStore, PurchasesCountOnTheirDayAndARewardIsPaidOnce) {
    DevserverTest::TempDir dir;
    // The store reads this variable through the reference in its clock, so adding to it moves the
    // store to another day.
    int64_t now = 20454 * kDay + 3600;
    PlayerStore store(dir.File("players.db"), [&now] { return now; });
    ASSERT_TRUE(store.ok());
    bool fb = false;
    const auto me = store.LoginGuest("task-phone", &fb);
    ASSERT_TRUE(me);
    const int64_t uid = me->player.uid;
    // Builds the callback that says what a verified purchase is worth. Only the price differs
    // between calls, and the player passed in is not looked at.
    const auto pack = [](int64_t cents) {
        return [cents](const Player&) { return VerifiedPack{1000, 0, 1, cents}; };
    };
    ASSERT_EQ(store.PayVerifiedPurchase(uid, "T.1", pack(499)).status, PurchaseStatus::Paid);
    now += kDay;
    ASSERT_EQ(store.PayVerifiedPurchase(uid, "T.2", pack(99)).status, PurchaseStatus::Paid);
    ASSERT_EQ(store.PayVerifiedPurchase(uid, "T.3", pack(99)).status, PurchaseStatus::Paid);
    // The two purchases of the second day add up, 99 + 99 = 198, and days without purchases are
    // present as 0.
    EXPECT_EQ(store.PurchaseCentsByDay(uid, 20454, 7), (std::vector<int64_t>{499, 198, 0, 0, 0, 0, 0}));

    const int64_t before = store.Find(uid)->chips;
    const int64_t unclaimed = store.UnclaimedCredit(uid).value_or(-1);
    // The store hands over the week's cents by day and gets the chips to pay, where 0 means that
    // the goal is not reached. Day 1 has 198 cents, above the 99 asked for, so 5000 are paid.
    const auto reward = [](const std::vector<int64_t>& cents) { return cents[1] >= 99 ? 5000 : 0; };
    // The text "w:0:1" identifies the grant. A second call with it is refused although the goal is
    // still reached.
    const auto paid = store.PayTaskReward(uid, kTaskGrantKind, "w:0:1", 20454, 7, reward);
    EXPECT_EQ(paid.status, TaskClaimStatus::Paid);
    EXPECT_EQ(paid.chips, before + 5000);
    EXPECT_EQ(store.PayTaskReward(uid, kTaskGrantKind, "w:0:1", 20454, 7, reward).status,
              TaskClaimStatus::AlreadyClaimed);
    EXPECT_EQ(
        store.PayTaskReward(uid, kTaskGrantKind, "w:0:2", 20454, 7, [](const auto&) { return 0; }).status,
        TaskClaimStatus::NotReached);
    EXPECT_EQ(store.Find(uid)->chips, before + 5000);
    // The claim that was not reached left no grant behind, so "w:0:2" is absent and could still be
    // paid later.
    EXPECT_EQ(store.GrantRefs(uid, kTaskGrantKind), (std::vector<std::string>{"w:0:1"}));
    // The reward is carried: the change log can not claim it a second time.
    EXPECT_EQ(store.UnclaimedCredit(uid).value_or(-1), unclaimed);
}

}  // namespace
}  // namespace Devserver
