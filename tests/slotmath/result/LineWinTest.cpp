/*
 * Checks the bit layout of packed line wins and of symbol codes, using values worked out by hand.
 */
#include <gtest/gtest.h>

#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/SymbolCode.h"

namespace Zeph::Data {
namespace {

TEST(LineWin, PackAndUnpack) {
    // Both positions are 2 here, so swapping them would go unnoticed; the jackpot case below, with
    // 4 and 8, tells them apart.
    const std::int64_t win = CorvaneCodes::PackLineWin(20, 2, 3);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(win), 20);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_POS_Y(win), 2);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_POS_X(win), 2);
    EXPECT_EQ(win, (std::int64_t{2} << 48) | (std::int64_t{2} << 32) | 20);

    const std::int64_t five = CorvaneCodes::PackLineWin(1000, CorvaneCodes::JACKPOT_ROW, 5);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_POS_Y(five), 4);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_POS_X(five), 8);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(five), 1000);

    // A win of 0 packs to plain 0, with no position bits left behind.
    EXPECT_EQ(CorvaneCodes::PackLineWin(0, 3, 5), 0);
}

TEST(LineWin, CombineLeavesTheLowWordAndOrsTheHighWord) {
    const std::int64_t value = (std::int64_t{1} << 40) | 0x7FFFFFFF;
    const std::int64_t combined = CorvaneCodes::CORVANE_LINE_SET_COMBINE_POS(0, 2, value);
    EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(combined), 0x7FFFFFFF);
    EXPECT_EQ(static_cast<std::uint64_t>(combined) >> 32, (1u << 8) | 2u);
}

// A code is multiplier x 256 + id: 2 x 256 + 12 = 524. A plain 12 counts as multiplier 1, and the
// tile index is id - 1.
TEST(SymbolCode, Decode) {
    EXPECT_EQ(SymbolCode::GetId(524), 12);
    EXPECT_EQ(SymbolCode::GetMultiplier(524), 2);
    EXPECT_EQ(SymbolCode::EffectiveMultiplier(12), 1);
    EXPECT_EQ(SymbolCode::EffectiveMultiplier(524), 2);
    EXPECT_EQ(SymbolCode::Make(SymbolCode::WILD, 2), 524);
    EXPECT_EQ(SymbolCode::TileIndex(SymbolCode::Make(4, 2)), 3);
}

}  // namespace
}  // namespace Zeph::Data
