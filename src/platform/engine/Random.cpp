/*
 * Produces the game's random numbers from four 32-bit words of state. Seed fills the state,
 * NextU32 advances it, and the integer and float mappings draw their bits from NextU32, so the
 * results depend on the seed and on the order of calls. Random::Get holds one shared generator,
 * which InitState reseeds in place.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace Engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must lie in 1 to 31, as a shift by 32 would be undefined.
    return (x << k) | (x >> (32 - k));
}
}  // namespace

void Rng::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = SplitMix(x);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the all-zero state never leaves zero
}

std::uint32_t Rng::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Rng::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The subtraction is done in 64 bits because hi - lo can overflow int: the full int range
    // gives 4294967295.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // Lemire's multiply-and-reject: unbiased, and the same sequence on every platform.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span. For span 6 it is 4, so a draw whose low half is 0 to 3 is
        // repeated.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

float Rng::Value() {
    // 24 random bits over 2^24 - 1, so that both ends can come out.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Rng::Range(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return lo;
    return lo + (hi - lo) * Value();
}

Rng& Random::Get() {
    static Rng rng(kDefaultSeed);
    return rng;
}

void Random::InitState(std::uint64_t seed) {
    Get().Seed(seed);
}

}  // namespace Engine
