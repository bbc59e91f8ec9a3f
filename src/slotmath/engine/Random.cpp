#include "slotmath/engine/Random.h"

#include <chrono>

namespace Zeph::Data {
namespace {

struct State {
    std::uint64_t s[4] = {0, 0, 0, 0};
    std::uint64_t seed = 0;
    bool seeded = false;
};

// Constant-initialised, so the hot path has no guard for a function-local static.
State g_state;

State& GetState() {
    return g_state;
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Spreads a small seed over the whole state; never yields the all-zero state.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::SetSeed(std::uint64_t seed) {
    State& st = GetState();
    std::uint64_t x = seed;
    for (auto& word : st.s)
        word = SplitMix64(x);
    st.seed = seed;
    st.seeded = true;
}

std::uint64_t Random::Seed() {
    EnsureSeeded();
    return GetState().seed;
}

void Random::EnsureSeeded() {
    if (GetState().seeded) return;
    // Tick count in 100 ns units, as the game has always seeded its local spins.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            std::chrono::system_clock::now().time_since_epoch())
            .count();
    SetSeed(static_cast<std::uint64_t>(ticks) & 0xFFFFu);
}

std::uint64_t Random::Next() {
    EnsureSeeded();
    std::uint64_t* s = GetState().s;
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

std::uint32_t Random::Below(std::uint32_t bound) {
    if (bound <= 1) return 0;
    // Lemire: the high word of x * bound is uniform once the few biased low words are rejected.
    std::uint64_t product = (Next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = (Next() >> 32) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + Below(span));
}

}  // namespace Zeph::Data
