// The session's account: the summary's balance after is the balance before plus every spin's
// result, and a reply that starts from another balance than the one held is caught.
#include <gtest/gtest.h>

#include "SpinTally.h"

namespace {

TEST(SpinTally, AddsEachSpinAndCatchesAReplyFromAnotherBalance) {
    App::SpinTally tally;
    tally.balanceBefore = tally.balanceAfter = 1000;
    EXPECT_EQ(tally.Add(1000, 100, 0), 900);
    EXPECT_EQ(tally.Add(900, 100, 350), 1150);
    EXPECT_EQ(tally.Add(1150, 0, 40, true), 1190);  // a free spin
    EXPECT_EQ(tally.spins, 3);
    EXPECT_EQ(tally.freeSpins, 1);
    EXPECT_EQ(tally.wins, 2);
    EXPECT_EQ(tally.biggestWin, 350);
    EXPECT_EQ(tally.net, 190);
    EXPECT_TRUE(tally.Consistent());

    EXPECT_EQ(tally.Refused(1190), 1190);
    EXPECT_TRUE(tally.Consistent());

    // The server's balance moved between two replies: the chips shown no longer add up.
    tally.Add(1500, 100, 0);
    EXPECT_EQ(tally.divergences, 1);
    EXPECT_FALSE(tally.Consistent());
}

TEST(SpinTally, CreditsOffTheSpinsAreShownButLeaveTheRepliesAccount) {
    App::SpinTally tally;
    tally.balanceBefore = tally.balanceAfter = 1000;
    tally.Add(1000, 100, 0);
    tally.credits = 31000;  // a level-up reward waiting for the upload
    EXPECT_TRUE(tally.Consistent());
    EXPECT_EQ(tally.Shown(), 31900);
    const std::string summary = App::FormatSummary("s8", "1", tally, "31900");
    EXPECT_NE(summary.find("balance after:    31900\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("credits:          31000\n"), std::string::npos) << summary;
}

TEST(SpinTally, ARefusalFromAnotherBalanceIsCaughtToo) {
    App::SpinTally tally;
    tally.balanceBefore = tally.balanceAfter = 50;
    tally.Refused(70);
    EXPECT_FALSE(tally.Consistent());
}

}  // namespace
