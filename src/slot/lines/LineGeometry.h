#pragma once
// Pay-line geometry: the 31 x 7 grid over the reel window, the sub-row each line takes in each
// cell (so lines through one cell spread out), and the points a line is drawn through (straight
// stretches reduced to one segment). Pure functions of the window size and the pay lines.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace Zeph::Slot {

struct LineGeometry {
    static constexpr int kGridRows = 31;
    static constexpr int kGridCols = 7;
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    static constexpr int kPointsPerLine = 7;
    // Sub-row orders: the k-th line through a cell takes entry k mod 9.
    static constexpr std::array<int, 9> kOrderA{5, 6, 4, 7, 3, 8, 2, 9, 1};  // top and middle rows
    static constexpr std::array<int, 9> kOrderB{5, 4, 6, 3, 7, 2, 8, 1, 9};  // bottom row

    using Grid = std::array<std::array<Engine::Vector3, kGridCols>, kGridRows>;
    using PointList = std::vector<Engine::Vector3>;

    // The grid for a reel window of width x height (each truncated to an integer).
    static Grid MakeGrid(float width, float height);
    // The grid row of the k-th line (k from 0) through a cell of visible row r (0 the top);
    // 0 for a row outside 0 to 2.
    static int GridRow(int row, int k);
    // Per pay line, the grid row it takes on each reel.
    static std::vector<std::array<int, kReels>> GridRows(
        const std::vector<std::vector<std::int32_t>>& paylines);
    // Per pay line, its seven points (left edge, the five reel points, right edge) + origin.
    // A line with fewer than five rows is given no points (logged).
    static std::vector<PointList> FullLines(const Grid& grid, Engine::Vector3 origin,
                                            const std::vector<std::vector<std::int32_t>>& paylines);
    // Which of the seven points of a line of these rows are drawn, in order.
    static std::vector<int> DrawnPointIndexes(const std::array<std::int32_t, kReels>& rows);
    static PointList DrawnPoints(const PointList& full, const std::vector<std::int32_t>& rows);
};

}  // namespace Zeph::Slot
