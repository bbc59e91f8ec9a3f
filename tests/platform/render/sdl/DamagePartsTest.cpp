/*
 * Feeds tables of changed boxes to Render::MergeDamage and checks the parts that come back in
 * three ways: how many there are, how many pixels they take at most, and whether each box with
 * area is still covered. The last two checks pull against each other, since dropping a box would
 * lower the area and growing a part would cover more.
 */
#include "platform/render/sdl/DamageParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Covers(const std::vector<SDL_Rect>& parts, const SDL_Rect& box) {
    // Every pixel of the box lies in some part.
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            // A box may be covered by several parts together, so the search is made anew for each
            // pixel rather than for one part that holds the whole box.
            for (const SDL_Rect& part : parts)
                in = in || SDL_PointInRect(&p, &part);
            if (!in) return false;
        }
    return true;
}

struct DamageCase {
    const char* what;
    std::vector<SDL_Rect> boxes;
    int maxParts;
    std::size_t parts;  // how many parts come out
    long long area;     // the pixels they cover, at most
};

TEST(DamageParts, BoxesJoinWhenTheyTouchAndStayApartWhenFar) {
    const std::vector<DamageCase> cases = {
        {"nothing changed", {}, 8, 0, 0},
        {"boxes without area", {{5, 5, 0, 10}, {5, 5, 10, -1}}, 8, 0, 0},
        {"overlapping boxes", {{0, 0, 100, 50}, {50, 20, 100, 50}}, 8, 1, 150 * 70},
        {"small boxes near each other", {{0, 0, 20, 20}, {40, 0, 20, 20}}, 8, 1, 60 * 20},
        {"a ticker at the top and a label at the bottom",
         {{300, 4, 200, 52}, {304, 4, 200, 52}, {100, 560, 180, 60}},
         8,
         2,
         204 * 52 + 180 * 60},
        {"a box that joins two parts into one",
         {{0, 0, 40, 40}, {100, 0, 40, 40}, {30, 10, 80, 10}},
         8,
         1,
         140 * 40},
        {"more boxes apart than parts allowed",
         {{0, 0, 20, 20}, {500, 0, 20, 20}, {1000, 0, 20, 20}, {0, 600, 20, 20}, {1000, 600, 20, 20}},
         3,
         3,
         1136 * 640},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parts = Render::MergeDamage(c.boxes, c.maxParts);
        EXPECT_EQ(parts.size(), c.parts);
        // The area is an upper bound, so a tighter merge still passes. For the ticker, x runs from
        // 300 to 504, which gives 204 * 52, and the label adds 180 * 60.
        EXPECT_LE(Render::DamageArea(parts), c.area);
        for (const SDL_Rect& box : c.boxes) {
            if (box.w > 0 && box.h > 0) {
                EXPECT_TRUE(Covers(parts, box)) << box.x << "," << box.y;
            }
        }
    }
}

}  // namespace
