// The front end offscreen: the social kit's screenshot reads the frame it draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "FrontEnd.h"
#include "platform/ui/UiFixture.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

class FrontEndScreen : public UiTesting::UiFixture {};

TEST_F(FrontEndScreen, TheSocialKitsScreenshotReadsTheFrameOffscreen) {
    auto* backdrop = AddWidget(Child(root(), "backdrop"), 4000, 4000);
    backdrop->color = {1, 0, 0, 1};
    std::string error;
    App::FrontEndOptions options;
    options.window = false;
    auto front = App::FrontEnd::Start(options, &error);
    ASSERT_TRUE(front) << error;
    ASSERT_TRUE(ZephSocialKitFacebook::readScreen);
    const auto pixel = [](const ZephSocialKitFacebook::ScreenPixels& s, int x, int y) {
        const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + x) * 3;
        return Rgb{s.rgb[at], s.rgb[at + 1], s.rgb[at + 2]};
    };

    Step();
    auto screen = ZephSocialKitFacebook::readScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->width, 1136);
    EXPECT_EQ(screen->height, 640);
    ASSERT_EQ(screen->rgb.size(), 1136u * 640u * 3u);
    EXPECT_EQ(pixel(*screen, 0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(*screen, 1135, 639), (Rgb{255, 0, 0}));

    // Offscreen no frame is drawn unless asked for: the picture is the screen as it is now.
    backdrop->color = {0, 0, 1, 1};
    Step();
    screen = ZephSocialKitFacebook::readScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(pixel(*screen, 568, 320), (Rgb{0, 0, 255}));

    front.reset();
    EXPECT_FALSE(ZephSocialKitFacebook::readScreen);
}

}  // namespace
