#pragma once
// 32-bit results of the slot arithmetic, saturated instead of wrapped: a bet or a win that
// overflows 32 bits must never come out negative.
#include <cstdint>
#include <limits>

namespace Zeph::Data {

constexpr std::int32_t SaturateToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

constexpr std::int32_t SaturatingMul32(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b));
}

}  // namespace Zeph::Data
