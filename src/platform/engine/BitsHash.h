#pragma once
// A hash of float values by their raw bits (FNV-1a over each value's four bytes), for telling
// whether two runs of a simulation end in exactly the same state: any drift shows.
#include <bit>
#include <cstdint>

namespace Engine {

class BitsHash {
  public:
    void Add(float f) {
        const auto bits = std::bit_cast<std::uint32_t>(f);
        for (int i = 0; i < 4; ++i) {
            h_ ^= (bits >> (8 * i)) & 0xffu;
            h_ *= 1099511628211ull;
        }
    }
    std::uint64_t value() const { return h_; }

  private:
    // Not FNV's own offset basis: the state hashes the tests pin were taken from this one.
    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace Engine
