/*
 * Builds spin results from fixed tables instead of playing a spin. A call makes a new result with
 * the caller's payouts, one line win and a fixed matrix, then picks a mini-game entry from the
 * machine's table by a running counter. The entry is either a star or a bonus, and the matching
 * method stamps its icon on the matrix and attaches a one-item result list. The methods work on
 * the shared current result, so one has to exist before a mini-game can be attached.
 */
#include "devtools/TestSpinResult.h"

#include <utility>

#include "slotmath/result/MiniGameResult.h"

namespace DevTools {

namespace {

using Zeph::Data::MiniGameResultType;
using Zeph::Data::SlotGameName;
using T = MiniGameResultType;

// Line 3 wins 4 bet-per-line units with three of a kind on pay-table row 2.
constexpr std::int64_t kLineThreeWin = 562958543355908;
// The stamped icons land in the first row. A bonus with icon 10 turns it into 1, 10, 10, 10, 5; a
// star with icon 7 turns it into 7, 5, 2, 7, 5.
constexpr std::int16_t kMatrix[9][5] = {{1, 5, 2, 7, 5},  {10, 7, 9, 9, 4}, {5, 5, 5, 5, 5},
                                        {10, 7, 9, 9, 4}, {12, 3, 3, 2, 3}, {10, 7, 9, 9, 4},
                                        {12, 3, 3, 2, 3}, {7, 7, 7, 7, 7},  {12, 3, 3, 2, 3}};

// Default passes no list on, and BonusMinigameTest then fills in 20 and 30. The other two name the
// value sets that TestFactory shuffles.
enum class List { Default, Shuffled20, Shuffled5 };
struct Entry {
    bool star = true;
    std::int32_t resultId = 0;
    MiniGameResultType type = T::STAR;
    std::uint8_t icon = 0;
    std::int32_t payout = 0;    // star results
    List list = List::Default;  // bonus results
};
Entry Star(std::int32_t id, MiniGameResultType type, std::uint8_t icon, std::int32_t payout) {
    return {true, id, type, icon, payout, List::Default};
}
// The payout of 0 is a filler that TestFactory does not read for a bonus; BonusMinigameTest sets
// its own fixed total.
Entry Bonus(std::int32_t id, MiniGameResultType type, std::uint8_t icon, List list) {
    return {false, id, type, icon, 0, list};
}

// A machine's mini-games in the order they are handed out, and how far one call moves the counter.
struct MachineTests {
    std::vector<Entry> entries;
    std::int32_t step = 1;
};

// The order of the entries is the order of play, as the counter is used directly as an index. A
// machine not listed gets an empty table, which means no mini-game.
MachineTests TestsOf(SlotGameName name) {
    switch (name) {
        case SlotGameName::RUZAVEZIRUD:
            return {{Star(154, T::STAR, 7, 3), Star(152, T::DELAYTOKEN, 7, 3),
                     Bonus(153, T::DELAYTOKENTRUSTC, 11, List::Default),
                     Bonus(151, T::FREEPLAY, 10, List::Default)}};
        case SlotGameName::LUCKYVEGAS:
            return {{Star(203, T::TOKEN, 17, 3), Bonus(202, T::DELAYTOKENTRUSTC, 10, List::Shuffled20)}};
        case SlotGameName::PIRATE:
            return {{Star(304, T::TOKEN, 7, 88888), Bonus(303, T::PRIZEPOT, 11, List::Default),
                     Bonus(301, T::FREEPLAY, 10, List::Default),
                     Bonus(302, T::DELAYTOKEN, 11, List::Shuffled5)}};
        case SlotGameName::CANDYMAGIC:
            return {{Star(103, T::STAR, 11, 3), Bonus(102, T::DELAYTOKEN, 10, List::Default),
                     Bonus(101, T::FREEPLAY, 10, List::Default)}};
        case SlotGameName::FORESTADVENTURE:
            return {{Bonus(402, T::DELAYTOKEN, 11, List::Shuffled20)}};
        case SlotGameName::CLASSIC7:
            return {{Bonus(451, T::TOKEN, 11, List::Shuffled20)}};
        case SlotGameName::ZERIREV:
            return {{Star(505, T::PRIOR_PRIZEPOT, 19, 3), Star(504, T::STAR, 18, 3),
                     Star(502, T::PRIZEPOT, 7, 3), Star(503, T::TOKEN, 7, 3),
                     Bonus(501, T::FREEPLAY, 10, List::Default)}};
        case SlotGameName::MYTHSOFGREECE:
            return {{Bonus(552, T::DELAYTOKEN, 11, List::Shuffled20),
                     Bonus(551, T::FREEPLAY, 10, List::Default)}};
        // From an even counter the step reaches entries 0 and 2, ids 603 and 606. The entries 604
        // and 601 come up only from an odd counter.
        case SlotGameName::WITCH:
            // The Witch test moves the shared counter on by two.
            return {{Bonus(603, T::TOKEN, 11, List::Shuffled20), Star(604, T::PRIZEPOT, 11, 3),
                     Star(606, T::PRIOR_PRIZEPOT, 7, 3), Bonus(601, T::DELAYFREEPLAY, 10, List::Default)},
                    2};
        default:
            return {};
    }
}

}  // namespace

// The returned pointer and the stored one share a single object, so a later direct call of
// TestFactory also changes the result the caller already holds. The next call here starts a new
// object and leaves the old one alone.
std::shared_ptr<Zeph::Data::SpinResult> TestSpinResults::GetSpinResultForTest(
    SlotGameName slotName, std::int32_t bonusPayout, std::int32_t payToken, std::int32_t presentSpinRemaining,
    std::int64_t totalLinePayout, std::int64_t totalMiniGamePayout, bool isFreeSpin,
    std::int32_t freeSpinRemaining) {
    _result = std::make_shared<Zeph::Data::SpinResult>(0, 5, 10);
    _result->BonusPayout(bonusPayout);
    _result->FreeSpinRemaining(freeSpinRemaining);
    _result->FreeSpin(isFreeSpin);
    _result->PayToken(payToken);
    _result->PresentSpinRemaining(presentSpinRemaining);
    _result->TotalLinePayout(totalLinePayout);
    _result->TotalMiniGamePayout(totalMiniGamePayout);
    // Only the caller's two sums count: 200 and 50 give 250. The payout of the mini-game attached
    // further down is not added.
    _result->TotalPayout(totalLinePayout + totalMiniGamePayout);
    auto wins = std::make_shared<Zeph::Data::LineWinArray>(25, 0);
    (*wins)[2] = kLineThreeWin;
    _result->LineWins(std::move(wins));
    // A new matrix for each result keeps the icons stamped on an earlier one from showing up
    // again.
    auto matrix = std::make_shared<Zeph::Data::SymbolMatrix>(9, 5);
    for (std::int32_t r = 0; r < 9; ++r)
        for (std::int32_t c = 0; c < 5; ++c)
            (*matrix)(r, c) = kMatrix[r][c];
    _result->Matrix(std::move(matrix));
    // Has to come last, because it writes the icon into the matrix set just above.
    TestFactory(slotName);
    return _result;
}

// The counter is shared by the machines. After two calls for PIRATE it stands at 2, so a following
// CANDYMAGIC call gets that machine's third entry, id 101. With no entries or no current result
// the counter stays where it is.
void TestSpinResults::TestFactory(SlotGameName slotName) {
    const MachineTests tests = TestsOf(slotName);
    if (tests.entries.empty() || !_result) return;
    const std::int32_t turn = _miniGameIndex;
    // Moved before the range test, so it keeps growing after the list is used up. PIRATE at 3 gets
    // id 302; at 4 it gets nothing and the counter still goes to 5.
    _miniGameIndex += tests.step;
    // The lower bound matters because SetMiniGameIndex takes negative values too.
    if (turn < 0 || turn >= static_cast<std::int32_t>(tests.entries.size())) return;
    const Entry& e = tests.entries[static_cast<std::size_t>(turn)];
    if (e.star) {
        StarMinigameTest(e.resultId, e.type, e.icon, e.payout);
        return;
    }
    std::optional<std::vector<std::int32_t>> list;
    if (e.list == List::Shuffled20) {
        std::vector<std::int32_t> values{1,  2,  3,  4,  5,   6,   7,   8,   9,   10,
                                         20, 30, 50, 75, 100, 200, 300, 500, 750, 1000};
        list = InitResultListData(values);
    } else if (e.list == List::Shuffled5) {
        std::vector<std::int32_t> values{100, 200, 300, 500, 750};
        list = InitResultListData(values);
    }
    BonusMinigameTest("", e.resultId, e.type, e.icon, std::move(list));
}

void TestSpinResults::BonusMinigameTest(const std::string& name, std::int32_t resultId,
                                        MiniGameResultType type, std::uint8_t iconIndex,
                                        std::optional<std::vector<std::int32_t>> listData) {
    if (!_result) return;
    // Only an absent list is replaced; an empty one passed in stays empty.
    std::vector<std::int32_t> list = listData ? std::move(*listData) : std::vector<std::int32_t>{20, 30};
    auto mini = std::make_shared<Zeph::Data::MiniGameResult>();
    mini->BonusPayout(100);
    mini->Multiplier(50);
    mini->LineNum(0);
    mini->Name(name);
    mini->ResultId(resultId);
    mini->ResultType(type);
    // Writes through the matrix the result shares with its holders. Columns 1 to 3 of the first
    // row take the icon and the outer two keep their symbols.
    if (const auto& m = _result->Matrix())
        for (std::int32_t c = 1; c <= 3; ++c)
            (*m)(0, c) = iconIndex;
    mini->TotalPayout(800);
    mini->ListData(std::move(list));
    _result->MiniGameResults(Zeph::Data::MiniGameResultList{std::move(mini)});
}

// Unlike a bonus, a star takes its total payout from the caller, sets no name or list data, and
// marks just the top left cell. It does nothing without a current result.
void TestSpinResults::StarMinigameTest(std::int32_t resultId, MiniGameResultType type, std::uint8_t iconIndex,
                                       std::int32_t totalPayout) {
    if (!_result) return;
    auto mini = std::make_shared<Zeph::Data::MiniGameResult>();
    mini->BonusPayout(1);
    mini->LineNum(0);
    mini->Multiplier(2);
    mini->ResultId(resultId);
    mini->ResultType(type);
    mini->TotalPayout(totalPayout);
    if (const auto& m = _result->Matrix()) (*m)(0, 0) = iconIndex;
    _result->MiniGameResults(Zeph::Data::MiniGameResultList{std::move(mini)});
}

std::vector<std::int32_t> TestSpinResults::InitResultListData(std::vector<std::int32_t>& values) {
    reshuffle(values);
    return values;
}

// Each position swaps with one chosen from itself onward, so settled positions are not touched
// again. Range must leave its upper bound out, as n is past the end: with five values, i = 0 draws
// from 0 to 4 and i = 4 can only draw itself. That last draw still uses up a random number. An
// empty list draws none.
void TestSpinResults::reshuffle(std::vector<std::int32_t>& values) {
    const auto n = static_cast<std::int32_t>(values.size());
    for (std::int32_t i = 0; i < n; ++i)
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(_random.Range(i, n))]);
}

}  // namespace DevTools
