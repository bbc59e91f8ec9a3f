// The wheel and seven-day screens as the player sees them, drawn offscreen on a fixed clock and
// compared with their reference pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiView.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/DeviceClock.h"
#include "core/web/URLs.h"
#include "lobby/rewards/DailyBonus.h"
#include "lobby/rewards/WheelGameDrag.h"
#include "lobby/rewards/WheelGameInLobby.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Collect.h"
#include "platform/render/PictureIndex.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/Toolkit.h"
#include "support/EngineTest.h"
#include "support/GoldenImage.h"
#include "support/OffscreenScreen.h"
#include "support/RefusingPort.h"

namespace {

// Draws a reward scene into an offscreen surface and compares it with a stored picture. Everything
// that could alter the pixels is pinned first: the clock, the data directory, the balance and a
// network port that refuses connections. Show() then loads the scene, steps a fixed number of
// frames and returns the drawing. A test that needs other player data must set it before calling
// Show().
class RewardGoldens : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        DeviceClock::SetSourceForTesting(
            [] { return DeviceClock::TimePoint(std::chrono::seconds(1798527600)); });
        LocalStorageHelper::SetRootDirectory(dataDir().string());
        // With connections refused, no server reply can change a screen between two runs.
        URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::RefusingPort()));
        std::string error;
        ASSERT_TRUE(screen_.Open(&error)) << error;
        agent_ = DataStoreAgent::Instance();
        UserData user;
        user.id = "7";
        user.chips = 123456;
        agent_->UpdateUserData(user);
    }
    void TearDown() override {
        // Taken down in reverse: the screen closes first and the base class goes last, after the
        // process-wide settings are cleared.
        screen_.Close();
        URLs::SetUrlPrefix("");
        DeviceClock::SetSourceForTesting({});
        LocalStorageHelper::SetRootDirectory("");
        EngineTest::TearDown();
    }
    Render::SurfacePtr Show(const std::string& scene, int frames) {
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // recorded here and the caller checks the returned surface.
        EXPECT_TRUE(Engine::SceneManager::LoadScene(scene));
        Step(frames, 1.0 / 60);
        return screen_.Draw();
    }
    TestSupport::OffscreenScreen screen_;
    DataStoreAgent* agent_ = nullptr;
};

TEST_F(RewardGoldens, WheelScreenMatchesItsReference) {
    const auto frame = Show(WheelGameInLobby::kSceneName, 3);
    ASSERT_TRUE(frame);
    // The fixed seed starts the disc at 274 degrees: the reference shows 1,250 under the pointer,
    // the prize that angle reads, so the art and the read-out agree.
    ASSERT_NE(WheelGameDrag::Inst, nullptr);
    EXPECT_EQ(Wheel::PrizeOf(WheelGameDrag::Inst->transform().localEulerAngles().z), 1250);
    const auto result = TestSupport::CompareWithGolden("wheel_game", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

TEST_F(RewardGoldens, SevenDayScreenMatchesItsReference) {
    // A streak of 2 counts from 0, so the picture shows the third day, worth 60,000, as today's.
    agent_->daily7Bonus = {20000, 40000, 60000, 80000, 100000, 150000, 200000};
    agent_->LoginStreakDay = 2;
    const auto frame = Show(DailyBonus::kSceneName, 3);
    ASSERT_TRUE(frame);
    const auto result = TestSupport::CompareWithGolden("daily_bonus", frame.get());
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
