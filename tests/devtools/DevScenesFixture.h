#pragma once
// The fixture of the developer-scene tests: the design screen, a fresh pointer, the test's data
// directory as the working directory (where the simulator writes its reports), and the settings
// and pointer put back afterwards. Free of the UI toolkit's headers, as the driver is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devtools/DevSceneDriver.h"
#include "devtools/DevSettings.h"
#include "platform/engine/Application.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace DevScenesTesting {

class Fixture : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetScreenSize(1136, 640);
        ResetPointer();
        workingDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir());
    }
    void TearDown() override {
        std::filesystem::current_path(workingDir_);
        DevTools::SetDevSettings({});
        ResetPointer();
        EngineTest::TearDown();
    }
    void Open(const std::string& name) {
        std::string error;
        ASSERT_TRUE(OpenScene(name, &error)) << error;
    }
    bool Press(const std::string& caption) {
        const bool found = PressButton(caption);
        EXPECT_TRUE(found) << "no button " << caption;
        return found;
    }
    static std::string LabelText() { return LabelTexts(); }

    std::filesystem::path workingDir_;
    TestSupport::LogCapture logs_;
};

}  // namespace DevScenesTesting
