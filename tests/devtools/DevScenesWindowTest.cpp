// Each developer scene in a real window on the program's own X display, opened as --dev-scene
// opens it: a pointer click sent through SDL's event queue where a button is drawn presses that
// button, in a window that is not the design size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "DevSceneFlag.h"
#include "devtools/FxTest.h"
#include "devtools/SlotSpinTest.h"
#include "devtools/SocketTest.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/RenderContext.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlInput.h"
#include "platform/render/sdl/SdlVideo.h"
#include "platform/ui/UICamera.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/LogCapture.h"
#include "window/PointerEvents.h"
#include "window/Xvfb.h"

namespace {

// Runs developer scenes in a 1000 by 700 window while the design screen is 1136 by 640, so a click
// lands only if the letterbox mapping is right. SetUp builds the video, a backend on it and a
// frame drawer on that backend. Open loads a scene, steps it and draws it; Click finds a button
// among the GUI's current controls and sends a press through SDL's queue, then steps and draws
// again. The tests read the outcome from the scene's component or from the captured log.
class DevScenesWindow : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        // GTEST_SKIP and FAIL both return from SetUp, so no case falls through and nothing below
        // runs without a display.
        switch (WindowTest::RequireDisplay(&error)) {
            case WindowTest::DisplayState::Missing:
                GTEST_SKIP() << error;
            case WindowTest::DisplayState::Failed:
                FAIL() << error;
            case WindowTest::DisplayState::Ready:
                break;
        }
        Engine::Application::SetScreenSize(1136, 640);
        video_ =
            Render::SdlVideo::Open({.offscreen = false, .windowWidth = 1000, .windowHeight = 700}, &error);
        ASSERT_TRUE(video_) << error;
        // A fatal failure inside the helper returns only from the helper; this wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(WindowTest::AwaitWindowSize(*video_, 1000, 700));
        backend_ = std::make_shared<Render::SdlBackend>(*video_, Render::RenderContext::Current().pictures);
        frames_ = std::make_unique<Render::FrameDraw>(backend_, Render::FrameDraw::When::OnRequest);
        // Stored only once the window is up, so an empty path tells TearDown that SetUp ended
        // early. From here on, relative paths resolve inside dataDir().
        workingDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir());
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, when there is no directory to return
        // to.
        if (!workingDir_.empty()) std::filesystem::current_path(workingDir_);
        // Reverse of the building order: the drawer was made from the backend and the backend from
        // the video, which stays until the engine has been torn down.
        frames_.reset();
        backend_.reset();
        EngineTest::TearDown();
        video_.reset();
    }
    // A failed assertion returns from Open alone; the calling test carries on with its next line.
    void Open(const std::string& name) {
        std::string error;
        ASSERT_TRUE(App::OpenDevScene(name, &error)) << error;
        Step();
        frames_->Draw();
        ASSERT_NE(Debug::DebugGui::Current(), nullptr);
    }
    // A click where the button of that caption is drawn, through SDL's queue.
    void Click(const std::string& caption) {
        Debug::DebugGui* gui = Debug::DebugGui::Current();
        ASSERT_NE(gui, nullptr);
        for (const auto& c : gui->Controls()) {
            // The caption must match exactly, and the first button that has it is the one pressed.
            if (c.kind != Debug::ControlKind::Button || c.text != caption) continue;
            // For example, a button at x 100, y 40, 200 wide and 60 high has its centre at (200,
            // 70) in GUI units, which is (200, 570) in the design's before ToWindow maps it.
            const Render::Letterbox box = video_->letterbox();
            // The GUI covers the design screen: its units are the design's, counted from the top
            // left, where the design's pixels count from the bottom left.
            const auto at = box.ToWindow({c.rect.x + c.rect.width / 2, 640 - (c.rect.y + c.rect.height / 2)});
            WindowTest::PushClick({static_cast<int>(at.x), static_cast<int>(at.y)});
            // PushClick only queues the click. It has to be pumped before Step, or the frame would
            // run without it.
            Render::PumpEvents(box);
            Step();
            frames_->Draw();
            return;
        }
        FAIL() << "no button " << caption;
    }

    std::unique_ptr<Render::SdlVideo> video_;
    std::shared_ptr<Render::SdlBackend> backend_;
    std::unique_ptr<Render::FrameDraw> frames_;
    std::filesystem::path workingDir_;
    TestSupport::LogCapture logs_;
};

TEST_F(DevScenesWindow, TheSpinSimulatorRunsFromItsButton) {
    Open("SlotSpinTest");
    auto* sim =
        Engine::GameObject::Find("UI Root/DebugGui/SlotSpinTest")->GetComponent<DevTools::SlotSpinTest>();
    sim->spins = 5000;
    Click("SpinTest");
    EXPECT_TRUE(logs_.Contains("SpinTest user"));
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return !sim->Running(); }, 0.1, std::chrono::seconds(120)));
    Step();
    EXPECT_TRUE(std::filesystem::exists(sim->LastFile())) << sim->LastError();
}

TEST_F(DevScenesWindow, TheSocketScreenConnectsAndItsShutButtonsDoNothing) {
    Open("SocketTest");
    auto* screen =
        Engine::GameObject::Find("UI Root/DebugGui/SocketTest")->GetComponent<DevTools::SocketTest>();
    Click("Connect Server");
    // The test starts no server, so only the attempt to connect is checked.
    EXPECT_NE(screen->Status().find("connecting to"), std::string::npos) << screen->Status();
    Click("Send VERIFY_REQ Msg");
    EXPECT_TRUE(logs_.Contains("SendVerifyReq: userId == null"));
    Click("Send SPIN Msg");
    // No verification succeeded, so the spin request must leave no trace in the status.
    EXPECT_EQ(screen->Status().find("message 107"), std::string::npos);
}

TEST_F(DevScenesWindow, TheEffectScenesPlayFromTheirButtons) {
    Open("FxTest");
    auto* fx = Engine::GameObject::Find("UI Root/DebugGui/FxTest")->GetComponent<DevTools::FxTest>();
    Click(DevTools::FxTest::kPlay);
    EXPECT_NE(fx->FxStart.get(), nullptr);
    Click(DevTools::FxTest::kRemove);
    // Click has already run one frame after the press; the reference is expected to be empty after
    // a second one.
    Step();
    EXPECT_EQ(fx->FxStart.get(), nullptr);

    Open("ParticleTest");
    Click("Particle A");
    EXPECT_NE(Engine::GameObject::Find("UI Root/FxRoot/ExpShine"), nullptr);
    // Nothing is clicked here: opening the scene must be enough to log the event.
    Open("SmallTests");
    EXPECT_TRUE(logs_.Contains("testFlurry: sent testEvent"));
}

}  // namespace
