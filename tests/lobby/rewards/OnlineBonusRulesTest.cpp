// The online bonus's countdown, rows, pictures and replies on a fixed clock.
#include <gtest/gtest.h>

#include "lobby/rewards/OnlineBonusRules.h"

namespace {

using namespace OnlineBonus;

// The rules take the current time as an argument, so this one moment replaces the clock and later
// times are made by adding seconds to it. Countdown is the part with state: a Step past the end
// time turns it Ready, and the Step after that shows the claim text and enables the button. The
// other functions tested are plain conversions from spans, stages and server replies.
const DateTime kNow(2026, 12, 29, 7, 0, 0, DateTimeKind::Utc);

// The cap starts above 100 minutes, not at it: 6,000 seconds read "100:00" and 6,001 read "99:59".
// For negative spans the minutes round down while the seconds keep their remainder, so -90 seconds
// are -1.5 minutes and give -2 and -30.
TEST(OnlineBonusCountdown, TextsOfSpans) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},        {59, "00:59"},        {119, "01:59"},
        {600, "10:00"},      {100 * 60, "100:00"}, {100 * 60 + 1, "99:59"},
        {5 * 3600, "99:59"}, {-1, "-01:-01"},      {-90, "-02:-30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountdownText(c.seconds * DateTime::TicksPerSecond), c.text) << c.seconds;
}

TEST(OnlineBonusCountdown, FirstFrameTurnsReadyThenClaimText) {
    Countdown countdown;  // earliest end time
    // The step that notices the end has passed changes the status but still reports a disabled
    // button, so two steps are needed before a claim.
    EXPECT_FALSE(countdown.Step(kNow).claimEnabled);
    EXPECT_EQ(countdown.status, LobbyItemCollectStatus::Ready);
    const auto shown = countdown.Step(kNow);
    EXPECT_EQ(shown.text, "Claim Reward");
    EXPECT_TRUE(shown.claimEnabled);
}

// Reload puts the end 120 seconds ahead for 0, 5 and 240 alike. After one second 119 remain, shown
// as "01:59".
TEST(OnlineBonusCountdown, AClaimWaitsAboutTwoMinutesWhateverTheInterval) {
    for (const int interval : {0, 5, 240}) {
        Countdown countdown;
        countdown.status = LobbyItemCollectStatus::Ready;
        countdown.Reload(kNow, interval);
        EXPECT_EQ(countdown.status, LobbyItemCollectStatus::DownCount) << interval;
        EXPECT_EQ(countdown.Step(kNow.AddSeconds(1)).text, "01:59");
        // Exactly at the end the countdown still runs with "00:00". It takes a time past the end,
        // here second 121, to make it Ready.
        EXPECT_EQ(countdown.Step(kNow.AddSeconds(120)).text, "00:00");
        EXPECT_EQ(countdown.status, LobbyItemCollectStatus::DownCount);
        const auto last = countdown.Step(kNow.AddSeconds(121));
        EXPECT_FALSE(last.claimEnabled);
        EXPECT_EQ(countdown.status, LobbyItemCollectStatus::Ready);
        EXPECT_EQ(countdown.Step(kNow.AddSeconds(121)).text, "Claim Reward");
    }
}

TEST(OnlineBonusCountdown, ANegativeIntervalIsReadyAtOnce) {
    Countdown countdown;
    countdown.Reload(kNow, -2);
    EXPECT_EQ(countdown.status, LobbyItemCollectStatus::Ready);
    EXPECT_EQ(countdown.endTime, kNow);
}

TEST(OnlineBonusCountdown, DisabledShowsNothing) {
    Countdown countdown;
    countdown.status = LobbyItemCollectStatus::Disabled;
    EXPECT_EQ(countdown.Step(kNow).text, "");
}

// Below twelve hours a row grows by its rate: 43,199 seconds at 0.5 give 21,599.5, cut to 21,599.
// From 43,200 on it jumps to the cap given, whatever the rate would have yielded.
TEST(OnlineBonusRows, GrowthBelowTwelveHoursAndTheCapFrom) {
    EXPECT_EQ(VipRowAmount(SECOND_12H - 1, 0.5f, 600000), (SECOND_12H - 1) / 2);
    EXPECT_EQ(VipRowAmount(SECOND_12H, 0.5f, 600000), 600000);
    EXPECT_EQ(VipRowAmount(100000, 0.5f, 1234), 1234);
    EXPECT_EQ(VipRowAmount(3, 1.9f, 10), 5);  // truncated
}

// Stages outside 0 to 3 fall back to the first picture.
TEST(OnlineBonusRows, StagePictures) {
    const std::pair<int, const char*> cases[] = {{0, "OnlineBonus1"}, {1, "OnlineBonus2"},
                                                 {2, "OnlineBonus3"}, {3, "OnlineBonus4"},
                                                 {4, "OnlineBonus1"}, {-1, "OnlineBonus1"}};
    for (const auto& [stage, name] : cases)
        EXPECT_EQ(StagePicture(stage), name);
}

TEST(OnlineBonusReplies, ViewAndClaim) {
    const auto view = ReadView(Json::parse(R"({"vipLevel": -3, "duration": 120, "bonus": 77})"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->vipLevel, 0);
    EXPECT_EQ(view->duration, 120);
    EXPECT_EQ(view->bonus, 77);
    // A view without its bonus is rejected as a whole, not filled with a zero.
    EXPECT_FALSE(ReadView(Json::parse(R"({"vipLevel": 1, "duration": 120})")));
    EXPECT_FALSE(ReadView(Json::parse("[1]")));

    const auto paid = ReadClaim(
        Json::parse(R"({"receiveSuccess": 1, "receiveBonus": 5, "receiveBonusTotal": 5, "chips": 900})"));
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->paid);
    EXPECT_EQ(paid->chips, 900);
    // A refusal is a readable reply with paid false, and needs no amounts. An empty result means
    // that the reply could not be used, as with the success below that lacks its bonus fields.
    const auto refused = ReadClaim(Json::parse(R"({"receiveSuccess": 0})"));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->paid);
    EXPECT_FALSE(ReadClaim(Json::parse(R"({"receiveSuccess": 1, "chips": 900})")));

    EXPECT_TRUE(ReplyData(std::string(R"({"code": 0, "message": "", "data": {"a": 1}})")));
    // A code other than 0 yields nothing even when a data object is present.
    EXPECT_FALSE(ReplyData(std::string(R"({"code": 401, "message": "x", "data": {}})")));
    EXPECT_FALSE(ReplyData(std::nullopt));
}

}  // namespace
