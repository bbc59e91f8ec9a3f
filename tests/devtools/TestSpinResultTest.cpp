// The made-up spin results: the fixed matrix and winning line, the caller's payouts, and the
// machines' bonus results in table order on one turn counter shared by every machine.
#include <gtest/gtest.h>

#include <algorithm>

#include "devtools/TestSpinResult.h"

namespace {

using DevTools::TestSpinResults;
using Zeph::Data::MiniGameResultType;
using Zeph::Data::SlotGameName;

// Checks the made-up spin results: the fields every result carries and the bonus result picked by
// a turn counter. Next asks for one spin and reduces its first bonus result to a Made, whose none
// flag stays true when there is no bonus. The counter lives in the TestSpinResults object and
// moves on as bonus results are dealt, so the checks depend on the order of calls unless
// SetMiniGameIndex places it first.
struct Made {
    std::int32_t id = 0;
    MiniGameResultType type{};
    bool none = true;
};

Made Next(TestSpinResults& t, SlotGameName name) {
    const auto r = t.GetSpinResultForTest(name, 0, 50, 0, 20, 800, false, 0);
    const auto& minis = r->MiniGameResults();
    // A missing list and an empty one both count as no bonus.
    if (!minis || minis->empty()) return {};
    return {minis->front()->ResultId(), minis->front()->ResultType(), false};
}

TEST(TestSpinResult, CarriesTheFixedMatrixTheOneWinningLineAndThePayouts) {
    Zeph::Data::RandomGenerator random(1);
    TestSpinResults t(random);
    const auto r = t.GetSpinResultForTest(SlotGameName::VAMPIRE, 7, 50, 3, 40, 800, true, 4);
    // The total is the sum of two arguments, 40 + 800; the bonus payout of 7 is not added to it.
    EXPECT_EQ(r->TotalPayout(), 840);
    EXPECT_EQ(r->BonusPayout(), 7);
    EXPECT_EQ(r->PayToken(), 50);
    EXPECT_TRUE(r->FreeSpin());
    EXPECT_EQ(r->FreeSpinRemaining(), 4);
    EXPECT_EQ(r->PresentSpinRemaining(), 3);
    // Asserted rather than expected, because the next line indexes into the list.
    ASSERT_EQ(r->LineWins()->size(), 25u);
    EXPECT_EQ((*r->LineWins())[2], 562958543355908);
    EXPECT_EQ(std::count((*r->LineWins()).begin(), (*r->LineWins()).end(), 0), 24);
    EXPECT_EQ(r->Matrix()->Rows(), 9);
    EXPECT_EQ((*r->Matrix())(7, 4), 7);
    // A machine without a test adds no bonus result and leaves the counter.
    EXPECT_FALSE(r->MiniGameResults().has_value() && !r->MiniGameResults()->empty());
    EXPECT_EQ(t.MiniGameIndex(), 0);
}

TEST(TestSpinResult, MachinesShareOneTurnCounter) {
    Zeph::Data::RandomGenerator random(1);
    TestSpinResults t(random);
    const std::pair<std::int32_t, MiniGameResultType> s1[] = {{154, MiniGameResultType::STAR},
                                                              {152, MiniGameResultType::DELAYTOKEN},
                                                              {153, MiniGameResultType::DELAYTOKENTRUSTC},
                                                              {151, MiniGameResultType::FREEPLAY}};
    for (const auto& [id, type] : s1) {
        // Each call deals one entry and moves the counter by one, from 0 to 4 over the loop, so
        // the array's order is part of the check.
        const Made m = Next(t, SlotGameName::RUZAVEZIRUD);
        EXPECT_EQ(m.id, id);
        EXPECT_EQ(m.type, type);
    }
    // The counter is past the Pirate's four tests.
    EXPECT_TRUE(Next(t, SlotGameName::PIRATE).none);

    // The Witch moves it on by two: 603, 606, then nothing; from 1: 604, 601.
    for (const auto& [start, first, second] : {std::tuple{0, 603, 606}, std::tuple{1, 604, 601}}) {
        // From 0 the turns read are 0, 2 and 4; from 1 they are 1, 3 and 5. The four entries
        // therefore stand in the order 603, 604, 606, 601, and turns 4 and 5 are past the end.
        t.SetMiniGameIndex(start);
        EXPECT_EQ(Next(t, SlotGameName::WITCH).id, first);
        EXPECT_EQ(Next(t, SlotGameName::WITCH).id, second);
        EXPECT_TRUE(Next(t, SlotGameName::WITCH).none);
    }
}

TEST(TestSpinResult, BonusAndStarResultsAndTheirLists) {
    Zeph::Data::RandomGenerator random(5);
    TestSpinResults t(random);
    t.SetMiniGameIndex(1);
    auto r = t.GetSpinResultForTest(SlotGameName::PIRATE, 0, 50, 0, 20, 800, false, 0);
    // Refers into the result that r holds, so it is read only before r is assigned again below.
    const auto& bonus = *r->MiniGameResults()->front();
    EXPECT_EQ(bonus.ResultId(), 303);
    EXPECT_EQ(bonus.TotalPayout(), 800);
    EXPECT_EQ(bonus.BonusPayout(), 100);
    EXPECT_EQ(bonus.Multiplier(), 50);
    EXPECT_EQ(bonus.ListData(), (std::vector<std::int32_t>{20, 30}));
    EXPECT_EQ((*r->Matrix())(0, 1), 11);
    EXPECT_EQ((*r->Matrix())(0, 3), 11);
    EXPECT_EQ((*r->Matrix())(0, 4), 5);

    t.SetMiniGameIndex(3);
    r = t.GetSpinResultForTest(SlotGameName::PIRATE, 0, 50, 0, 20, 800, false, 0);
    // A copy, sorted so that the check holds whatever order the five values were dealt in.
    auto list = r->MiniGameResults()->front()->ListData();
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::int32_t>{100, 200, 300, 500, 750}));

    // The counter can also be moved back: this test visits turns 1, 3 and 0, and each picks a
    // different Pirate bonus.
    t.SetMiniGameIndex(0);
    r = t.GetSpinResultForTest(SlotGameName::PIRATE, 0, 50, 0, 20, 800, false, 0);
    const auto& star = *r->MiniGameResults()->front();
    EXPECT_EQ(star.ResultType(), MiniGameResultType::TOKEN);
    EXPECT_EQ(star.TotalPayout(), 88888);
    EXPECT_EQ(star.Multiplier(), 2);
    EXPECT_EQ((*r->Matrix())(0, 0), 7);
}

}  // namespace
