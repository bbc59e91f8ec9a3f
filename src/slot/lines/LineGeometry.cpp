/*
 * Turns a reel window size and pay lines into drawable points. MakeGrid lays out the positions,
 * GridRows picks a line's grid row on each reel by counting the earlier lines through that cell,
 * and FullLines joins the two into seven points. DrawnPoints then drops points inside straight
 * runs. The order of the pay lines therefore decides how they spread.
 */
#include "slot/lines/LineGeometry.h"

#include <string>

#include "platform/engine/Log.h"

namespace Zeph::Slot {

LineGeometry::Grid LineGeometry::MakeGrid(float width, float height) {
    const float w = static_cast<float>(static_cast<int>(width));
    const int h = static_cast<int>(height);
    // Integer division truncates the reel pitch, while the half-reel offset below stays
    // fractional: a width of 902 gives step 180, reel points from 90.2 to 810.2 and edges at 0 and
    // 902.
    const int step = static_cast<int>(w) / 5;
    Grid grid{};
    for (int i = 0; i < kGridRows; ++i) {
        const float y = (static_cast<float>(h) / 30.f) * static_cast<float>(i);
        for (int j = 0; j < kGridCols; ++j) {
            float x = 0;
            if (j == kGridCols - 1)
                x = w;
            else if (j > 0)
                x = w / 10.f + static_cast<float>((j - 1) * step);
            grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {x, y, 0};
        }
    }
    // Beside the centre reels the two inner sub-rows next to a band edge close up on their
    // neighbours, so lines leaving the window do not cross the frame between rows.
    for (int j : {0, 1, 5, 6}) {
        const auto col = static_cast<std::size_t>(j);
        grid[9][col].y = grid[8][col].y;
        grid[21][col].y = grid[22][col].y;
    }
    return grid;
}

int LineGeometry::GridRow(int row, int k) {
    // The second modulo keeps a negative k in range: -1 gives 8. The tenth line through a cell (k
    // = 9) shares the first one's sub-row.
    const auto at = static_cast<std::size_t>(((k % 9) + 9) % 9);
    switch (row) {
        case 0:
            return kOrderA[at] + 20;
        case 1:
            return kOrderA[at] + 10;
        case 2:
            return kOrderB[at];
        default:
            return 0;
    }
}

std::vector<std::array<int, LineGeometry::kReels>> LineGeometry::GridRows(
    const std::vector<std::vector<std::int32_t>>& paylines) {
    // Counts the lines so far through each cell: the first two through a middle-row cell get grid
    // rows 15 and 16.
    std::array<std::array<int, kReels>, kRows> uses{};
    std::vector<std::array<int, kReels>> out;
    out.reserve(paylines.size());
    for (const auto& line : paylines) {
        std::array<int, kReels> rows{};
        if (line.size() >= static_cast<std::size_t>(kReels)) {
            for (int c = 0; c < kReels; ++c) {
                const int r = line[static_cast<std::size_t>(c)];
                // A row outside 0 to 2 has no counter to index, so it is not counted and GridRow
                // gives it 0.
                const bool counted = r >= 0 && r < kRows;
                const int k = counted ? uses[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] : 0;
                rows[static_cast<std::size_t>(c)] = GridRow(r, k);
                if (counted) uses[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = k + 1;
            }
        }
        out.push_back(rows);
    }
    return out;
}

std::vector<LineGeometry::PointList> LineGeometry::FullLines(
    const Grid& grid, Engine::Vector3 origin, const std::vector<std::vector<std::int32_t>>& paylines) {
    const auto rows = GridRows(paylines);
    std::vector<PointList> out;
    out.reserve(paylines.size());
    for (std::size_t l = 0; l < paylines.size(); ++l) {
        PointList points;
        if (paylines[l].size() < static_cast<std::size_t>(kReels)) {
            Engine::Log::Error("SlotLineManager: pay line " + std::to_string(l) + " has " +
                               std::to_string(paylines[l].size()) + " rows, not 5; no points");
            // The empty list keeps the result's indexes in step with the pay lines.
            out.push_back(std::move(points));
            continue;
        }
        points.reserve(kPointsPerLine);
        for (int c = 0; c < kReels; ++c) {
            const auto& g = grid[static_cast<std::size_t>(rows[l][static_cast<std::size_t>(c)])];
            if (c == 0) points.push_back(origin + g[0]);
            points.push_back(origin + g[static_cast<std::size_t>(c + 1)]);
            if (c == kReels - 1) points.push_back(origin + g[kGridCols - 1]);
        }
        out.push_back(std::move(points));
    }
    return out;
}

// Point c + 1 belongs to reel c, counted from 0. Rows 0 1 2 1 0 give points 0 1 3 5 6, as both
// slopes lose their middle point; rows 1 1 1 1 1 give 0 1 5 6.
std::vector<int> LineGeometry::DrawnPointIndexes(const std::array<std::int32_t, kReels>& r) {
    auto monotonic = [&](int c) {
        return (r[c] < r[c + 1] && r[c + 1] < r[c + 2]) || (r[c] > r[c + 1] && r[c + 1] > r[c + 2]);
    };
    auto flat = [&](int c) { return r[c] == r[c + 1] && r[c + 1] == r[c + 2]; };
    std::vector<int> out{0};
    int c = 0;
    while (c <= 2) {
        if (monotonic(c)) {
            out.push_back(c + 1);
            c += 2;
        } else {
            if (!(c > 0 && flat(c - 1))) out.push_back(c + 1);
            c += 1;
        }
    }
    // A slope starting at reel 2 leaves c at 4 and has dropped point 4; otherwise that point stays
    // unless reels 2 to 4 are level.
    if (c == 3 && !flat(2)) out.push_back(4);
    out.push_back(5);
    out.push_back(6);
    return out;
}

LineGeometry::PointList LineGeometry::DrawnPoints(const PointList& full,
                                                  const std::vector<std::int32_t>& rows) {
    if (full.size() != static_cast<std::size_t>(kPointsPerLine) ||
        rows.size() < static_cast<std::size_t>(kReels))
        return {};
    std::array<std::int32_t, kReels> r{};
    for (int c = 0; c < kReels; ++c)
        r[static_cast<std::size_t>(c)] = rows[static_cast<std::size_t>(c)];
    PointList out;
    for (int i : DrawnPointIndexes(r))
        out.push_back(full[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace Zeph::Slot
