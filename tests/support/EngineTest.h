#pragma once
// Fixture for tests that use the engine: a clean world, clock and a fresh persistent data
// directory per test, torn down afterwards. Frames are driven by hand with Step().
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace TestSupport {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        content_roots_ = Engine::Application::contentRoots();
        std::random_device rd;
        data_dir_ = std::filesystem::temp_directory_path() /
                    ("marzelle-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(data_dir_));
    }
    void TearDown() override {
        Engine::Reset();
        Engine::Application::SetContentRoots(content_roots_);
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }

    // Runs `count` frames of `dt` seconds.
    static void Step(int count = 1, double dt = 0.1) { Engine::RunFrames(count, dt); }

    const std::filesystem::path& dataDir() const { return data_dir_; }

  private:
    std::filesystem::path data_dir_;
    std::vector<std::filesystem::path> content_roots_;
};

}  // namespace TestSupport
