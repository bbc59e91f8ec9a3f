#pragma once
// The bit packing of the two values that travel between server, engine and screens.
// Line win, 64 bits:
//   bits 0..31   payout multiple in bet-per-line units (signed 32-bit)
//   bits 32..47  matched symbols less 1 (4 = five of a kind)
//   bits 48..63  pay-table row (symbol id less 1, or JACKPOT_ROW)
// 0 means the line did not win. The high 32 bits together are the combined position.
// Symbol code, 16 bits: see SymbolCode.h.
#include <cstdint>

#include "slotmath/result/SymbolCode.h"

namespace Zeph::Data {

struct CorvaneCodes {
    // Pay-table row of the jackpot symbol and of five wilds.
    static constexpr std::int32_t JACKPOT_ROW = 8;

    // Codes with a high byte of 128 or more are negative as int16; both give plain byte values.
    static constexpr std::int32_t CORVANE_ICON_GET_ID(std::int16_t code) {
        return SymbolCode::GetId(static_cast<std::uint16_t>(code));
    }
    static constexpr std::int32_t CORVANE_ICON_GET_MULTIPLIER(std::int16_t code) {
        return SymbolCode::GetMultiplier(static_cast<std::uint16_t>(code));
    }

    static constexpr std::int32_t CORVANE_LINE_GET_DATA(std::int64_t lineWin) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(lineWin)));
    }
    static constexpr std::int32_t CORVANE_LINE_GET_COMBINE_POS(std::int64_t lineWin) {
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(lineWin) >> 32));
    }
    // The pay-table row (bits 48..63).
    static constexpr std::uint16_t CORVANE_LINE_POS_X(std::int64_t lineWin) {
        return static_cast<std::uint16_t>(static_cast<std::uint64_t>(lineWin) >> 48);
    }
    // The matched count less 1 (bits 32..47).
    static constexpr std::uint16_t CORVANE_LINE_POS_Y(std::int64_t lineWin) {
        return static_cast<std::uint16_t>(static_cast<std::uint64_t>(lineWin) >> 32);
    }
    // The same fields of a combined position; the shift is unsigned, so bit 31 never reads negative.
    static constexpr std::uint16_t CORVANE_LINE_POS_X(std::int32_t combinedPos) {
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(combinedPos) >> 16);
    }
    static constexpr std::uint16_t CORVANE_LINE_POS_Y(std::int32_t combinedPos) {
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(combinedPos));
    }
    // The low 32 bits of value stay; the high 32 bits are ORed with (row << 16) | col.
    static constexpr std::int64_t CORVANE_LINE_SET_COMBINE_POS(std::int64_t row, std::int64_t col,
                                                               std::int64_t value) {
        const std::uint64_t high = ((static_cast<std::uint64_t>(row) & 0xFFFFFFFFu) << 16 |
                                    (static_cast<std::uint64_t>(col) & 0xFFFFFFFFu)) &
                                   0xFFFFFFFFu;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) | (high << 32));
    }
    // A whole line win as the engine stores it: the multiple sign-extended, then row and count
    // packed above it. A multiple of 0 stays 0.
    static constexpr std::int64_t PackLineWin(std::int32_t multiple, std::int32_t row, std::int32_t count) {
        if (multiple == 0) return 0;
        return CORVANE_LINE_SET_COMBINE_POS(row, count - 1, static_cast<std::int64_t>(multiple));
    }
};

}  // namespace Zeph::Data
