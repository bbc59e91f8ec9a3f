#pragma once
// A matrix cell holds a 16-bit symbol code: the symbol id in the low byte and a multiplier in the
// high byte, 0 meaning times 1. Only wild cells' multipliers take part in line evaluation.
#include <cstdint>

namespace Zeph::Data::SymbolCode {

// Paying symbols A to H are ids 1 to 8.
inline constexpr std::int32_t FIRST_PAYING = 1;
inline constexpr std::int32_t LAST_PAYING = 8;
inline constexpr std::int32_t JACKPOT = 9;
inline constexpr std::int32_t SCATTER = 10;
inline constexpr std::int32_t BONUS = 11;
inline constexpr std::int32_t WILD = 12;
// Display variants only; the engine never scores them as anything but themselves.
inline constexpr std::int32_t DOUBLE_WILD = 13;
inline constexpr std::int32_t JACKPOT_VARIANT = 14;
inline constexpr std::int32_t SCATTER_VARIANT = 15;
inline constexpr std::int32_t WILD_VARIANT = 16;

constexpr std::int32_t GetId(std::int32_t code) {
    return code & 255;
}
// The raw multiplier byte: 0 stands for times 1 (see EffectiveMultiplier).
constexpr std::int32_t GetMultiplier(std::int32_t code) {
    return (code >> 8) & 255;
}
constexpr std::int32_t EffectiveMultiplier(std::int32_t code) {
    return GetMultiplier(code) == 0 ? 1 : GetMultiplier(code);
}
constexpr std::int16_t Make(std::int32_t id, std::int32_t multiplier = 0) {
    return static_cast<std::int16_t>(((multiplier & 255) << 8) | (id & 255));
}
constexpr bool IsPaying(std::int32_t id) {
    return id >= FIRST_PAYING && id <= LAST_PAYING;
}
// The tile that shows a symbol is numbered one below its id.
constexpr std::int32_t TileIndex(std::int32_t code) {
    return GetId(code) - 1;
}

}  // namespace Zeph::Data::SymbolCode
