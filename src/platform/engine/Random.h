#pragma once
// Seeded pseudo-random numbers that come out the same on every standard library: our own
// generator (xoshiro128**, seeded through splitmix64) and our own mapping to ranges
// (std::uniform_*_distribution differs between libraries).
#include <cstdint>

namespace Engine {

class Rng {
  public:
    explicit Rng(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    // A uniform integer in [lo, hi); lo when hi <= lo.
    int Range(int lo, int hi);
    // A uniform float in [lo, hi] (either order).
    float Range(float lo, float hi);
    // A uniform float in [0, 1].
    float Value();

  private:
    std::uint32_t s_[4]{};
};

// The process-wide generator the game's code uses; Engine::Reset seeds it with kDefaultSeed.
class Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 0x5eed;
    static void InitState(std::uint64_t seed);
    static int Range(int lo, int hi) { return Get().Range(lo, hi); }
    static float Range(float lo, float hi) { return Get().Range(lo, hi); }
    static float value() { return Get().Value(); }
    static Rng& Get();
};

}  // namespace Engine
