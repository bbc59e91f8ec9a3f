// The developer scenes as the --dev-scene flag opens them, their buttons pressed through the UI
// camera's pointer path: the spin simulator writes its numbered report files in the working
// directory, the socket test screen verifies, enters a machine, opens the chat and spins against
// the local game server, its request buttons shut until a reply opened them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DevSceneFlag.h"
#include "devtools/DevSceneDriver.h"
#include "devtools/DevSettings.h"
#include "devtools/SlotSpinTest.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/LogCapture.h"

namespace {
class DevScenes : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetScreenSize(1136, 640);
        DevScenesTesting::ResetPointer();
        workingDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir());
    }
    void TearDown() override {
        std::filesystem::current_path(workingDir_);
        DevTools::SetDevSettings({});
        DevScenesTesting::ResetPointer();
        EngineTest::TearDown();
    }
    void Open(const std::string& name) {
        std::string error;
        ASSERT_TRUE(DevScenesTesting::OpenScene(name, &error)) << error;
    }
    bool Press(const std::string& caption) {
        const bool found = DevScenesTesting::PressButton(caption);
        EXPECT_TRUE(found) << "no button " << caption;
        return found;
    }
    static std::string LabelText() { return DevScenesTesting::LabelTexts(); }

    std::filesystem::path workingDir_;
    TestSupport::LogCapture logs_;
};

TEST_F(DevScenes, AnUnknownNameOpensNothingAndListsTheScenes) {
    std::string error;
    EXPECT_FALSE(App::OpenDevScene("Lobby", &error));
    EXPECT_NE(error.find("SlotSpinTest"), std::string::npos);
    EXPECT_FALSE(App::OpenDevScene("../Lobby", &error));
    const auto flags =
        App::ExtractDevSceneFlag({"--dev-scene", "SocketTest", "--dev-user-id", "42", "--headless"});
    EXPECT_EQ(flags.name, "SocketTest");
    EXPECT_EQ(flags.settings.testUserId, "42");
    EXPECT_EQ(flags.rest, std::vector<std::string>{"--headless"});
    EXPECT_FALSE(App::ExtractDevSceneFlag({"--dev-scene"}).error.empty());
}

TEST_F(DevScenes, SpinTestWritesANumberedReportPerRunAndShowsItsProgress) {
    Open("SlotSpinTest");
    auto* sim =
        Engine::GameObject::Find("UI Root/DebugGui/SlotSpinTest")->GetComponent<DevTools::SlotSpinTest>();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->spins, 1000000);
    sim->spins = 20000;
    sim->seed = 3;
    const int before = DevTools::SlotSpinTest::UserNum();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Press("SpinTest"));
        EXPECT_TRUE(sim->Running() || !sim->LastFile().empty());
        ASSERT_TRUE(
            TestSupport::FramesUntil([&] { return !sim->Running(); }, 0.1, std::chrono::seconds(120)));
        Step();
        const std::string file = "PIRATE_user" + std::to_string(before + 2 * run);
        EXPECT_EQ(sim->LastFile(), file);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_NE(LabelText().find("written: " + file), std::string::npos) << LabelText();
        EXPECT_NE(LabelText().find("SpinTest _LinePayout Win: "), std::string::npos);
    }
    // The second run started from zero: both files say the same of the same seed.
    std::ifstream a("PIRATE_user" + std::to_string(before + 2)),
        b("PIRATE_user" + std::to_string(before + 4));
    const std::string ta((std::istreambuf_iterator<char>(a)), {}),
        tb((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(ta, tb);
    EXPECT_TRUE(
        logs_.Contains("SpinTest user" + std::to_string(before + 2) + "MyCash: 5000000_totalBet: 150"));
}

}  // namespace
