/*
 * Checks line play from weighted reels to packed wins, and at the end the pick list that is built
 * in a similar way. Create validates reels, lines and pay table and expands each reel into a
 * strip; GenerateMatrix draws one stop per reel, Evaluate pays the bet lines of a matrix, and spin
 * does both. The draw tests predict the stops by seeding the shared random generator, so seeding
 * and drawing must keep their order. The evaluation tests fill the matrix by hand. Two randomized
 * tests compare the results with EvaluateReference, the plain form of the rules.
 */
#include <gtest/gtest.h>

#include <array>

#include "slotmath/engine/LinePlayFixture.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/SymbolCode.h"

namespace Zeph::Data {
namespace {

using Fixture::Items;

TEST(CorvaneSlotLinePlay, StripsExpandByTheGreatestCommonFactor) {
    struct Case {
        const char* name;
        Items items;
        std::vector<std::int16_t> strip;
    };
    // Weights are divided by their greatest common factor: 30, 20 and 10 give 3, 2 and 1 entries.
    // Weight 0 adds no entry and does not disturb the factor. Code 0 is left out together with its
    // weight: 5 and 5 give one entry each, whereas counting the 9 would make the factor 1 and give
    // five each.
    const Case cases[] = {
        {"common factor 10", {{5, 30}, {7, 20}, {9, 10}}, {5, 5, 5, 7, 7, 9}},
        {"first weight 0", {{1, 0}, {2, 4}, {3, 6}}, {2, 2, 3, 3, 3}},
        {"coprime weights", {{4, 2}, {6, 3}}, {4, 4, 6, 6, 6}},
        {"padding codes skipped", {{0, 9}, {8, 5}, {0, 0}, {12, 5}}, {8, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto play = Fixture::Play(Fixture::SameReels(c.items), {{1, 1, 1, 1, 1}});
        for (const auto& strip : play->Reels())
            EXPECT_EQ(strip, c.strip);
    }
}

// Each case breaks one input and leaves the others valid. Create must return null and name the
// fault in its error text.
TEST(CorvaneSlotLinePlay, RefusesWhatItCannotPlay) {
    const Items good{{1, 1}, {2, 1}};
    struct Case {
        const char* name;
        std::vector<Items> reels;
        std::vector<std::vector<std::int32_t>> lines;
        Array2<std::int32_t> payTable;
        std::string error;
    };
    // Copies the good reels and replaces one, so the message must point to exactly that index.
    auto withReel = [&](std::int32_t reel, Items items) {
        auto reels = Fixture::SameReels(good);
        reels[reel] = std::move(items);
        return reels;
    };
    std::vector<std::vector<std::int32_t>> shortTable(8, std::vector<std::int32_t>(5, 1));
    std::vector<std::vector<std::int32_t>> narrowTable(9, std::vector<std::int32_t>(4, 1));
    // Indexes in brackets start at 0, while "on reel" counts from 1: row 3 at entry 2 is reported
    // on reel 3. The weights 32767 and 1 have no common factor, so that strip would need 32768
    // entries. The pay table must have 9 rows and 5 columns.
    const Case cases[] = {
        {"all weights 0",
         withReel(2, {{1, 0}, {2, 0}}),
         {{1, 1, 1, 1, 1}},
         Fixture::TellingPayTable(),
         "reels[2] has no item with a positive weight"},
        {"only padding",
         withReel(0, {{0, 5}}),
         {{1, 1, 1, 1, 1}},
         Fixture::TellingPayTable(),
         "reels[0] has no item with a positive weight"},
        {"negative weight",
         withReel(1, {{1, 4}, {2, -2}}),
         {{1, 1, 1, 1, 1}},
         Fixture::TellingPayTable(),
         "reels[1] item 1 has a negative weight"},
        {"strip too long",
         withReel(4, {{1, 32767}, {2, 1}}),
         {{1, 1, 1, 1, 1}},
         Fixture::TellingPayTable(),
         "reels[4] expands to 32768 entries"},
        {"four reels",
         std::vector<Items>(4, good),
         {{1, 1, 1, 1, 1}},
         Fixture::TellingPayTable(),
         "reels has 4 reels"},
        {"row below the matrix",
         Fixture::SameReels(good),
         {{1, 1, 1, 1, 1}, {0, 1, 3, 1, 0}},
         Fixture::TellingPayTable(),
         "payLines[1] row 3 on reel 3 is outside a matrix of 3 rows"},
        {"negative row",
         Fixture::SameReels(good),
         {{1, 1, 1, 1, -1}},
         Fixture::TellingPayTable(),
         "payLines[0] row -1 on reel 5"},
        {"short line",
         Fixture::SameReels(good),
         {{1, 1, 1, 1}},
         Fixture::TellingPayTable(),
         "payLines rows have fewer than 5 entries"},
        {"no lines", Fixture::SameReels(good), {}, Fixture::TellingPayTable(), "payLines is empty"},
        {"pay table of 8 rows",
         Fixture::SameReels(good),
         {{1, 1, 1, 1, 1}},
         Fixture::Grid(shortTable),
         "payTable is 8 x 5"},
        {"pay table of 4 columns",
         Fixture::SameReels(good),
         {{1, 1, 1, 1, 1}},
         Fixture::Grid(narrowTable),
         "payTable is 9 x 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto play = CorvaneSlotLinePlay::Create(Fixture::ReelsArray(c.reels), c.payTable,
                                                      Fixture::Grid(c.lines), true, false, 3, 3, &error);
        EXPECT_EQ(play, nullptr);
        // The expected text is a part of the message, so wording around it may differ.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(CorvaneSlotLinePlay, LongestStripStillBuilds) {
    // One entry below the length refused above. The second item keeps the common factor at 1; a
    // single item of weight 32766 would shrink to one entry.
    const auto play = Fixture::Play(Fixture::SameReels({{1, 32766}, {2, 1}}), {{1, 1, 1, 1, 1}});
    EXPECT_EQ(play->Reels()[0].size(), 32767u);
}

// The stops the next draw will take, by replaying the generator from the same seed.
std::vector<std::uint32_t> NextStops(std::uint64_t seed, std::uint32_t length) {
    Random::SetSeed(seed);
    std::vector<std::uint32_t> stops;
    // One draw per reel, from left to right, with the strip length as the bound. This must match
    // the way GenerateMatrix uses the generator, or the predicted stops are wrong.
    for (int r = 0; r < 5; ++r)
        stops.push_back(Random::Below(length));
    // Seeded again because the draws above used the generator up to here. The caller's next draw
    // then takes the predicted stops.
    Random::SetSeed(seed);
    return stops;
}

// Tries seeds upwards until the first reel stops where wanted. The stop must be below length, or
// the search would not end.
std::uint64_t SeedWithFirstStop(std::uint32_t stop, std::uint32_t length) {
    for (std::uint64_t seed = 1;; ++seed) {
        if (NextStops(seed, length)[0] == stop) return seed;
    }
}

TEST(CorvaneSlotLinePlay, DrawShowsTheEntryAboveTheStopFirst) {
    const Items strip{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    struct Case {
        std::int32_t rows;
        std::uint32_t stop;
        std::vector<std::int16_t> column;
    };
    // Row k shows strip entry (stop + length - 1 + k) % length. With stop 0 on five entries that
    // is index 4, 0, 1, hence the codes 5, 1, 2. Stop 4 starts at index 3 and wraps round to the
    // first entry.
    const Case cases[] = {
        {3, 0, {5, 1, 2}},
        {3, 4, {4, 5, 1}},
        {4, 3, {3, 4, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, stop " << c.stop);
        const auto play = Fixture::Play(Fixture::SameReels(strip), {{0, 0, 0, 0, 0}}, false, c.rows);
        const std::uint64_t seed = SeedWithFirstStop(c.stop, 5);
        // Besides giving the stops of the other reels, this call leaves the generator seeded for
        // the draw that follows.
        const auto stops = NextStops(seed, 5);
        SymbolMatrix matrix(c.rows, 5);
        play->GenerateMatrix(1, matrix);
        for (std::int32_t k = 0; k < c.rows; ++k)
            EXPECT_EQ(matrix(k, 0), c.column[k]) << "row " << k;
        // Every other reel follows the same rule from its own stop.
        for (std::int32_t r = 1; r < 5; ++r) {
            for (std::int32_t k = 0; k < c.rows; ++k) {
                EXPECT_EQ(matrix(k, r), static_cast<std::int16_t>((stops[r] + 4 + k) % 5 + 1));
            }
        }
    }
}

TEST(CorvaneSlotLinePlay, DrawOfAMatrixOfAnotherShapeChangesNothing) {
    const auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), {{0, 0, 0, 0, 0}});
    // Four rows, one more than the play was built with. The matrix must stay equal to a new one,
    // without even a partial fill.
    SymbolMatrix matrix(4, 5);
    play->GenerateMatrix(1, matrix);
    EXPECT_EQ(matrix, SymbolMatrix(4, 5));
}

// A diamond window: reels of 3, 4, 5, 4 and 3 rows in a 5-row matrix, each filled from the top by
// the usual rule and 0 below; lines may reach the lower rows of the taller reels only.
TEST(CorvaneSlotLinePlay, ShapedReelsFillTheirOwnRowsAndPayOnThem) {
    const std::array<std::int32_t, 5> diamond{3, 4, 5, 4, 3};
    const Items strip{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
    {
        const auto play = Fixture::Play(Fixture::SameReels(strip), {{0, 1, 2, 1, 0}}, false, 5);
        ASSERT_TRUE(play->SetReelRows(diamond));
        const auto stops = NextStops(77, 7);
        SymbolMatrix matrix(5, 5);
        // A value the draw does not produce, so the zeros below the short reels must have been
        // written and are not left over.
        matrix.Fill(-1);
        play->GenerateMatrix(1, matrix);
        for (std::int32_t r = 0; r < 5; ++r)
            for (std::int32_t k = 0; k < 5; ++k)
                EXPECT_EQ(matrix(k, r), k < diamond[r] ? (stops[r] + 6 + k) % 7 + 1 : 0)
                    << "row " << k << ", reel " << r;
    }
    struct Refused {
        std::vector<std::vector<std::int32_t>> lines;
        std::array<std::int32_t, 5> rows;
        const char* error;
    };
    // Both the lines already set and the row counts are checked: a line may not use row 3 on a
    // reel with rows 0 to 2, and a reel may show neither 0 rows nor more than the matrix has.
    const Refused refused[] = {
        {{{3, 3, 3, 3, 3}}, diamond, "payLines[0] row 3 on reel 1 is outside its 3 rows"},
        {{{0, 0, 0, 0, 0}}, {3, 4, 6, 4, 3}, "reel 3 shows 6 rows"},
        {{{0, 0, 0, 0, 0}}, {3, 0, 5, 4, 3}, "reel 2 shows 0 rows"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.error);
        const auto play = Fixture::Play(Fixture::SameReels(strip), c.lines, false, 5);
        std::string error;
        EXPECT_FALSE(play->SetReelRows(c.rows, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A refused shape leaves the previous one in force, here the full five rows on each reel.
        EXPECT_EQ(play->ReelRows(), (std::array<std::int32_t, 5>{5, 5, 5, 5, 5}));
    }
    // One symbol everywhere: the bottom cells of the diamond pay like any other, the empty cells
    // below the short reels never count.
    const auto play =
        Fixture::Play(Fixture::SameReels({{4, 1}, {10, 0}}), {{2, 3, 4, 3, 2}, {0, 0, 0, 0, 0}}, false, 5);
    ASSERT_TRUE(play->SetReelRows(diamond));
    SymbolMatrix matrix(5, 5);
    LineWinArray wins(2, 0);
    std::int32_t scatters = 0, bonuses = 0, bonusLine = 0;
    play->spin(2, matrix, wins, scatters, bonuses, bonusLine);
    EXPECT_EQ(matrix(4, 2), 4);
    EXPECT_EQ(matrix(4, 0), 0);
    EXPECT_EQ(matrix(3, 1), 4);
    // Symbol 4 pays from row index 3, where five in a row give (3 + 1) * 100 + 5 = 405. The line
    // along the bottom of the diamond and the one along the top must pay the same.
    const std::int64_t five = CorvaneCodes::PackLineWin(405, 3, 5);
    EXPECT_EQ(wins, (LineWinArray{five, five}));
    // Lines set afterwards keep to each reel's rows too.
    play->ResetPayLine(Fixture::Grid({{0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}, {0, 3, 4, 3, 0}}), 3);
    EXPECT_EQ(play->PayLines(), (std::vector<std::vector<std::int32_t>>{{0, 0, 0, 0, 0}, {0, 3, 4, 3, 0}}));
}

// Evaluates one line across the middle row of a matrix whose other rows hold a plain symbol.
std::int64_t EvaluateLine(const std::vector<std::int16_t>& codes) {
    // The reels do not matter here, since the matrix is filled by hand and nothing is drawn.
    const auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), {{1, 1, 1, 1, 1}});
    SymbolMatrix matrix(3, 5);
    matrix.Fill(7);
    for (std::int32_t c = 0; c < 5; ++c)
        matrix(1, c) = codes[c];
    // Starts at -1 so that a line without a win must be set to 0 by Evaluate.
    LineWinArray wins(1, -1);
    std::int32_t scatters = 0, bonuses = 0, bonusLine = 0;
    play->Evaluate(1, matrix, wins, scatters, bonuses, bonusLine);
    return wins[0];
}

TEST(CorvaneSlotLinePlay, LineEvaluation) {
    using SymbolCode::Make;
    const std::int16_t W = SymbolCode::WILD;
    const std::int16_t W2 = Make(SymbolCode::WILD, 2);
    const std::int16_t W3 = Make(SymbolCode::WILD, 3);
    struct Case {
        const char* name;
        std::vector<std::int16_t> codes;
        std::int32_t multiple;  // 0: no win
        std::int32_t row;
        std::int32_t count;
    };
    // Pay table entry for row r and count c is (r + 1) * 100 + c.
    const Case cases[] = {
        {"wild inside a run", {3, 3, W, 3, 7}, 304, 2, 4},
        {"leading wild sets the symbol and its multiplier", {W2, 4, 4, 1, 1}, 2 * 403, 3, 3},
        {"paying symbol's own multiplier byte does not count", {Make(4, 2), 4, 4, 4, 4}, 401, 3, 1},
        {"multiplied symbol matches only itself", {Make(1, 2), Make(1, 2), Make(1, 2), 1, 1}, 103, 0, 3},
        {"wild multipliers multiply", {3, W3, W2, 3, 3}, 6 * 305, 2, 5},
        {"five wilds pay the jackpot row", {W, W2, W, W, W}, 2 * 905, 8, 5},
        {"four wilds then a symbol pay as five of it", {W, W, W, W, 5}, 505, 4, 5},
        {"four wilds then the jackpot pay nothing", {W, W, W, W, 9}, 0, 0, 0},
        {"three jackpots", {9, 9, 9, 1, 1}, 903, 8, 3},
        {"two jackpots", {9, 9, 1, 1, 1}, 0, 0, 0},
        {"jackpot is not substituted by a wild", {9, 9, W, 9, 9}, 0, 0, 0},
        {"five of a kind", {8, 8, 8, 8, 8}, 805, 7, 5},
        {"broken at the second reel", {2, 3, 2, 2, 2}, 201, 1, 1},
        {"scatters are not a line", {10, 10, 10, 10, 10}, 0, 0, 0},
        {"bonus symbols are not a line", {11, 11, 11, 11, 11}, 0, 0, 0},
        {"wild then scatter", {W, 10, 10, 10, 10}, 0, 0, 0},
        {"display variants pay nothing", {13, 13, 13, 13, 13}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t win = EvaluateLine(c.codes);
        if (c.multiple == 0) {
            EXPECT_EQ(win, 0);
            continue;
        }
        EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(win), c.multiple);
        EXPECT_EQ(CorvaneCodes::CORVANE_LINE_POS_X(win), c.row);
        // The packed win stores the count less one, so five in a row reads as 4.
        EXPECT_EQ(CorvaneCodes::CORVANE_LINE_POS_Y(win), c.count - 1);
    }
}

// Five wilds of 255 multiply to about 1.08e12, and the jackpot's 905 comes on top. The packed
// multiple has to stop at the largest 32-bit value instead of wrapping round.
TEST(CorvaneSlotLinePlay, HugeWildMultiplesSaturate) {
    const std::int16_t W = SymbolCode::Make(SymbolCode::WILD, 255);
    const std::int64_t win = EvaluateLine({W, W, W, W, W});
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(win), std::numeric_limits<std::int32_t>::max());
}

// A fixed matrix with bonus symbols (11) three in a row on top and four at the bottom, and two
// scatters (10) in the middle row. Each run is reached by one line of its own, so the number of
// bet lines decides which runs can count.
struct BonusMatrix {
    // Line 2 runs along the top row, line 7 along the bottom, every other line along the middle.
    std::vector<std::vector<std::int32_t>> lines;
    SymbolMatrix matrix{3, 5};
    BonusMatrix() {
        for (int l = 0; l < 8; ++l) {
            const std::int32_t row = l == 2 ? 0 : (l == 7 ? 2 : 1);
            lines.push_back(std::vector<std::int32_t>(5, row));
        }
        const std::int16_t top[] = {11, 11, 11, 1, 2};
        const std::int16_t middle[] = {1, 10, 3, 10, 5};
        const std::int16_t bottom[] = {11, 11, 11, 11, 3};
        for (int c = 0; c < 5; ++c) {
            matrix(0, c) = top[c];
            matrix(1, c) = middle[c];
            matrix(2, c) = bottom[c];
        }
    }
};

TEST(CorvaneSlotLinePlay, BonusRunsWithAndWithoutThePayLineRule) {
    const BonusMatrix fixture;
    struct Case {
        bool onLine;
        std::int32_t betLines;
        std::int32_t bonuses;
        std::int32_t bonusLine;
    };
    const Case cases[] = {
        {true, 8, 4, 7},   // runs of 3 on line 2 and 4 on line 7
        {true, 7, 3, 2},   // line 7 not bet
        {true, 2, 0, 0},   // neither run bet
        {false, 8, 7, 0},  // every bonus cell of the matrix
        {false, 1, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "on line " << c.onLine << ", " << c.betLines << " lines");
        const auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), fixture.lines, c.onLine);
        LineWinArray wins(8, 0);
        std::int32_t scatters = 0, bonuses = 0, bonusLine = 0;
        play->Evaluate(c.betLines, fixture.matrix, wins, scatters, bonuses, bonusLine);
        // Scatters are counted over the whole matrix, whatever the bet or the rule for bonus
        // symbols.
        EXPECT_EQ(scatters, 2);
        EXPECT_EQ(bonuses, c.bonuses);
        EXPECT_EQ(bonusLine, c.bonusLine);
    }
}

TEST(CorvaneSlotLinePlay, OnlyBetLinesAreEvaluated) {
    // All 25 lines take the same path, so each would win if it were evaluated. Differences in the
    // result can only come from the bet of 10.
    std::vector<std::vector<std::int32_t>> lines(25, std::vector<std::int32_t>(5, 1));
    const auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), lines);
    SymbolMatrix matrix(3, 5);
    matrix.Fill(1);
    // Starting at -1 shows that the entries of lines not bet are reset as well.
    LineWinArray wins(25, -1);
    std::int32_t scatters = 0, bonuses = 0, bonusLine = 0;
    play->Evaluate(10, matrix, wins, scatters, bonuses, bonusLine);
    for (int l = 0; l < 25; ++l) {
        EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(wins[l]), l < 10 ? 105 : 0) << "line " << l;
    }
}

TEST(CorvaneSlotLinePlay, ShuffleKeepsTheStripsContents) {
    Random::SetSeed(42);
    std::vector<std::int16_t> strip;
    // 200 distinct values: comparing the sorted copy with the original reveals any entry lost or
    // doubled by the shuffle.
    for (std::int16_t i = 0; i < 200; ++i)
        strip.push_back(i);
    auto shuffled = strip;
    CorvaneSlotLinePlay::shuffle(shuffled);
    EXPECT_NE(shuffled, strip);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, strip);
}

TEST(CorvaneSlotLinePlay, ResetPayLineDropsLinesItCannotEvaluate) {
    auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), {{1, 1, 1, 1, 1}});
    // The 3 limits how many rows are read, not how many are kept. The second row is dropped for
    // its -1, and the valid fourth row does not take its place. A row with more than five entries
    // is kept whole.
    play->ResetPayLine(
        Fixture::Grid({{0, 0, 0, 0, 0}, {1, -1, -1, 1, 1}, {2, 2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}}), 3);
    EXPECT_EQ(play->ActiveLine(), 2);
    ASSERT_EQ(play->PayLines().size(), 2u);
    EXPECT_EQ(play->PayLines()[1], (std::vector<std::int32_t>{2, 2, 2, 2, 2, 2}));
}

TEST(CorvaneSlotLinePlay, ResetReelConfigTakesEachCodeOnce) {
    auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), {{1, 1, 1, 1, 1}});
    // With true as the second argument the weights 9 and 2 are ignored and each code appears once.
    // Code 0 is left out as usual.
    EXPECT_TRUE(
        play->ResetReelConfig(Fixture::ReelsArray(Fixture::SameReels({{3, 9}, {0, 1}, {4, 2}})), true));
    EXPECT_EQ(play->Reels()[0], (std::vector<std::int16_t>{3, 4}));
    // A reel left empty is refused and the strips stay.
    auto empty = Fixture::SameReels({{3, 9}});
    // Nothing but padding remains on the last reel, so it would have no entry to stop on.
    empty[4] = {{0, 1}};
    EXPECT_FALSE(play->ResetReelConfig(Fixture::ReelsArray(empty), true));
    EXPECT_EQ(play->Reels()[4], (std::vector<std::int16_t>{3, 4}));
}

}  // namespace
}  // namespace Zeph::Data

namespace Zeph::Data {
namespace {

// The fast evaluation must agree with the rule as written on every matrix, including the ones it
// hands over (multiplied paying symbols) and bonus runs on lines.
TEST(CorvaneSlotLinePlay, FastEvaluationAgreesWithTheReference) {
    using SymbolCode::Make;
    // Codes listed more than once are drawn more often, so that wilds (12), jackpots (9) and bonus
    // symbols (11) meet on lines frequently enough to test their interplay.
    const std::vector<std::int16_t> plain{1,           2,           3,  4,  5,  6,  7,           8,
                                          9,           9,           10, 11, 11, 12, 12,          12,
                                          Make(12, 2), Make(12, 3), 13, 14, 15, 16, Make(10, 2), 40};
    // Multiplied symbols other than wilds or scatters, which match by exact code and so cannot
    // take the fast path.
    const std::vector<std::int16_t> exact{Make(1, 2), Make(9, 3), Make(11, 2)};
    std::vector<std::vector<std::int32_t>> lines;
    // Nine lines for three rows. The remainder keeps the middle row in range: a = 1 and b = 2 give
    // {1, 2, 0, 2, 1}.
    for (std::int32_t a = 0; a < 3; ++a) {
        for (std::int32_t b = 0; b < 3; ++b)
            lines.push_back({a, b, (a + b) % 3, b, a});
    }
    Random::SetSeed(77);
    for (const bool onLine : {false, true}) {
        SCOPED_TRACE(onLine ? "bonus on lines" : "bonus anywhere");
        const auto play = Fixture::Play(Fixture::SameReels({{1, 1}}), lines, onLine);
        for (int trial = 0; trial < 20000; ++trial) {
            SymbolMatrix matrix(3, 5);
            for (std::int32_t r = 0; r < 3; ++r) {
                for (std::int32_t c = 0; c < 5; ++c) {
                    // Nine out of ten matrices contain no exact code and stay on the fast path. In
                    // each tenth trial a cell gets one with a chance of 1 in 15, about one per
                    // matrix, which exercises the hand-over.
                    const bool rare = trial % 10 == 0 && Random::Below(15) == 0;
                    matrix(r, c) = rare ? exact[Random::Below(3)] : plain[Random::Below(plain.size())];
                }
            }
            LineWinArray fast(lines.size(), 0), reference(lines.size(), 0);
            std::int32_t s1 = 0, b1 = 0, l1 = 0, s2 = 0, b2 = 0, l2 = 0;
            play->Evaluate(static_cast<std::int32_t>(lines.size()), matrix, fast, s1, b1, l1);
            // Same matrix and same bet with separate outputs, so wins, scatter count, bonus count
            // and bonus line can each be compared.
            play->EvaluateReference(static_cast<std::int32_t>(lines.size()), matrix, reference, s2, b2, l2);
            ASSERT_EQ(fast, reference) << "trial " << trial;
            ASSERT_EQ(s1, s2);
            ASSERT_EQ(b1, b2);
            ASSERT_EQ(l1, l2);
        }
    }
}

}  // namespace
}  // namespace Zeph::Data

namespace Zeph::Data {
namespace {

// A spin evaluates exactly the matrix it drew, whether it reads pre-decoded strips or (with a
// multiplied paying symbol on a strip) decodes the matrix again.
TEST(CorvaneSlotLinePlay, SpinEvaluatesTheMatrixItDrew) {
    using SymbolCode::Make;
    const Items plain{{1, 2}, {2, 3}, {3, 3}, {8, 4}, {9, 2}, {10, 1}, {11, 2}, {12, 2}, {Make(12, 3), 1}};
    Items exact = plain;
    // This one extra code on the strips is enough to make the play decode the drawn matrix again.
    exact.push_back({Make(2, 2), 2});
    std::vector<std::vector<std::int32_t>> lines;
    for (std::int32_t a = 0; a < 4; ++a) {
        for (std::int32_t b = 0; b < 4; ++b)
            lines.push_back({a, b, (a + b) % 4, b, a});
    }
    Random::SetSeed(3);
    struct Case {
        const char* name;
        Items items;
        bool onLine;
        std::int32_t rows;
    };
    const Case cases[] = {
        {"plain strips", plain, false, 4},
        {"plain strips, bonus on lines", plain, true, 4},
        {"exact-only code on the strips", exact, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto play = Fixture::Play(Fixture::SameReels(c.items), lines, c.onLine, c.rows);
        // Reused for all trials of a case, so each spin has to overwrite the cells of the one
        // before.
        SymbolMatrix matrix(c.rows, 5);
        for (int trial = 0; trial < 3000; ++trial) {
            LineWinArray drawn(lines.size(), 0), again(lines.size(), 0);
            std::int32_t s1 = 0, b1 = 0, l1 = 0, s2 = 0, b2 = 0, l2 = 0;
            play->spin(static_cast<std::int32_t>(lines.size()), matrix, drawn, s1, b1, l1);
            // spin has left its draw in matrix. Evaluating that by the reference rule would expose
            // any difference between the pre-decoded strips and the symbols shown.
            play->EvaluateReference(static_cast<std::int32_t>(lines.size()), matrix, again, s2, b2, l2);
            ASSERT_EQ(drawn, again) << "trial " << trial;
            ASSERT_EQ(s1, s2);
            ASSERT_EQ(b1, b2);
            ASSERT_EQ(l1, l2);
        }
    }
}

}  // namespace
}  // namespace Zeph::Data

#include "slotmath/engine/CorvaneSlotPickPlay.h"

namespace Zeph::Data {
namespace {

TEST(CorvaneSlotPickPlay, BuildsLikeAStripAndPicksFromIt) {
    // Weights shrink by their common factor 10, as on a strip. Unlike there, a code of 0 ends the
    // list, so the 9 after it is not taken although its weight is positive.
    const CorvaneSlotPickPlay items({{5, 30}, {7, 20}, {0, 0}, {9, 10}});
    EXPECT_EQ(items.Ids(), (std::vector<std::int16_t>{5, 5, 5, 7, 7}));
    // The same input as an array: column 0 holds the code and column 1 the weight. Weights 2, 4
    // and 2 become 1, 2 and 1.
    Array2<std::int16_t> rows(3, 2);
    rows.at(0, 0) = 4;
    rows.at(0, 1) = 2;
    rows.at(1, 0) = 6;
    rows.at(1, 1) = 4;
    rows.at(2, 0) = 8;
    rows.at(2, 1) = 2;
    EXPECT_EQ(CorvaneSlotPickPlay(rows).Ids(), (std::vector<std::int16_t>{4, 6, 6, 8}));
    // A plain list of codes has no weights; it is taken as it stands, with its order and its
    // repeated 3.
    EXPECT_EQ(CorvaneSlotPickPlay(std::vector<std::int32_t>{3, 1, 3}).Ids(),
              (std::vector<std::int16_t>{3, 1, 3}));

    Random::SetSeed(8);
    // A hundred picks must all come from the expanded list, so the 9 cut off above may not appear.
    for (int i = 0; i < 100; ++i) {
        const std::int16_t id = items.pick();
        EXPECT_TRUE(id == 5 || id == 7);
    }
    // Nothing with a positive weight: nothing to pick, and no division by a zero factor.
    EXPECT_EQ(CorvaneSlotPickPlay({{5, 0}, {7, -3}}).pick(), 0);
}

}  // namespace
}  // namespace Zeph::Data
