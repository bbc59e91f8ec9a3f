/*
 * Checks ExactLineReturn, which computes the expected payout and win probability of one line from
 * weighted reels and a pay table. Machines with a single possible outcome fix the rules by
 * hand-computed values; a mixed machine is then compared with LineValue, a plain evaluator run
 * over all strip combinations. A cell code holds the symbol in its low byte and a multiplier in
 * the next one.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "slotmath/config/LineReturn.h"

namespace {

using namespace Zeph::Data;

IntListList Table(int32_t base) {
    // Row r pays base * (r + 1) for 3, twice that for 4 and four times for 5; row 8 is the jackpot row.
    IntListList t;
    // Row r belongs to symbol r + 1 and column k - 1 to a run of k. With base 10, symbol 3 pays
    // 30, 60 and 120, and row 8 pays 90, 180 and 360.
    for (int32_t r = 0; r < 9; ++r)
        t.push_back({0, 0, base * (r + 1), 2 * base * (r + 1), 4 * base * (r + 1)});
    return t;
}

// With one entry per reel there is a single combination, so the expected multiple is simply that
// line's payout.
IntListList Only(int32_t code) {
    return {{code, 1}};
}

TEST(ExactLineReturn, SingleOutcomeMachines) {
    const auto pay = Table(10);
    struct Case {
        const char* name;
        IntListListList reels;
        double expected;
    };
    // 524 is 2 * 256 + 12, a wild with multiplier 2, and 516 is 2 * 256 + 4, symbol 4 with
    // multiplier 2.
    const Case cases[] = {
        {"five 3s", {Only(3), Only(3), Only(3), Only(3), Only(3)}, 4 * 30.0},
        {"wild x2 first, then 4s", {Only(524), Only(4), Only(4), Only(4), Only(4)}, 2 * 4 * 40.0},
        {"wild inside a run", {Only(3), Only(3), Only(12), Only(3), Only(7)}, 2 * 30.0},
        {"multiplier on a paying symbol breaks the run",
         {Only(516), Only(4), Only(4), Only(4), Only(4)},
         0.0},
        {"five wilds multiply", {Only(12), Only(524), Only(12), Only(12), Only(12)}, 2 * 4 * 90.0},
        {"four wilds then a 5", {Only(12), Only(12), Only(12), Only(12), Only(5)}, 4 * 50.0},
        {"four wilds then a jackpot", {Only(12), Only(12), Only(12), Only(12), Only(9)}, 0.0},
        {"three jackpots", {Only(9), Only(9), Only(9), Only(1), Only(1)}, 90.0},
        {"two jackpots", {Only(9), Only(9), Only(1), Only(1), Only(1)}, 0.0},
        {"scatters never pay", {Only(10), Only(10), Only(10), Only(10), Only(10)}, 0.0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto f = ExactLineReturn(tc.reels, pay);
        EXPECT_DOUBLE_EQ(f.expectedMultiple, tc.expected);
        EXPECT_DOUBLE_EQ(f.winProbability, tc.expected > 0 ? 1.0 : 0.0);
    }
}

// The reference: every combination of strip entries, each line evaluated cell by cell.
int64_t LineValue(const int32_t (&cells)[5], const IntListList& pay) {
    const auto id = [](int32_t c) { return c & 255; };
    // A multiplier byte of 0 counts as 1, so a plain code such as 12 leaves the product unchanged.
    const auto mul = [](int32_t c) { return ((c >> 8) & 255) ? ((c >> 8) & 255) : 1; };
    int32_t s = cells[0];
    // Only wilds feed the multiplier; that of a paying symbol is ignored.
    int64_t m = id(s) == 12 ? mul(s) : 1;
    int k = 1;
    for (; k < 5; ++k) {
        const int32_t c = cells[k];
        // While the run is all wilds, the first symbol from 1 to 8 takes it over and keeps the
        // product so far. Anything else, a jackpot included, ends the run.
        if (id(s) == 12) {
            if (id(c) == 12)
                m *= mul(c);
            else if (id(c) >= 1 && id(c) <= 8)
                s = c;
            else
                break;
        } else if (id(s) >= 1 && id(s) <= 8) {
            // Whole codes are compared, so 516 does not continue with 4 although both have symbol
            // 4.
            if (c == s) continue;
            if (id(c) == 12)
                m *= mul(c);
            else
                break;
        } else if (c != s) {
            break;
        }
    }
    if (id(s) >= 1 && id(s) <= 8) return m * pay[id(s) - 1][k - 1];
    // Jackpot symbols take no wilds and need a run of at least 3.
    if (id(s) == 9 && k >= 3) return m * pay[8][k - 1];
    // Wilds alone pay only as a full five, from the jackpot row; four wilds and then a 9 give 0.
    if (id(s) == 12 && k == 5) return m * pay[8][4];
    return 0;
}

TEST(ExactLineReturn, AgreesWithFullEnumeration) {
    // Weights with a common factor, wilds with multipliers, jackpots and dead symbols on every reel.
    const IntListListList reels = {
        {{1, 2}, {2, 4}, {12, 2}, {9, 2}, {0, 0}},  {{1, 3}, {3, 3}, {524, 3}, {10, 3}},
        {{2, 1}, {1, 1}, {12, 1}, {9, 1}, {11, 1}}, {{3, 2}, {1, 2}, {780, 2}, {9, 2}},
        {{1, 1}, {2, 1}, {3, 1}, {12, 1}, {9, 1}},
    };
    IntListList pay = Table(5);
    pay[0][1] = 2;  // a two-of-a-kind win
    std::vector<std::vector<int32_t>> strips;
    for (const auto& reel : reels) {
        // Expands the weights into a strip after dividing by their common factor, leaving out code
        // 0. The first reel has weights 2, 4, 2, 2, so its factor is 2 and its strip has 1 + 2 + 1
        // + 1 = 5 entries.
        std::vector<int32_t> strip;
        int32_t g = 0;
        for (const auto& item : reel)
            if (item[0]) g = std::gcd(g, item[1]);
        for (const auto& item : reel)
            if (item[0])
                for (int32_t i = 0; i < item[1] / g; ++i)
                    strip.push_back(item[0]);
        strips.push_back(strip);
    }
    double sum = 0;
    double wins = 0;
    double combos = 0;
    int32_t cells[5];
    // The strips have 5, 4, 5, 4 and 5 entries, so 2000 combinations are evaluated, all equally
    // likely.
    for (int32_t a : strips[0])
        for (int32_t b : strips[1])
            for (int32_t c : strips[2])
                for (int32_t d : strips[3])
                    for (int32_t e : strips[4]) {
                        cells[0] = a, cells[1] = b, cells[2] = c, cells[3] = d, cells[4] = e;
                        const int64_t v = LineValue(cells, pay);
                        sum += static_cast<double>(v);
                        wins += v != 0;
                        combos += 1;
                    }
    const auto f = ExactLineReturn(reels, pay);
    EXPECT_NEAR(f.expectedMultiple, sum / combos, 1e-9);
    EXPECT_NEAR(f.winProbability, wins / combos, 1e-12);
}

}  // namespace
