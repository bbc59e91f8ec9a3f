#pragma once
// The one generator of the local slot engine: xoshiro256** with Lemire's unbiased bounded mapping,
// so a seeded run draws the same numbers on every platform and standard library.
//
// Unless a seed is set, the generator seeds itself on first use from the low 16 bits of the
// clock's tick count (100-nanosecond units), so an unseeded process plays one of 65536 sequences.
// Not thread-safe: the engine runs on one thread.
#include <cstdint>

namespace Zeph::Data {

namespace RandomDetail {
struct State {
    std::uint64_t s[4] = {0, 0, 0, 0};
    std::uint64_t seed = 0;
    bool seeded = false;
};
}  // namespace RandomDetail

class Random {
  public:
    // A uniform integer with min <= value < max. When max does not exceed min the answer is min.
    static std::int32_t Range(std::int32_t min, std::int32_t max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + Below(span));
    }

    // A uniform integer in [0, bound); a bound of 0 or 1 answers 0.
    static std::uint32_t Below(std::uint32_t bound) {
        if (bound <= 1) return 0;
        // Lemire: the high word of x * bound is uniform once the few biased low words are rejected.
        std::uint64_t product = (Next() >> 32) * bound;
        if (static_cast<std::uint32_t>(product) < bound) {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = (Next() >> 32) * bound;
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    // 64 random bits.
    static std::uint64_t Next() {
        if (!_state.seeded) SeedFromClock();
        std::uint64_t* s = _state.s;
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    // Fixes the sequence: the same seed replays the same draws.
    static void SetSeed(std::uint64_t seed);
    // The seed of the current sequence (after seeding from the clock, the clock's 16 bits).
    static std::uint64_t Seed();

  private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static void SeedFromClock();

    // Constant-initialised and inline, so a draw is a few instructions with no guard.
    static inline RandomDetail::State _state;
};

}  // namespace Zeph::Data
