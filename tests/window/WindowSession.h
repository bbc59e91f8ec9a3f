// The client in a real window on the test's private X display against its own local game
// server, and the ways a person reaches it: objects found by path, frames run on the test's
// clock, pointer events pushed through SDL's queue at the place an object is drawn.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Boot.h"
#include "FrontEnd.h"
#include "UiView.h"
#include "core/util/DeviceClock.h"
#include "e2e/Process.h"
#include "e2e/SessionText.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "window/PointerEvents.h"
#include "window/Xvfb.h"

namespace WindowTest {

class WindowSession : public ::testing::Test {
  protected:
    using Clock = std::chrono::steady_clock;
    static constexpr int kServerMs = 20000;
    static constexpr auto kStepLimit = std::chrono::seconds(60);  // any one stop of a road

    // The server with `serverArgs` beside its own ports and player file, then the client booted
    // into a window of the size; skips where no display can be had.
    void StartSession(std::vector<std::string> serverArgs, int width, int height) {
        std::string why;
        switch (RequireDisplay(&why)) {
            case DisplayState::Missing:
                GTEST_SKIP() << why;
            case DisplayState::Failed:
                FAIL() << why;
            case DisplayState::Ready:
                break;
        }
        width_ = width;
        height_ = height;
        // The device's wall clock stands at the session's start, so the lobby's offer countdowns
        // show the same time in every picture.
        const auto start = DeviceClock::Now();
        DeviceClock::SetSourceForTesting([start] { return start; });
        std::vector<std::string> args = {"--http-port", "0",    "--socket-port",
                                         "0",           "--db", dir_.File("players.db")};
        args.insert(args.end(), serverArgs.begin(), serverArgs.end());
        server_ = std::make_unique<E2eTest::Process>(MARZELLE_SERVER_PROGRAM, args, dir_.File("server.out"),
                                                     dir_.File("server.err"));
        const auto ports = E2eTest::ParsePorts(server_->FirstLine(kServerMs));
        ASSERT_TRUE(ports) << server_->Err();
        App::LaunchSettings settings;
        settings.httpPort = ports->http;
        settings.socketPort = ports->socket;
        settings.engine.dataDir = dir_.File("client");
        settings.engine.windowWidth = width;
        settings.engine.windowHeight = height;
        ASSERT_TRUE(App::Boot(settings));
        std::string error;
        App::FrontEndOptions window;
        window.windowWidth = width;
        window.windowHeight = height;
        front_ = App::FrontEnd::Start(window, &error);
        ASSERT_TRUE(front_) << error;
    }
    void TearDown() override {
        front_.reset();
        DeviceClock::SetSourceForTesting({});
        Zeph::Net::StarmoorCasinoSDK::CloseSocket();
        Engine::Reset();
        if (server_) {
            EXPECT_EQ(server_->Wait(kServerMs, SIGTERM), 0);
        }
    }

    void Frame() { Engine::Frame(frameStep_); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until `done`, or false at the stop's deadline.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::seconds limit = kStepLimit) {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() >= deadline) return false;
            Frame();
        }
        return true;
    }

    static Engine::GameObject* Find(const std::string& path) {
        UI::UIRoot* root = UI::UIRoot::Current();
        Engine::GameObject* found = root ? root->gameObject()->FindChild(path) : nullptr;
        return found ? found : Engine::GameObject::Find(path);
    }
    static bool Shown(const std::string& path) {
        Engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    static bool ButtonReady(const std::string& path) {
        Engine::GameObject* object = Find(path);
        if (!object || !object->activeInHierarchy()) return false;
        const UI::UIButton* button = object->GetComponent<UI::UIButton>();
        return !button || button->isEnabled();
    }
    static bool InScene(const std::string& scene) { return Engine::SceneManager::activeSceneName() == scene; }
    // A guest's first lobby of the day opens the profile editor: closed as a player who only wants
    // to play closes it.
    void CloseProfilePrompt() {
        ASSERT_TRUE(FramesUntil([] { return ButtonReady("setUserProfileUI/btnClose"); }))
            << "a guest's first lobby did not ask for a profile";
        ASSERT_NO_FATAL_FAILURE(Click("setUserProfileUI/btnClose"));
        ASSERT_TRUE(FramesUntil([] { return !Shown("setUserProfileUI/btnClose"); })) << "the editor stayed";
    }
    static std::string LabelText(const std::string& path) {
        Engine::GameObject* object = Find(path);
        const UI::UILabel* label = object ? object->GetComponentInChildren<UI::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }

    // A point of the UI world in window pixels: through the UI view the window draws with and the
    // window's letterbox.
    SDL_Point WindowAt(Engine::Vector2 world) const {
        const Engine::Vector2 design = App::UiView().Apply(world);
        const Engine::Vector2 window = front_->letterbox().ToWindow(design);
        return {static_cast<int>(window.x + 0.5f), static_cast<int>(window.y + 0.5f)};
    }
    // The middle of the object as drawn.
    SDL_Point WindowPoint(Engine::GameObject* object) const {
        const Engine::Vector3 world = object->transform().position();
        return WindowAt({world.x, world.y});
    }

    // A person's click: the pointer moves over the place, presses in one frame and lets go in
    // the next.
    void ClickAt(SDL_Point at) {
        Push(Motion(at, false));
        Push(Button(SDL_MOUSEBUTTONDOWN, at));
        Frame();
        Push(Button(SDL_MOUSEBUTTONUP, at));
        Frame();
    }
    void Click(const std::string& path) {
        Engine::GameObject* object = Find(path);
        ASSERT_TRUE(object) << path;
        const SDL_Point at = WindowPoint(object);
        ASSERT_TRUE(at.x >= 0 && at.x < width_ && at.y >= 0 && at.y < height_)
            << path << " is drawn outside the window";
        ClickAt(at);
    }

    E2eTest::TempDir dir_;
    std::unique_ptr<E2eTest::Process> server_;
    std::unique_ptr<App::FrontEnd> front_;
    // The game clock steps a fixed frame per frame (the test drives it), so what a picture shows
    // depends only on how many frames ran since its condition held.
    double frameStep_ = App::kFrameStep;
    int width_ = 0, height_ = 0;
};

}  // namespace WindowTest
