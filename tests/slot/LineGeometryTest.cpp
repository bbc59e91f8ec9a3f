// Pay-line geometry: the grid over the reel window, the sub-row each line takes per cell, and
// the points each of the 25 pay lines is drawn through, against values worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "slot/PayLines.h"
#include "slot/lines/LineGeometry.h"

namespace Zeph::Slot {
namespace {

using Engine::Vector3;

constexpr float kW = 746, kH = 394;
constexpr float kRowH = kH / 30;

TEST(LineGeometry, GridOfTheDefaultWindow) {
    const auto grid = LineGeometry::MakeGrid(746.7f, 394.9f);  // sizes are truncated first
    const float xs[7] = {0, 74.6f, 223.6f, 372.6f, 521.6f, 670.6f, 746};
    for (int j = 0; j < 7; ++j)
        EXPECT_NEAR(grid[15][j].x, xs[j], 1e-3) << "column " << j;
    for (int i : {0, 5, 15, 25, 30})
        EXPECT_NEAR(grid[i][3].y, kRowH * i, 1e-3) << "row " << i;
    // Beside the centre reels rows 9 and 21 close up on rows 8 and 22.
    for (int j : {0, 1, 5, 6}) {
        EXPECT_FLOAT_EQ(grid[9][j].y, grid[8][j].y) << j;
        EXPECT_FLOAT_EQ(grid[21][j].y, grid[22][j].y) << j;
    }
    for (int j : {2, 3, 4}) {
        EXPECT_NEAR(grid[9][j].y, kRowH * 9, 1e-3) << j;
        EXPECT_NEAR(grid[21][j].y, kRowH * 21, 1e-3) << j;
    }
    EXPECT_FLOAT_EQ(grid[30][6].z, 0);
}

TEST(LineGeometry, SubRowOrders) {
    struct Case {
        int row, k, grid;
    };
    const Case cases[] = {
        {0, 0, 25}, {0, 1, 26}, {0, 2, 24}, {0, 8, 21}, {0, 9, 25},  // the tenth line as the first
        {1, 0, 15}, {1, 1, 16}, {1, 2, 14}, {1, 7, 19}, {1, 18, 15}, {2, 0, 5},
        {2, 1, 4},  {2, 2, 6},  {2, 8, 9},  {2, 9, 5},  {3, 0, 0},   {-1, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineGeometry::GridRow(c.row, c.k), c.grid) << "row " << c.row << " k " << c.k;
}

TEST(LineGeometry, GridRowsOfTheFirstPayLinesWorkedByHand) {
    const auto rows = LineGeometry::GridRows(SlotTest::kPayLines);
    ASSERT_EQ(rows.size(), 25u);
    using R = std::array<int, 5>;
    EXPECT_EQ(rows[0], (R{15, 15, 15, 15, 15}));
    EXPECT_EQ(rows[1], (R{25, 25, 25, 25, 25}));
    EXPECT_EQ(rows[2], (R{5, 5, 5, 5, 5}));
    EXPECT_EQ(rows[3], (R{26, 16, 4, 16, 26}));  // second line through its top, middle, bottom cells
    EXPECT_EQ(rows[4], (R{4, 14, 26, 14, 4}));
    EXPECT_EQ(rows[5], (R{24, 26, 16, 4, 6}));  // third line through the top-left cell
    // Ten lines through one cell: the tenth takes the first one's sub-row.
    const std::vector<std::vector<std::int32_t>> ten(10, {1, 1, 1, 1, 1});
    const auto same = LineGeometry::GridRows(ten);
    EXPECT_EQ(same[9], same[0]);
    EXPECT_EQ(same[8], (R{11, 11, 11, 11, 11}));
}

TEST(LineGeometry, DrawnPointsOfEveryPayLine) {
    // Which of the seven points (left edge, reels 0..4, right edge) each line is drawn through.
    const std::vector<int> straight{0, 1, 5, 6}, vee{0, 1, 3, 5, 6}, bend{0, 1, 2, 4, 5, 6},
        all{0, 1, 2, 3, 4, 5, 6};
    const std::vector<int> expected[25] = {
        straight, straight, straight, vee,  vee,   //  0- 4
        bend,     bend,     bend,     bend, bend,  //  5- 9
        bend,     all,      all,      all,  all,   // 10-14
        bend,     bend,     all,      all,  bend,  // 15-19
        bend,     all,      all,      all,  all,   // 20-24
    };
    for (std::size_t l = 0; l < 25; ++l) {
        std::array<std::int32_t, 5> rows{};
        for (int c = 0; c < 5; ++c)
            rows[c] = SlotTest::kPayLines[l][c];
        EXPECT_EQ(LineGeometry::DrawnPointIndexes(rows), expected[l]) << "pay line " << l;
    }
}

TEST(LineGeometry, FullAndDrawnPointsOfALineWorkedByHand) {
    const auto grid = LineGeometry::MakeGrid(kW, kH);
    const Vector3 origin{10, 20, 0};
    const auto lines = LineGeometry::FullLines(grid, origin, SlotTest::kPayLines);
    ASSERT_EQ(lines.size(), 25u);
    for (const auto& line : lines)
        ASSERT_EQ(line.size(), 7u);
    // Line 3 (rows 0, 1, 2, 1, 0): grid rows 26, 16, 4, 16, 26.
    const std::vector<Vector3> want{{10, 20 + kRowH * 26, 0},     {84.6f, 20 + kRowH * 26, 0},
                                    {233.6f, 20 + kRowH * 16, 0}, {382.6f, 20 + kRowH * 4, 0},
                                    {531.6f, 20 + kRowH * 16, 0}, {680.6f, 20 + kRowH * 26, 0},
                                    {756, 20 + kRowH * 26, 0}};
    for (int p = 0; p < 7; ++p) {
        EXPECT_NEAR(lines[3][p].x, want[p].x, 1e-3) << p;
        EXPECT_NEAR(lines[3][p].y, want[p].y, 1e-3) << p;
    }
    // The bonus games' cell centres: the middle, top and bottom straight lines.
    EXPECT_NEAR(lines[0][3].y, 20 + kRowH * 15, 1e-3);
    EXPECT_NEAR(lines[1][1].y, 20 + kRowH * 25, 1e-3);
    EXPECT_NEAR(lines[2][5].y, 20 + kRowH * 5, 1e-3);
    // The ninth line through the top row takes grid row 21: at row 22's height beside the
    // window's edges, at its own in the centre reels.
    const auto nine =
        LineGeometry::FullLines(grid, {}, std::vector<std::vector<std::int32_t>>(9, {0, 0, 0, 0, 0}));
    EXPECT_NEAR(nine[8][0].y, kRowH * 22, 1e-3);
    EXPECT_NEAR(nine[8][1].y, kRowH * 22, 1e-3);
    EXPECT_NEAR(nine[8][3].y, kRowH * 21, 1e-3);
    EXPECT_NEAR(nine[8][6].y, kRowH * 22, 1e-3);

    const auto drawn = LineGeometry::DrawnPoints(lines[3], SlotTest::kPayLines[3]);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[2], lines[3][3]);
    EXPECT_EQ(drawn[3], lines[3][5]);
}

TEST(LineGeometry, ShortPayLinesGetNoPoints) {
    const auto grid = LineGeometry::MakeGrid(kW, kH);
    const auto lines = LineGeometry::FullLines(grid, {}, {{1, 1, 1}, {1, 1, 1, 1, 1}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].empty());
    EXPECT_EQ(lines[1].size(), 7u);
    EXPECT_TRUE(LineGeometry::DrawnPoints(lines[0], {1, 1, 1}).empty());
}

}  // namespace
}  // namespace Zeph::Slot
