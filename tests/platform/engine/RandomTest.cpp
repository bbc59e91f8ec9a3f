/*
 * Checks the bounds of integer and float draws, the exact sequence of one seed, and that
 * Engine::Reset restarts the shared generator. Local generators have fixed seeds, so each run
 * draws the same numbers and a failure repeats.
 */
#include "platform/engine/Random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace Engine {
namespace {

TEST(Random, IntegersStayInTheHalfOpenRangeAndReachEveryValue) {
    Rng rng(42);
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 2}, Case{-3, 4}, Case{0, 359}, Case{5, 6}}) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int v = rng.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        // Every value must turn up: {-3, 4} allows -3 to 3, which is 4 - (-3) = 7 values.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo) << c.lo << ".." << c.hi;
    }
    // An empty or reversed range gives its start; the widest range does not overflow.
    EXPECT_EQ(rng.Range(7, 7), 7);
    // A reversed range is not swapped; it gives 7, its first argument.
    EXPECT_EQ(rng.Range(7, 3), 7);
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(rng.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatsStayInTheClosedRange) {
    Rng rng(7);
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        const float u = rng.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(Random, TheSameSeedGivesThePinnedSequence) {
    Rng a(1234), b(1234);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(a.Range(0, 1000));
        EXPECT_EQ(b.Range(0, 1000), first.back());
    }
    // Our own mapping: the same numbers on every standard library.
    EXPECT_EQ(first, (std::vector<int>{639, 588, 30, 363, 239, 884, 864, 388}));

    Reset();
    // The extra draw below moves the generator on, so an equal number after the second Reset shows
    // that the sequence began again.
    const int after_reset = Random::Range(0, 1 << 30);
    Random::Range(0, 10);
    Reset();
    EXPECT_EQ(Random::Range(0, 1 << 30), after_reset);
}

}  // namespace
}  // namespace Engine
