#pragma once
// The generator of the local slot engine: xoshiro256** with Lemire's unbiased bounded mapping, so a
// seeded run draws the same numbers on every platform and standard library.
//
// RandomGenerator is one stream and a plain value: an engine that owns one draws without touching
// anything another engine can see. Random is the static face of the process's shared stream, from
// which every engine without a seed of its own draws, as the game always has.
//
// Unless a seed is set, a stream seeds itself on first use from the low 16 bits of the clock's tick
// count (100-nanosecond units), so an unseeded process plays one of 65536 sequences. A stream is not
// thread-safe: it belongs to one thread at a time, and the shared one to the main thread.
#include <cstddef>
#include <cstdint>

namespace Zeph::Data {

class RandomGenerator {
  public:
    constexpr RandomGenerator() = default;
    explicit RandomGenerator(std::uint64_t seed) { SetSeed(seed); }

    // A uniform integer with min <= value < max. When max does not exceed min the answer is min.
    std::int32_t Range(std::int32_t min, std::int32_t max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + Below(span));
    }

    // A uniform integer in [0, bound); a bound of 0 or 1 answers 0.
    std::uint32_t Below(std::uint32_t bound) {
        if (bound <= 1) return 0;
        EnsureSeeded();
        return BelowSeeded(bound);
    }

    // 64 random bits.
    std::uint64_t Next() {
        EnsureSeeded();
        return Step();
    }

    // Seeds the stream from the clock now unless it has a seed, so that a run of draws can skip the
    // check (BelowSeeded).
    void EnsureSeeded() {
        if (!_seeded) SeedFromClock();
    }
    // Below for a stream known to be seeded and a bound above 1: the same numbers, no checks.
    std::uint32_t BelowSeeded(std::uint32_t bound) {
        // Lemire: the high word of x * bound is uniform once the few biased low words are rejected.
        std::uint64_t product = (Step() >> 32) * bound;
        if (static_cast<std::uint32_t>(product) < bound) {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = (Step() >> 32) * bound;
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

    // Below for each of the count bounds in turn, into out: the same numbers as that many calls to
    // Below, drawn with the state held in locals, so a short run of draws (one stop per reel) neither
    // spills it to memory nor stalls on reading it back.
    void BelowEach(const std::uint32_t* bounds, std::uint32_t* out, std::size_t count) {
        std::uint64_t s0 = _s[0], s1 = _s[1], s2 = _s[2], s3 = _s[3];
        const auto step = [&] {
            const std::uint64_t result = Rotl(s1 * 5, 7) * 9;
            const std::uint64_t t = s1 << 17;
            s2 ^= s0;
            s3 ^= s1;
            s1 ^= s2;
            s0 ^= s3;
            s2 ^= t;
            s3 = Rotl(s3, 45);
            return result;
        };
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t bound = bounds[i];
            if (bound <= 1) {
                out[i] = 0;
                continue;
            }
            if (!_seeded) {
                SeedFromClock();
                s0 = _s[0], s1 = _s[1], s2 = _s[2], s3 = _s[3];
            }
            std::uint64_t product = (step() >> 32) * bound;
            if (static_cast<std::uint32_t>(product) < bound) {
                const std::uint32_t threshold = (0u - bound) % bound;
                while (static_cast<std::uint32_t>(product) < threshold)
                    product = (step() >> 32) * bound;
            }
            out[i] = static_cast<std::uint32_t>(product >> 32);
        }
        _s[0] = s0, _s[1] = s1, _s[2] = s2, _s[3] = s3;
    }

    // Fixes the sequence: the same seed replays the same draws.
    void SetSeed(std::uint64_t seed);
    // The seed of the current sequence (after seeding from the clock, the clock's 16 bits).
    std::uint64_t Seed();

  private:
    // One step of xoshiro256**.
    std::uint64_t Step() {
        const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
        const std::uint64_t t = _s[1] << 17;
        _s[2] ^= _s[0];
        _s[3] ^= _s[1];
        _s[1] ^= _s[2];
        _s[0] ^= _s[3];
        _s[2] ^= t;
        _s[3] = Rotl(_s[3], 45);
        return result;
    }
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    void SeedFromClock();

    std::uint64_t _s[4] = {0, 0, 0, 0};
    std::uint64_t _seed = 0;
    bool _seeded = false;
};

class Random {
  public:
    // The process's shared stream.
    static RandomGenerator& Shared() { return _shared; }

    static std::int32_t Range(std::int32_t min, std::int32_t max) { return _shared.Range(min, max); }
    static std::uint32_t Below(std::uint32_t bound) { return _shared.Below(bound); }
    static std::uint64_t Next() { return _shared.Next(); }
    static void SetSeed(std::uint64_t seed) { _shared.SetSeed(seed); }
    static std::uint64_t Seed() { return _shared.Seed(); }

  private:
    // Constant-initialised and inline, so a draw is a few instructions with no guard.
    static inline RandomGenerator _shared;
};

}  // namespace Zeph::Data
