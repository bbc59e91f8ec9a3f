#pragma once
// A fresh engine, an empty local store in a temporary directory and a game server on loopback,
// with frames driven by hand at a fixed step.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "core/http/FakeGameServer.h"
#include "core/store/LocalStorageHelper.h"
#include "core/web/URLs.h"
#include "platform/engine/Engine.h"
#include "platform/http/NetworkClock.h"
#include "support/LogCapture.h"

namespace TestSupport {

class SessionFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        Engine::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "marzelle_http_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        LocalStorageHelper::SetRootDirectory(dir_.string());
        URLs::SetUrlPrefix(server.Base());
    }
    void TearDown() override {
        Engine::Reset();
        URLs::SetUrlPrefix("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs frames until done() holds; fails after a real-time deadline so that a lost callback
    // cannot hang the test.
    bool FramesUntil(const std::function<bool()>& done) {
        return PollUntil(
            done, [] { Engine::Frame(kFrame); }, std::chrono::seconds(10));
    }
    void Frames(int count) { Engine::RunFrames(count, kFrame); }
    // Network time-outs run on a steady real clock; a test of a silent peer moves it on by hand
    // instead of waiting.
    void AdvanceNetworkClock(double seconds) { netOffset_ += seconds; }

    FakeGameServer server{1000, 50};
    LogCapture logs;
    std::filesystem::path dir_;
    double netOffset_ = 0;
    Http::NetworkClock::Override netClock_{[this] { return Http::NetworkClock::Steady() + netOffset_; }};
};

}  // namespace TestSupport
