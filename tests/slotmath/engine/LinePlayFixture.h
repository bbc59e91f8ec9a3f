/*
 * Lets a test write reels, pay lines and pays as nested lists and get a playable object back. Play
 * joins the helpers: reels go through ReelsArray, lines through Grid, and both are handed to
 * Create with a pay table whose values tell which cell paid.
 */
#pragma once
// Small reel sets for the engine tests: configurations written as plain lists, turned into the
// arrays a reel set is built from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "slotmath/config/Arrays.h"
#include "slotmath/engine/CorvaneSlotLinePlay.h"

namespace Zeph::Data::Fixture {

using Items = std::vector<std::pair<std::int16_t, std::int16_t>>;  // (code, weight)

// Reserves one item more than the longest reel, so each reel ends in at least one item this
// function leaves unwritten. Reels of 3 and 2 items give a 2 x 4 x 2 array, with one and two such
// items.
inline Array3<std::int16_t> ReelsArray(const std::vector<Items>& reels) {
    std::size_t longest = 0;
    for (const auto& r : reels)
        longest = std::max(longest, r.size());
    Array3<std::int16_t> a(static_cast<std::int32_t>(reels.size()), static_cast<std::int32_t>(longest + 1),
                           2);
    for (std::size_t r = 0; r < reels.size(); ++r) {
        for (std::size_t i = 0; i < reels[r].size(); ++i) {
            a.at(static_cast<std::int32_t>(r), static_cast<std::int32_t>(i), 0) = reels[r][i].first;
            a.at(static_cast<std::int32_t>(r), static_cast<std::int32_t>(i), 1) = reels[r][i].second;
        }
    }
    return a;
}

// As wide as the longest row; the tail of a shorter row is not written here.
inline Array2<std::int32_t> Grid(const std::vector<std::vector<std::int32_t>>& rows) {
    std::size_t cols = 0;
    for (const auto& r : rows)
        cols = std::max(cols, r.size());
    Array2<std::int32_t> a(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(cols));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            a.at(static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)) = rows[i][j];
        }
    }
    return a;
}

// Pay table whose entry for row r and count c is (r + 1) * 100 + c, so every win names its cell.
inline Array2<std::int32_t> TellingPayTable() {
    // Row 2 with count 4 holds 3 * 100 + 4 = 304, in column 3 because counts start at 1. Counts
    // stop at 5, so no two cells share a value.
    std::vector<std::vector<std::int32_t>> rows;
    for (std::int32_t r = 0; r < 9; ++r) {
        rows.push_back({});
        for (std::int32_t c = 1; c <= 5; ++c)
            rows.back().push_back((r + 1) * 100 + c);
    }
    return Grid(rows);
}

inline std::vector<Items> SameReels(const Items& items) {
    return std::vector<Items>(5, items);
}

// Throws with Create's error text when it answers null, so callers can use the result without
// checking it.
inline std::unique_ptr<CorvaneSlotLinePlay> Play(const std::vector<Items>& reels,
                                                 const std::vector<std::vector<std::int32_t>>& lines,
                                                 bool bonusOnLine = false, std::int32_t rows = 3,
                                                 const Array2<std::int32_t>& payTable = TellingPayTable()) {
    std::string error;
    auto play = CorvaneSlotLinePlay::Create(ReelsArray(reels), payTable, Grid(lines), true, bonusOnLine, 3,
                                            rows, &error);
    if (!play) throw std::runtime_error(error);
    return play;
}

}  // namespace Zeph::Data::Fixture
