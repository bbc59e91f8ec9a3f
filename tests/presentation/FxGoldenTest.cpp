// A coin flight, a star flight and a dialog punch as the player sees them: the test scene is
// loaded, both flights start on a fixed 1/30 s clock with fixed seeds, a dialog punches in
// a little before 1.2 s, and the frame at 1.2 s (coins and stars in the air, the dialog still
// at its punch scale) is drawn offscreen and compared with its reference picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "UiView.h"
#include "core/runtime/Dispatcher.h"
#include "core/runtime/GameMessageType.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/events/Messenger.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/Toolkit.h"
#include "presentation/AnimationUtil.h"
#include "presentation/GameClock.h"
#include "presentation/PrefebFactory.h"
#include "presentation/UserExpEffects.h"
#include "support/EngineTest.h"
#include "support/GoldenImage.h"

namespace {

class FxGolden : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto roots = Engine::Application::contentRoots();
        roots.insert(roots.begin(), PRESENTATION_TEST_ROOT);
        Engine::Application::SetContentRoots(roots);
        Engine::Application::SetScreenSize(Render::SdlVideo::kDesignWidth, Render::SdlVideo::kDesignHeight);
        GameClock::SetPaused(false);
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
    Render::SurfacePtr Draw() {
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

TEST_F(FxGolden, CoinAndStarFlightsAndADialogPunchMatchTheirReference) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("FxFlights"));
    Step(1, 1.0 / 30);
    Dispatcher::main();
    auto* stars = Engine::GameObject::Find("Effects")->GetComponent<UserExpEffects>();
    ASSERT_NE(stars, nullptr);
    stars->_starBegin = Engine::GameObject::Find("UI Root/mainCamera/GameMain/StarBegin");
    stars->_fxCamera = Engine::GameObject::Find("UI Root");
    stars->_starBeginRange = 120;
    Events::Messenger::Broadcast<int, int>(GameMessageType::GAME_MSG_BONUS_PAYOUT_COIN, 40000, 100);
    Events::Messenger::Broadcast<int, std::function<void()>>(GameMessageType::GAME_MSG_PLAY_EXP_EFFECT,
                                                             100000, std::function<void()>([] {}));
    Step(31, 1.0 / 30);
    Engine::GameObject* dialog = PrefebFactory::CreateInRoot("FxDialog", 1);
    ASSERT_NE(dialog, nullptr);
    dialog->transform().SetLocalPosition({300, 110, 0});
    AnimationUtil::ShowWithPunch(dialog, {0.01f, 0.01f, 0.01f}, {1.15f, 1.15f, 1.15f}, {1, 1, 1}, "", false);
    Step(5, 1.0 / 30);
    EXPECT_GT(dialog->transform().localScale().x, 1.05f);  // still punched, not yet settled
    const auto frame = Draw();
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("fx_flights", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
