/*
 * Checks the bit packing and the fixed tables of CorvaneConst. The packing tests run edge values
 * through the functions and compare each unpacked field, while the table tests walk the reel
 * strips and wheel sectors and check their closing zero entries separately. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "slot/CorvaneConst.h"

namespace Zeph::Data {
namespace {

TEST(CorvaneConst, SymbolCodeFieldsAreUnsignedBytes) {
    struct Case {
        std::int16_t code;
        std::int32_t id;
        std::int32_t multiplier;
    };
    // A code is multiplier x 256 + id, so 524 is 2 x 256 + 12. The code built from 200 is stored
    // as -14324; shifting that down with its sign would give -56, not 200.
    const Case cases[] = {
        {12, 12, 0},
        {524, 12, 2},
        {static_cast<std::int16_t>(200 * 256 + 12), 12, 200},  // negative as int16
        {static_cast<std::int16_t>(0xFFFF), 255, 255},
        {static_cast<std::int16_t>(0x8000), 0, 128},
        {255, 255, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CorvaneConst::CORVANE_ICON_GET_ID(c.code), c.id);
        EXPECT_EQ(CorvaneConst::CORVANE_ICON_GET_MULTIPLIER(c.code), c.multiplier);
    }
}

TEST(CorvaneConst, LineWinPackingAtTheBitBoundaries) {
    struct Case {
        std::int64_t row, col, payout;
        std::int32_t data;
        std::uint16_t posX, posY;
        std::int32_t combined;
    };
    // The combined position has the row in its high 16 bits and the column in its low 16: row 8,
    // column 4 gives 8 x 65536 + 4 = 524292. With both at 65535 all 32 bits are set, which reads
    // as -1. In the last two cases, a payout widened from a signed 32-bit value would overwrite
    // row 3 and column 4 with ones.
    const Case cases[] = {
        {8, 4, 1000, 1000, 8, 4, 524292},
        {0, 2, 5, 5, 0, 2, 2},
        {65535, 65535, 0x7FFFFFFF, 0x7FFFFFFF, 65535, 65535, -1},
        {0x8000, 0, 1, 1, 32768, 0, static_cast<std::int32_t>(0x80000000u)},
        // A payout with bit 31 set stays in the low word and reads back negative.
        {3, 4, 0x80000000LL, INT32_MIN, 3, 4, (3 << 16) | 4},
        {3, 4, 0xFFFFFFFFLL, -1, 3, 4, (3 << 16) | 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::int64_t win = CorvaneConst::CORVANE_LINE_SET_COMBINE_POS(c.row, c.col, c.payout);
        EXPECT_EQ(CorvaneConst::CORVANE_LINE_GET_DATA(win), c.data);
        EXPECT_EQ(CorvaneConst::CORVANE_LINE_POS_X(win), c.posX);
        EXPECT_EQ(CorvaneConst::CORVANE_LINE_POS_Y(win), c.posY);
        const std::int32_t combined = CorvaneConst::CORVANE_LINE_GET_COMBINE_POS(win);
        EXPECT_EQ(combined, c.combined);
        // The 32-bit forms read the same fields out of the combined position.
        EXPECT_EQ(CorvaneConst::CORVANE_LINE_POS_X(combined), c.posX);
        EXPECT_EQ(CorvaneConst::CORVANE_LINE_POS_Y(combined), c.posY);
    }
}

// The explicit std::int64_t picks the 64-bit forms, as a plain 0 is an int and would match the
// 32-bit ones.
TEST(CorvaneConst, ZeroLineWinReadsAsRowZero) {
    EXPECT_EQ(CorvaneConst::CORVANE_LINE_GET_DATA(std::int64_t{0}), 0);
    EXPECT_EQ(CorvaneConst::CORVANE_LINE_POS_X(std::int64_t{0}), 0);
    EXPECT_EQ(CorvaneConst::CORVANE_LINE_POS_Y(std::int64_t{0}), 0);
}

TEST(CorvaneConst, ReelStripsHoldRealSymbolsBeforeTheirEndPair) {
    const std::int16_t firstIds[5] = {1, 9, 9, 9, 12};
    for (int r = 0; r < CorvaneConst::CORVANE_REELS_NUM; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(CorvaneConst::reelsConfig[r][0][0], firstIds[r]);
        // Stops one short of the strip's length, because the last entry is the zero pair and would
        // fail the lower bound of 1.
        for (int k = 0; k < CorvaneConst::kReelStripEntries - 1; ++k) {
            EXPECT_GE(CorvaneConst::reelsConfig[r][k][0], 1);
            EXPECT_LE(CorvaneConst::reelsConfig[r][k][0], CorvaneConst::CORVANE_ICON_WILD);
            EXPECT_EQ(CorvaneConst::reelsConfig[r][k][1], 1);
        }
        EXPECT_EQ(CorvaneConst::reelsConfig[r][11][0], 0);
        EXPECT_EQ(CorvaneConst::reelsConfig[r][11][1], 0);
    }
    // Entry 10 is the last symbol before the end pair.
    EXPECT_EQ(CorvaneConst::reelsConfig[4][10][0], 2);
}

TEST(CorvaneConst, WheelSectorsAreTwentyDegreesApartAndEndInZero) {
    // One slot per 20-degree sector. The angles expected are 10, 30 and so on up to 350, and
    // dividing by 20 turns them into slots 0 to 17.
    bool seen[18] = {};
    for (int i = 0; i < 18; ++i) {
        const int angle = CorvaneConst::wheelPayDegree[i][1];
        EXPECT_EQ(angle % 20, 10) << i;
        seen[angle / 20] = true;
        EXPECT_GT(CorvaneConst::wheelPayDegree[i][0], 0) << i;
    }
    // Eighteen angles filling eighteen slots also proves that no two entries share a sector,
    // whatever order the table lists them in.
    for (bool s : seen)
        EXPECT_TRUE(s);
    EXPECT_EQ(CorvaneConst::wheelPayDegree[0][0], 1000);
    // Index 18 is the entry after the last sector, which is why the loop above leaves it out.
    EXPECT_EQ(CorvaneConst::wheelPayDegree[18][0], 0);
    EXPECT_EQ(CorvaneConst::wheelPayDegree[18][1], 0);
}

}  // namespace
}  // namespace Zeph::Data
