/*
 * Checks the record of one spin: the bet it starts with, the arrays and bonus results attached to
 * it, and the totals CalculatePayout derives from them. Line wins are summed and multiplied by the
 * bet unit, then each bonus result adds chips, free spins or the trust flag according to its type.
 * Reset prepares a used record for another spin while keeping its arrays, and is needed between
 * calculations because the overall total accumulates.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/SpinResult.h"

namespace Zeph::Data {
namespace {

// Builds a bonus result with both amounts set independently of its type, so tests can show that
// the type decides which amount counts.
std::shared_ptr<MiniGameResult> Mini(MiniGameResultType type, std::int32_t totalPayout,
                                     std::int32_t bonusPayout = 0) {
    auto mini = std::make_shared<MiniGameResult>();
    mini->ResultType(type);
    mini->TotalPayout(totalPayout);
    mini->BonusPayout(bonusPayout);
    return mini;
}

TEST(SpinResult, NewResultCarriesTheBetAndNothingElse) {
    const SpinResult result(7, 5, 10);
    EXPECT_EQ(result.AmoutToken(), 50);
    EXPECT_EQ(result.PayToken(), 50);
    EXPECT_EQ(result.SpinNumber(), 7);
    EXPECT_EQ(result.BetUnit(), 5);
    EXPECT_EQ(result.BetLines(), 10);
    EXPECT_EQ(result.TotalLine(), 0);
    EXPECT_EQ(result.TotalPayout(), 0);
    EXPECT_EQ(result.TotalLinePayout(), 0);
    EXPECT_EQ(result.TotalMiniGamePayout(), 0);
    // No list at all, which CalculatePayout treats differently from an empty one.
    EXPECT_FALSE(result.MiniGameResults().has_value());
    EXPECT_EQ(result.Matrix(), nullptr);
    EXPECT_EQ(result.LineWins(), nullptr);
    EXPECT_FALSE(result.TrustC());
    EXPECT_EQ(result.FreeCount(), 0);
}

// A record that served a spin with bonus results, free spins and payouts comes back as new, but
// still reading the arrays it was given.
TEST(SpinResult, ResetRecordIsNewButKeepsItsArrays) {
    const auto matrix = std::make_shared<SymbolMatrix>(3, 5);
    const auto wins = std::make_shared<LineWinArray>(LineWinArray{CorvaneCodes::PackLineWin(20, 2, 3)});
    SpinResult used(3, 2, 1);
    used.Matrix(matrix);
    used.LineWins(wins);
    used.addMiniResult(Mini(MiniGameResultType::FREEPLAY, 0, 4));
    used.addMiniResult(Mini(MiniGameResultType::DELAYTOKENTRUSTC, 9));
    used.PayToken(0);
    used.FreeSpin(true);
    used.FreeSpinRemaining(6);
    used.PresentSpinRemaining(2);
    used.Scatter(3);
    used.Bonus(4);
    used.BonusPayout(7);
    // Calculating fills the totals, the free count and the trust flag, so Reset has derived values
    // to clear as well as the ones set by hand.
    used.CalculatePayout();
    ASSERT_EQ(used.FreeCount(), 4);

    used.Reset(4, 5, 10);
    SpinResult fresh(4, 5, 10);
    // Reset keeps the arrays, so the new record needs the same ones for a like-for-like
    // comparison.
    fresh.Matrix(matrix);
    fresh.LineWins(wins);
    EXPECT_EQ(used.Matrix(), matrix);
    EXPECT_EQ(used.LineWins(), wins);
    // Flattens a record into numbers, so one comparison covers them all and a failure prints both
    // lists. A field added to SpinResult is checked only once it is listed here too.
    const auto fields = [](const SpinResult& r) {
        return std::vector<std::int64_t>{r.SpinNumber(),
                                         r.BetUnit(),
                                         r.BetLines(),
                                         r.AmoutToken(),
                                         r.PayToken(),
                                         r.FreeSpin(),
                                         r.TrustC(),
                                         r.FreeCount(),
                                         r.FreeSpinRemaining(),
                                         r.PresentSpinRemaining(),
                                         r.Scatter(),
                                         r.Bonus(),
                                         r.BonusPayout(),
                                         r.TotalLine(),
                                         r.TotalLinePayout(),
                                         r.TotalPayout(),
                                         r.TotalMiniGamePayout(),
                                         r.MiniGameResults().has_value()};
    };
    EXPECT_EQ(fields(used), fields(fresh));
}

// 2147483647 x 25 doesn't fit in 32 bits; the stake stops at the largest value, since a negative
// one would turn a charge into a gain.
TEST(SpinResult, HugeBetSaturatesInsteadOfTurningNegative) {
    const SpinResult result(1, std::numeric_limits<std::int32_t>::max(), 25);
    EXPECT_EQ(result.PayToken(), std::numeric_limits<std::int32_t>::max());
}

TEST(SpinResult, LineTotalsAndRepeatedCalculation) {
    SpinResult result(1, 10, 3);
    result.LineWins(std::make_shared<LineWinArray>(
        LineWinArray{0, CorvaneCodes::PackLineWin(20, 2, 3), CorvaneCodes::PackLineWin(5, 0, 3)}));
    // 0 + 20 + 5 = 25 lines' worth of pay, before the bet unit of 10 is applied.
    EXPECT_EQ(result.TryGetTotalLines(), 25);

    result.CalculatePayout();
    EXPECT_EQ(result.TotalLine(), 25);
    EXPECT_EQ(result.TotalLinePayout(), 250);
    EXPECT_EQ(result.TotalPayout(), 250);

    // TotalPayout is not cleared: a second call adds the lines again.
    result.CalculatePayout();
    // These two are worked out anew on each call and stay put, unlike the overall total.
    EXPECT_EQ(result.TotalLine(), 25);
    EXPECT_EQ(result.TotalLinePayout(), 250);
    EXPECT_EQ(result.TotalPayout(), 500);
}

// An engine's bound on its line wins skips only entries it knows are 0, and a reset record reads
// all of its line wins again.
TEST(SpinResult, LineWinsEndBoundsTheTotalUntilReset) {
    SpinResult result(1, 1, 3);
    result.LineWins(std::make_shared<LineWinArray>(
        LineWinArray{CorvaneCodes::PackLineWin(20, 2, 3), 0, CorvaneCodes::PackLineWin(5, 0, 3)}));
    // Only the first entry is read. The 5 in the third lies past the bound and drops out, which
    // shows that the caller must not set a bound below a real win.
    result.LineWinsEnd(1);
    result.CalculatePayout();
    EXPECT_EQ(result.TotalLine(), 20);

    // Reset lifts the bound, so the total is 20 + 5 again; a bound left over from an earlier spin
    // would hide wins.
    result.Reset(2, 1, 3);
    result.CalculatePayout();
    EXPECT_EQ(result.TotalLine(), 25);

    // A bound past the array or below 0 reads what is there and nothing else.
    for (const std::int32_t end : {100, -1}) {
        result.Reset(3, 1, 3);
        result.LineWinsEnd(end);
        result.CalculatePayout();
        EXPECT_EQ(result.TotalLine(), end > 0 ? 25 : 0) << end;
    }
}

// 5000 x 1,000,000 is more than twice the largest 32-bit value, so the product has to be computed
// in 64 bits and not just stored there.
TEST(SpinResult, LinePayoutDoesNotWrapAt32Bits) {
    SpinResult result(1, 1'000'000, 1);
    result.LineWins(std::make_shared<LineWinArray>(LineWinArray{CorvaneCodes::PackLineWin(5000, 8, 5)}));
    result.CalculatePayout();
    EXPECT_EQ(result.TotalLinePayout(), 5'000'000'000LL);
}

// Without a list, a bonus total set from outside is neither recounted nor added to the overall
// payout.
TEST(SpinResult, WithoutBonusResultsTheReplyTotalsStay) {
    SpinResult result(0, 10, 1);
    result.TotalMiniGamePayout(1234);
    result.CalculatePayout();
    EXPECT_EQ(result.TotalMiniGamePayout(), 1234);
    EXPECT_EQ(result.TotalPayout(), 0);

    // An empty list is a list: the bonus total is recounted from it.
    result.MiniGameResults(MiniGameResultList{});
    result.CalculatePayout();
    EXPECT_EQ(result.TotalMiniGamePayout(), 0);
}

// Every kind carries the same 300 chips and 10 free spins. Three kinds pay the chips, two award
// the spins, the trusted kind only raises its flag and the rest do nothing. The chips are not
// multiplied by the bet unit of 10.
TEST(SpinResult, BonusKindsAndWhatTheyPay) {
    struct Case {
        MiniGameResultType type;
        std::int64_t miniPayout;
        std::int64_t totalPayout;
        std::int32_t freeCount;
        bool trust;
    };
    const Case cases[] = {
        {MiniGameResultType::TOKEN, 300, 300, 0, false},
        {MiniGameResultType::DELAYTOKEN, 300, 300, 0, false},
        {MiniGameResultType::BONUS, 300, 300, 0, false},
        {MiniGameResultType::FREEPLAY, 0, 0, 10, false},
        {MiniGameResultType::DELAYFREEPLAY, 0, 0, 10, false},
        {MiniGameResultType::DELAYTOKENTRUSTC, 0, 0, 0, true},
        {MiniGameResultType::STAR, 0, 0, 0, false},
        {MiniGameResultType::PRIZEPOT, 0, 0, 0, false},
        {MiniGameResultType::PRIOR_PRIZEPOT, 0, 0, 0, false},
        {MiniGameResultType::FREEMANUALPLAY, 0, 0, 0, false},
        {MiniGameResultType::NEWMINIGAME, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MiniGameResultTypeName(c.type)));
        SpinResult result(1, 10, 1);
        result.addMiniResult(Mini(c.type, 300, 10));
        result.CalculatePayout();
        EXPECT_EQ(result.TotalMiniGamePayout(), c.miniPayout);
        EXPECT_EQ(result.TotalPayout(), c.totalPayout);
        EXPECT_EQ(result.FreeCount(), c.freeCount);
        EXPECT_EQ(result.TrustC(), c.trust);
    }
}

// One calculation handles both kinds, and neither replaces what the other contributed.
TEST(SpinResult, TokenAndFreePlayTogether) {
    SpinResult result(1, 10, 1);
    result.addMiniResult(Mini(MiniGameResultType::TOKEN, 300));
    result.addMiniResult(Mini(MiniGameResultType::FREEPLAY, 0, 10));
    result.CalculatePayout();
    EXPECT_EQ(result.TotalMiniGamePayout(), 300);
    EXPECT_EQ(result.TotalPayout(), 300);
    EXPECT_EQ(result.FreeCount(), 10);
}

// The first call creates the list and later ones append. The comparisons are between pointers, so
// the list holds the very objects passed in, not copies.
TEST(SpinResult, AddMiniResultKeepsCallOrder) {
    SpinResult result(1, 1, 1);
    const auto a = Mini(MiniGameResultType::STAR, 1);
    const auto b = Mini(MiniGameResultType::STAR, 2);
    const auto c = Mini(MiniGameResultType::STAR, 3);
    result.addMiniResult(a);
    ASSERT_TRUE(result.MiniGameResults().has_value());
    EXPECT_EQ(result.MiniGameResults()->size(), 1u);
    result.addMiniResult(b);
    result.addMiniResult(c);
    ASSERT_EQ(result.MiniGameResults()->size(), 3u);
    EXPECT_EQ((*result.MiniGameResults())[0], a);
    EXPECT_EQ((*result.MiniGameResults())[1], b);
    EXPECT_EQ((*result.MiniGameResults())[2], c);
}

}  // namespace
}  // namespace Zeph::Data
