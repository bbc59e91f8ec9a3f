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
#include "presentation/clock/GameClock.h"
#include "presentation/effects/PrefebFactory.h"
#include "presentation/flights/UserExpEffects.h"
#include "presentation/tweens/AnimationUtil.h"
#include "support/EngineTest.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"

namespace {

class FxGolden : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto roots = Engine::Application::contentRoots();
        roots.insert(roots.begin(), PRESENTATION_TEST_ROOT);
        Engine::Application::SetContentRoots(roots);
        GameClock::SetPaused(false);
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
    }
    void TearDown() override {
        screen_.Close();
        EngineTest::TearDown();
    }
    Render::SurfacePtr Draw() { return screen_.Draw(); }
    TestSupport::OffscreenScreen screen_;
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
