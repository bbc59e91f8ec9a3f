// Tile positions for a few lobby replies: small and big tiles in two rows, coming-soon padding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LobbyLayout.h"

namespace {

// Runs the lobby's tile layout on plain data, with no engine or scene. A table of tile sizes goes
// through ProcessLobbyDatas, which pads the list in place and returns one offset per cell, and
// AdjustStartX is checked on its own.
constexpr std::int32_t kSmall = 0;  // a reply entry's size: counts as 65538
constexpr std::int32_t kBig = 0x00010004;

struct LayoutCase {
    const char* name;
    std::vector<std::int32_t> sizes;
    // Entries plus fillers; places needs this many pairs, since the checks index it up to cells.
    std::size_t cells;
    // (column, row) per cell; row 0 is the upper row.
    std::vector<std::pair<int, int>> places;
};

TEST(LobbyLayout, SmallAndBigTilesInTwoRowsWithFillers) {
    const int x0 = -270;
    // Cells fill down each column, and a big tile uses up two turns: big at (0, 1) also takes (1,
    // 0), so the next tile lands at (1, 1).
    const LayoutCase cases[] = {
        {"small small big small",
         {kSmall, kSmall, kBig, kSmall},
         6,
         {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 0}}},
        {"small big small: the big tile meets the lower row",
         {kSmall, kBig, kSmall},
         4,
         {{0, 0}, {0, 1}, {1, 1}, {2, 0}}},
        {"five with one big get one filler",
         {kSmall, kBig, kSmall, kSmall, kSmall},
         6,
         {{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {3, 0}}},
        {"even count gets two fillers", {kSmall, kSmall}, 4, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"empty lobby is two fillers", {}, 2, {{0, 0}, {0, 1}}},
    };
    for (const auto& c : cases) {
        std::vector<LobbyItemData> items;
        for (const auto size : c.sizes) {
            LobbyItemData item;
            item.type = LobbyItemType::Slot;
            item.size = size;
            items.push_back(item);
        }
        const auto offsets = LobbyLayout::ProcessLobbyDatas(items, x0);
        // ASSERT stops here on a wrong count, as the loops below index items, offsets and places
        // together.
        ASSERT_EQ(items.size(), c.cells) << c.name;
        ASSERT_EQ(offsets.size(), c.cells) << c.name;
        for (std::size_t i = c.sizes.size(); i < items.size(); ++i)
            EXPECT_EQ(items[i].type, LobbyItemType::ComingSoon) << c.name;
        for (std::size_t i = 0; i < c.cells; ++i) {
            // Columns are 238 apart: column 3 gives -270 + 714 = 444.
            EXPECT_EQ(offsets[i].x, x0 + c.places[i].first * 238) << c.name << " cell " << i;
            EXPECT_EQ(offsets[i].y, c.places[i].second == 0 ? 110 : -110) << c.name << " cell " << i;
            EXPECT_EQ(items[i].size == 0, false) << "a size of 0 counts as 65538";
        }
    }
}

TEST(LobbyLayout, FirstColumnFollowsTheScreenAspect) {
    EXPECT_EQ(LobbyLayout::AdjustStartX(-290, 1136, 640), -270);  // 1.775: the design aspect
    EXPECT_EQ(LobbyLayout::AdjustStartX(-290, 1280, 960), -202);  // 4:3
    // A height of 0 gives no aspect, so the start comes back unchanged.
    EXPECT_EQ(LobbyLayout::AdjustStartX(-290, 100, 0), -290);
}

}  // namespace
