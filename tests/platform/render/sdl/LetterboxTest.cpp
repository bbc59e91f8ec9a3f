#include "platform/render/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct WindowCase {
    int width, height;
    float scale, offsetX, offsetY;
};

// Wider windows get bars left and right, taller ones above and below.
const WindowCase kWindows[] = {
    {1136, 640, 1.0f, 0, 0},  {2272, 1280, 2.0f, 0, 0},
    {1280, 640, 1.0f, 72, 0}, {1136, 852, 1.0f, 0, 106},
    {568, 320, 0.5f, 0, 0},   {800, 600, 800 / 1136.0f, 0, (600 - 640 * 800 / 1136.0f) / 2},
};

TEST(Letterbox, ScalesAndCentresTheDesignScreenInEveryWindow) {
    for (const auto& c : kWindows) {
        Render::Letterbox box;
        box.windowWidth = c.width;
        box.windowHeight = c.height;
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_NEAR(box.offsetX(), c.offsetX, 1e-3);
        EXPECT_NEAR(box.offsetY(), c.offsetY, 1e-3);
        // The design corners land on the drawn area's corners (y flips: design is y up).
        const auto bottomLeft = box.ToWindow({0, 0});
        EXPECT_NEAR(bottomLeft.x, c.offsetX, 1e-3);
        EXPECT_NEAR(bottomLeft.y, c.height - c.offsetY, 1e-3);
        // And a window point maps back to the design point it shows.
        for (const Engine::Vector2 p :
             {Engine::Vector2{100, 50}, Engine::Vector2{1000, 600}, Engine::Vector2{568, 320}}) {
            const auto back = box.ToDesign(box.ToWindow(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
    }
}

}  // namespace
