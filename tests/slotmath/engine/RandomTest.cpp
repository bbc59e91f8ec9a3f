#include <gtest/gtest.h>

#include <vector>

#include "slotmath/engine/Random.h"

namespace Zeph::Data {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random::SetSeed(99);
    std::vector<std::int32_t> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(Random::Range(0, 1000));
    Random::SetSeed(99);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
    EXPECT_EQ(Random::Seed(), 99u);
}

// A generator of one's own draws the shared stream's sequence for the same seed, and neither
// disturbs the other.
TEST(Random, OwnGeneratorsAreIndependentStreams) {
    Random::SetSeed(99);
    std::vector<std::uint64_t> shared;
    for (int i = 0; i < 50; ++i)
        shared.push_back(Random::Next());

    Random::SetSeed(99);
    RandomGenerator own(99);
    RandomGenerator other(100);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(own.Next(), shared[i]);
        other.Next();
    }
    // The shared stream is where it was after its reseeding.
    EXPECT_EQ(Random::Next(), shared[0]);
    EXPECT_EQ(own.Seed(), 99u);
    EXPECT_NE(RandomGenerator(100).Next(), shared[0]);
}

TEST(Random, RangeStaysInsideItsBounds) {
    Random::SetSeed(1);
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    for (const Case c : {Case{0, 1}, Case{-5, 5}, Case{7, 9}, Case{INT32_MIN, INT32_MAX}, Case{0, 32767}}) {
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
        }
    }
    // An empty or reversed range answers its minimum instead of drawing out of bounds.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Below(0), 0u);
    EXPECT_EQ(Random::Below(1), 0u);
}

// A chi-square check of the bounded mapping on bounds where a plain modulo would be biased.
TEST(Random, BoundedDrawsAreUniform) {
    Random::SetSeed(2024);
    for (const std::uint32_t bound : {3u, 7u, 10u, 37u}) {
        SCOPED_TRACE(bound);
        const int draws = 200000;
        std::vector<int> counts(bound, 0);
        for (int i = 0; i < draws; ++i)
            ++counts[Random::Below(bound)];
        const double expected = static_cast<double>(draws) / bound;
        double chi2 = 0;
        for (const int n : counts)
            chi2 += (n - expected) * (n - expected) / expected;
        // Far beyond the 99.9th percentile for at most 36 degrees of freedom.
        EXPECT_LT(chi2, 80.0);
    }
}

// With a bound of two thirds of 2^32 a modulo mapping would put half again as many draws in the
// lower half of the range as in the upper; the rejection keeps them even.
TEST(Random, LargeBoundsAreNotBiased) {
    Random::SetSeed(5);
    const std::uint32_t bound = 0xAAAAAAAAu;
    int low = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        low += Random::Below(bound) < bound / 2;
    EXPECT_NEAR(static_cast<double>(low) / draws, 0.5, 0.01);
}

// One run of draws for several bounds plays exactly the calls to Below it stands for: bounds of 0
// and 1 draw nothing, a large bound takes its rejections, and a stream without a seed seeds itself
// on the first real draw.
TEST(Random, BelowEachDrawsAsBelowInTurn) {
    const std::vector<std::uint32_t> bounds = {48, 0, 1, 0xAAAAAAAAu, 37, 1, 46, 2};
    RandomGenerator each(77);
    RandomGenerator oneByOne(77);
    std::vector<std::uint32_t> out(bounds.size());
    for (int round = 0; round < 2000; ++round) {
        each.BelowEach(bounds.data(), out.data(), bounds.size());
        for (std::size_t i = 0; i < bounds.size(); ++i)
            ASSERT_EQ(out[i], oneByOne.Below(bounds[i])) << "round " << round << " bound " << bounds[i];
    }
    EXPECT_EQ(each.Next(), oneByOne.Next());

    RandomGenerator unseeded;
    unseeded.BelowEach(bounds.data(), out.data(), bounds.size());
    RandomGenerator replay(unseeded.Seed());
    for (std::size_t i = 0; i < bounds.size(); ++i)
        EXPECT_EQ(out[i], replay.Below(bounds[i]));
}

}  // namespace
}  // namespace Zeph::Data
