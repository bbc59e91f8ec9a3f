// The screens as the player sees them: each scene is loaded from data, run for a few frames of a
// fixed clock, drawn offscreen at the design size and compared with its reference picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiView.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/Toolkit.h"  // registers the widget classes scenes name
#include "support/EngineTest.h"
#include "support/GoldenImage.h"

namespace {

class Screens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetScreenSize(Render::SdlVideo::kDesignWidth, Render::SdlVideo::kDesignHeight);
        std::string error;
        video_ = Render::SdlVideo::Open({.offscreen = true}, &error);
        ASSERT_TRUE(video_) << error;
        ASSERT_TRUE(Render::LoadPictureIndex(Render::RenderContext::Current().pictures,
                                             Render::DefaultPictureDir(), &error))
            << error;
        backend_ = std::make_unique<Render::SdlBackend>(*video_, Render::RenderContext::Current().pictures);
        backend_->SetView([](int) { return App::UiView(); });
    }
    void TearDown() override {
        backend_.reset();
        video_.reset();
        EngineTest::TearDown();
    }
    // The scene after `frames` frames of 1/60 s.
    Render::SurfacePtr Show(const std::string& scene, int frames) {
        EXPECT_TRUE(Engine::SceneManager::LoadScene(scene));
        Step(frames, 1.0 / 60);
        Render::RenderList list;
        Render::Collect(list);
        video_->BeginFrame();
        backend_->Submit(list);
        video_->Present();
        return video_->ReadFrame();
    }
    std::unique_ptr<Render::SdlVideo> video_;
    std::unique_ptr<Render::SdlBackend> backend_;
};

// The start-up screen and the lobby are drawn by the lobby's own screen tests
// (tests/lobby/screens), which know the scenes' controllers.

}  // namespace
