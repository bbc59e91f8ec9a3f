// A real window on the program's own X display: a pointer click sent through SDL's event queue at
// a button's drawn place reaches that button only, in windows that are not the design size and
// after the window is resized, also when the window is twice the design size and its frame is
// drawn at the window's own pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/FrameDraw.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlInput.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/UiFixture.h"
#include "window/PointerEvents.h"
#include "window/Xvfb.h"

namespace {

using Engine::GameObject;

class WindowClick : public UiTesting::UiFixture {};

TEST_F(WindowClick, AClickInTheWindowReachesTheButtonUnderIt) {
    std::string error;
    switch (WindowTest::RequireDisplay(&error)) {
        case WindowTest::DisplayState::Missing:
            GTEST_SKIP() << error;
        case WindowTest::DisplayState::Failed:
            FAIL() << error;
        case WindowTest::DisplayState::Ready:
            break;
    }
    Engine::Application::SetScreenSize(1136, 640);
    const auto video =
        Render::SdlVideo::Open({.offscreen = false, .windowWidth = 900, .windowHeight = 700}, &error);
    ASSERT_TRUE(video) << error;
    auto backend = std::make_shared<Render::SdlBackend>(*video, Render::RenderContext::Current().pictures);
    auto* button = Child(root(), "button", {250, -120, 0});
    AddWidget(button, 120, 60, 5)->spriteName = "btn_spin";
    auto* other = Child(root(), "other", {-250, 120, 0});
    AddWidget(other, 120, 60, 5);
    std::vector<std::string> clicks;
    UI::UIEventListener::Get(button)->onClick = [&](GameObject*) { clicks.push_back("button"); };
    UI::UIEventListener::Get(other)->onClick = [&](GameObject*) { clicks.push_back("other"); };

    Render::FrameDraw frames(backend, Render::FrameDraw::When::OnRequest);
    SDL_Window* window = video->window();
    ASSERT_TRUE(window);

    // A window taller than the design screen (bars above and below), then one wider (bars left
    // and right), then one of twice its pixels: each click goes where its button is drawn now.
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{900, 700}, Size{1400, 500}, Size{2272, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SDL_SetWindowSize(window, size.width, size.height);
        ASSERT_NO_FATAL_FAILURE(WindowTest::AwaitWindowSize(*video, size.width, size.height));
        frames.Draw();
        // Frame pixels a unit: the window's own, never under 1 (2 for the window of 2272 x 1280,
        // the frame's shape being the first window's).
        const float scale = std::max(1.f, std::min(static_cast<float>(size.width) / video->frameWidth(),
                                                   static_cast<float>(size.height) / 640));
        EXPECT_FLOAT_EQ(video->scale(), scale);
        EXPECT_EQ(video->pixelHeight(), static_cast<int>(std::lround(640 * scale)));
        if (size.width == 2272) {
            EXPECT_EQ(video->pixelHeight(), 1280);
        }
        const Render::Letterbox box = video->letterbox();
        const auto click = [&](Engine::Vector2 design) {
            const auto at = box.ToWindow(design);
            WindowTest::PushClick({static_cast<int>(at.x), static_cast<int>(at.y)});
            Render::PumpEvents(box);
            Step();
        };
        clicks.clear();
        click({568 + 250, 320 - 120});
        click({568 - 250, 320 + 120});
        click({-20, -20});  // in a bar, outside the drawn screen
        EXPECT_EQ(clicks, (std::vector<std::string>{"button", "other"}));
    }
}

}  // namespace
