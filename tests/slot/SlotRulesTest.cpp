// The machine screen's pure rules: reply intake, bet and auto-spin arithmetic, bonus routing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slot/screen/BetRules.h"
#include "slot/screen/MiniGameRouting.h"
#include "slot/screen/SlotServices.h"
#include "slot/screen/SpinIntake.h"
#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/MiniGameResult.h"

namespace {

using namespace Zeph::Slot;
using Zeph::Data::CorvaneCodes;
using Zeph::Data::MiniGameResultType;
using Type = MiniGameResultType;

// The limit per line is cash / (multiple * 15) in whole chips, and the highest allowed bet within
// it wins. With 4'000 and 10 that is 4'000 / 150 = 26, so 20 is taken from {10, 20, 50}. An empty
// list gives 0, so a caller can't take the result for a playable bet.
TEST(SlotRules, StartingBetFollowsTheCashLimit) {
    struct Case {
        // Cash stays 64-bit through the division: the last case has a limit of 600'000'000'000,
        // which a 32-bit value could not hold.
        std::int64_t cash;
        std::int32_t multiple;
        IntList allowed;
        std::int32_t bet;
    };
    const Case cases[] = {
        {10'000, 10, {10, 20, 50}, 50},  // limit 66
        {4'000, 10, {10, 20, 50}, 20},   // limit 26
        {0, 10, {10, 20, 50}, 10},       // nothing below the limit: the first
        {1'000, 10, {10, 20, 50}, 10},
        {5'000, 0, {10, 20, 50}, 50},  // no multiple: no limit
        {5'000, 10, {}, 0},
        {9'000'000'000'000LL, 1, {10, 20}, 20},  // far above 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartBetPerLine(c.cash, c.multiple, 15, c.allowed), c.bet) << c.cash << " " << c.multiple;
}

TEST(SlotRules, BetAndLinesStepWithoutWrapping) {
    // Both ends of the list clamp, so stepping past 50 or below 10 returns the same bet.
    const IntList allowed{10, 20, 50};
    EXPECT_EQ(NextBet(10, allowed), 20);
    EXPECT_EQ(NextBet(50, allowed), 50);
    EXPECT_EQ(PreviousBet(10, allowed), 10);
    EXPECT_EQ(PreviousBet(50, allowed), 20);
    // With no allowed bets there is nothing to step to, and the current bet is kept.
    EXPECT_EQ(NextBet(10, {}), 10);
    EXPECT_EQ(NextLines(25, 25), 25);
    EXPECT_EQ(NextLines(3, 25), 4);
    EXPECT_EQ(PreviousLines(1), 1);
}

TEST(SlotRules, UnlockTipsAndExperienceBar) {
    // Level 5 holds 100 and 10 in its last two columns, level 10 holds 500 and 50. A tip names the
    // first level whose value is strictly above the one asked for, so 100 leads to level 10 and
    // 500 to none.
    const Zeph::Data::LevelTable table{{5, 0, 0, 0, 0, 0, 100, 10}, {10, 0, 0, 0, 0, 0, 500, 50}};
    EXPECT_EQ(UnlockLevel(table, kBetColumn, 100), 10);
    EXPECT_EQ(UnlockLevel(table, kBetColumn, 500), std::nullopt);
    EXPECT_EQ(AutoSpinUnlockLevel(table, {10}, 4), 10);
    EXPECT_EQ(AutoSpinUnlockLevel(table, {}, 4), std::nullopt);
    // Level 10's 50 is above every count here, so the table alone would still name a level. The
    // list already holds as many counts as the 4 passed in, which leaves nothing to unlock.
    EXPECT_EQ(AutoSpinUnlockLevel(table, {10, 20, 30, 40}, 4), std::nullopt);
    // The fill is in thousandths of the way between the two thresholds: (1500 - 1000) * 1000 /
    // (2000 - 1000) = 500. Experience beyond the upper threshold is capped at 1000.
    EXPECT_EQ(ExpFill(1500, 1000, 2000), 500);
    EXPECT_EQ(ExpFill(3000, 1000, 2000), 1000);
    EXPECT_EQ(ExpFill(5, 1000, 1000), 1000);  // equal thresholds: full
    // The whole name must be a number; 0 marks an object that is no count button, even when its
    // name starts with digits.
    EXPECT_EQ(CountFromName("10"), 10);
    EXPECT_EQ(CountFromName("mainbg"), 0);
    EXPECT_EQ(CountFromName("10x"), 0);
}

// Result 0 is the accepted case. The 777 coins are there to be recognised when a refused reply is
// read.
Zeph::Protocol::slot::SlotSpinAck Ack(const std::string& matrix, std::int32_t result = 0) {
    Zeph::Protocol::slot::SlotSpinAck ack;
    ack.set_result(result);
    ack.set_matrix(matrix);
    ack.set_playercoins(777);
    return ack;
}

TEST(SlotRules, ReplyIntakeChecksTheMachineShape) {
    const MatrixShape three{3, 5};
    const MatrixShape five{5, 5};
    const std::string m3 = "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5]]";
    const std::string m5 = "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5]]";
    struct Case {
        std::string matrix;
        MatrixShape shape;
        SpinIntake::Kind kind;
    };
    // Rows and columns must both match the machine exactly: a larger matrix is not cropped, and
    // one short row fails the whole reply.
    const Case cases[] = {
        {m3, three, SpinIntake::Kind::Result},
        {m5, five, SpinIntake::Kind::Result},
        {m3, five, SpinIntake::Kind::Failed},
        {m5, three, SpinIntake::Kind::Failed},
        {"[[1,2,3,4,5],[1,2,3],[1,2,3,4,5]]", three, SpinIntake::Kind::Failed},
        {"[[1,2,3,4],[1,2,3,4],[1,2,3,4]]", three, SpinIntake::Kind::Failed},
        {"", three, SpinIntake::Kind::Failed},
        {"not json", three, SpinIntake::Kind::Failed},
    };
    for (const Case& c : cases) {
        const auto ack = Ack(c.matrix);
        EXPECT_EQ(ReadSpinReply(&ack, c.shape, {.lines = 25, .perLine = 10}).kind, c.kind) << c.matrix;
    }
    // A null reply is read as a failure, like a malformed one.
    EXPECT_EQ(ReadSpinReply(nullptr, three, {.lines = 25, .perLine = 10}).kind, SpinIntake::Kind::Failed);
    // The matrix is well formed, so only the result code can cause the refusal. The balance is
    // still passed on, but no spin result is built.
    const auto refused = Ack(m3, NEED_MORE_MONEY);
    const SpinIntake r = ReadSpinReply(&refused, three, {.lines = 25, .perLine = 10});
    EXPECT_EQ(r.kind, SpinIntake::Kind::NeedMoreMoney);
    EXPECT_EQ(r.playerCoins, 777);
    EXPECT_EQ(r.result, nullptr);
}

TEST(SlotRules, FiveOfAKindAndJackpotMarks) {
    // The same count of 5 gives a jackpot when the second packed value is 8 and five of a kind
    // when it is 3. An 8 with a count of only 4 marks neither, and nor does the 0 entry.
    const WinMarks a = MarkWins({0, CorvaneCodes::PackLineWin(50, 8, 5)});
    EXPECT_TRUE(a.jackpot);
    EXPECT_FALSE(a.fiveOfAKind);
    const WinMarks b = MarkWins({CorvaneCodes::PackLineWin(50, 3, 5), CorvaneCodes::PackLineWin(5, 8, 4)});
    EXPECT_FALSE(b.jackpot);
    EXPECT_TRUE(b.fiveOfAKind);
}

std::shared_ptr<Zeph::Data::IMiniGameResult> R(Type t, const std::string& name, std::int32_t payout = 0) {
    auto r = std::make_shared<Zeph::Data::MiniGameResult>(name, 0);
    r->ResultType(t);
    r->TotalPayout(payout);
    return r;
}

// List order is kept, so comparing names checks the playing order as well as which results were
// routed.
std::vector<std::string> Names(const Zeph::Data::MiniGameResultList& list) {
    std::vector<std::string> out;
    for (const auto& r : list)
        out.push_back(r->Name());
    return out;
}

TEST(SlotRules, BonusResultsAreRoutedBeforeAndAfterTheLines) {
    using V = std::vector<std::string>;
    struct Case {
        Zeph::Data::MiniGameResultList in;
        V before, after;
    };
    // Input order does not decide the route: BONUS goes ahead of TOKEN and PRIZEPOT, and
    // DELAYTOKENTRUSTC ahead of STAR. FREEMANUALPLAY lands in neither list.
    const Case cases[] = {
        {{R(Type::TOKEN, "a", 1), R(Type::BONUS, "b", 2), R(Type::BONUS, "c", 4)}, {"b", "c", "a"}, {}},
        {{R(Type::PRIZEPOT, "p"), R(Type::BONUS, "b")}, {"b", "p"}, {}},
        {{R(Type::PRIOR_PRIZEPOT, "q"), R(Type::PRIZEPOT, "p")}, {"q", "p"}, {}},
        {{R(Type::STAR, "s"), R(Type::DELAYTOKENTRUSTC, "d")}, {}, {"d", "s"}},
        {{R(Type::FREEPLAY, "f", 5), R(Type::DELAYTOKEN, "t"), R(Type::FREEMANUALPLAY, "m")}, {}, {"f", "t"}},
    };
    for (const Case& c : cases) {
        const MiniGameRoute route = RouteMiniGameResults(c.in);
        EXPECT_EQ(Names(route.before), c.before);
        EXPECT_EQ(Names(route.after), c.after);
    }
    // TOKEN and BONUS payouts add up: 1 + 2 + 4 = 7. These checks pick cases by index, so a case
    // inserted earlier in the table shifts them.
    EXPECT_EQ(RouteMiniGameResults(cases[0].in).tokens, 7);
    EXPECT_EQ(RouteMiniGameResults(cases[4].in).freeCount, 5);
    // Both lists hold a PRIZEPOT, so it is the PRIOR_PRIZEPOT that makes the difference.
    EXPECT_TRUE(IsShowTop(cases[2].in));
    EXPECT_FALSE(IsShowTop(cases[1].in));
    // Both payouts count towards the shown win, 700 + 300 = 1000, but only the DELAYTOKENTRUSTC
    // part is credited. Crediting the DELAYTOKEN as well would pay it twice, as the reply's totals
    // already include it.
    const AfterLinesCredit credit =
        AfterLinesTotals({R(Type::DELAYTOKEN, "t", 700), R(Type::DELAYTOKENTRUSTC, "d", 300)});
    EXPECT_EQ(credit.credit, 300);
    EXPECT_EQ(credit.shown, 1000);
}

TEST(SlotRules, NewMachineOfferTakesTheMachinesThisLevelOpens) {
    // id, type, unlock level, entered before, built in or downloaded
    const std::vector<MachineTile> tiles = {
        {"s4", 3, 5, false, true},   // offered
        {"s5", 3, 5, true, true},    // entered before
        {"s6", 3, 5, false, false},  // not downloaded
        {"s7", 3, 10, false, true},  // another level
        {"s2", 3, 5, false, true},   // the current machine
        {"x", 2, 5, false, true},    // not a machine tile
        {"s9", 3, 5, false, true},   // offered too
        {"s1", 3, 1, false, true},   // open from the start
    };
    struct Case {
        std::int64_t level;
        std::vector<std::string> offers;
    };
    // The unlock level must equal the level reached, so level 10 does not offer the level 5
    // machines again. Offers keep the order of the tiles.
    const Case cases[] = {
        {5, {"s4", "s9"}},
        {10, {"s7"}},
        {1, {}},
        {15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(NewMachineOffers(c.level, "s2", tiles), c.offers);
    }
}

}  // namespace
