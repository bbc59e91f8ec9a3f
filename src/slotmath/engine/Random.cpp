#include "slotmath/engine/Random.h"

#include <chrono>

namespace Zeph::Data {
namespace {

// Spreads a small seed over the whole state; never yields the all-zero state.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::SetSeed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& word : _s)
        word = SplitMix64(x);
    _seed = seed;
    _seeded = true;
}

std::uint64_t RandomGenerator::Seed() {
    if (!_seeded) SeedFromClock();
    return _seed;
}

void RandomGenerator::SeedFromClock() {
    // Tick count in 100 ns units, as the game has always seeded its local spins.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto ticks =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    SetSeed(static_cast<std::uint64_t>(ticks) & 0xFFFFu);
}

}  // namespace Zeph::Data
