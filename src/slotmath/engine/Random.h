#pragma once
// The one generator of the local slot engine: xoshiro256** with Lemire's unbiased bounded mapping,
// so a seeded run draws the same numbers on every platform and standard library.
//
// Unless a seed is set, the generator seeds itself on first use from the low 16 bits of the
// clock's tick count (100-nanosecond units), so an unseeded process plays one of 65536 sequences.
// Not thread-safe: the engine runs on one thread.
#include <cstdint>

namespace Zeph::Data {

class Random {
  public:
    // A uniform integer with min <= value < max. When max does not exceed min the answer is min.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // A uniform integer in [0, bound); bound must be at least 1 (0 answers 0).
    static std::uint32_t Below(std::uint32_t bound);

    // Fixes the sequence: the same seed replays the same draws.
    static void SetSeed(std::uint64_t seed);
    // The seed of the current sequence (after seeding from the clock, the clock's 16 bits).
    static std::uint64_t Seed();

    // 64 random bits.
    static std::uint64_t Next();

  private:
    static void EnsureSeeded();
};

}  // namespace Zeph::Data
