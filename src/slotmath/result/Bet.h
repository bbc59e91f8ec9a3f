#pragma once
// One spin's bet: the pay lines played and the chips bet on each line. It travels whole, from
// the machine screen's bet controls through the spin request to the server's settlement and back
// into the spin's result, so the two figures can never trade places on the way.
#include <cstdint>

namespace Zeph::Data {

struct Bet {
    std::int32_t lines = 0;    // pay lines played
    std::int32_t perLine = 0;  // chips bet on each line
    // What the spin costs; 64-bit, as two 32-bit figures multiply past 32 bits.
    constexpr std::int64_t Total() const { return std::int64_t{lines} * perLine; }
    friend constexpr bool operator==(const Bet&, const Bet&) = default;
};

}  // namespace Zeph::Data
