// The Marzelle Slots client.
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AutoplayFlags.h"
#include "AutoplaySession.h"
#include "Boot.h"
#include "DevSceneFlag.h"
#include "FrontEnd.h"
#include "LaunchSettings.h"
#include "LinkedComponentClasses.h"
#include "PressFlag.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

// Frames of an unattended session come as fast as the replies do: a spin waits for no animation.
constexpr int kAutoplayFrameRate = 1000;

}  // namespace

int main(int argc, char** argv) {
    // Before any scene, template or service lookup: every class a scene may name.
    RegisterLinkedComponentClasses();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto autoplay = App::ExtractAutoplayFlags(args);
    const auto press = App::ExtractPressFlag(autoplay.rest);
    const auto dev = App::ExtractDevSceneFlag(press.rest);
    const auto outcome = App::LoadLaunchSettings(dev.rest);
    if (outcome.help) {
        std::fputs(
            (App::LaunchSettingsUsage() + App::AutoplayUsage() + App::PressUsage() + App::DevSceneUsage())
                .c_str(),
            stdout);
        return 0;
    }
    const std::string error = !autoplay.error.empty() ? autoplay.error
                              : !press.error.empty()  ? press.error
                              : !dev.error.empty()    ? dev.error
                                                      : outcome.error;
    if (!error.empty() || !outcome.settings) {
        std::fprintf(stderr, "marzelle: %s\n%s", error.c_str(), "try 'marzelle --help'\n");
        return 2;
    }
    App::LaunchSettings settings = *outcome.settings;
    const bool unattended = autoplay.options.spins.has_value();
    if (unattended) settings.engine.headless = true;
    // An unattended session shows the start-up screen only when it leaves pictures of it.
    // A developer scene takes the start-up screen's place.
    if (!App::Boot(settings, !dev.name && (!unattended || !settings.engine.screenshotDir.empty()))) {
        std::fprintf(stderr, "marzelle: start-up failed\n");
        return 1;
    }
    // Each run of the program draws its own numbers (a new install's guest name, the upload
    // sequence's start); tests that drive the client in their own process keep the fixed seed.
    Engine::Random::InitState(std::random_device{}());
    if (dev.name) {
        DevTools::SetDevSettings(dev.settings);
        std::string why;
        if (!App::OpenDevScene(*dev.name, &why)) {
            std::fprintf(stderr, "marzelle: %s\n", why.c_str());
            return 2;
        }
    }
    // The window, or with --headless an offscreen frame when screenshots are asked for.
    std::unique_ptr<App::FrontEnd> front;
    if (!settings.engine.headless || !settings.engine.screenshotDir.empty()) {
        std::string why;
        front = App::FrontEnd::Start({.window = !settings.engine.headless,
                                      .windowWidth = settings.engine.windowWidth,
                                      .windowHeight = settings.engine.windowHeight,
                                      .fullscreen = settings.engine.fullscreen,
                                      .screenshotDir = settings.engine.screenshotDir},
                                     &why);
        if (!front) {
            std::fprintf(stderr, "marzelle: cannot open the %s: %s%s\n",
                         settings.engine.headless ? "offscreen frame" : "window", why.c_str(),
                         settings.engine.headless ? "" : " (without a display, run with --headless)");
            return 1;
        }
    }
    App::PressInOrder(press.paths);
    if (!unattended) {
        App::RunAndShutDown(settings);
        return 0;
    }
    Engine::Application::SetTargetFrameRate(kAutoplayFrameRate);
    App::AutoplaySession session(settings, autoplay.options);
    Engine::AddFrameHook(Engine::FramePhase::Input, [&session] { session.Tick(); });
    App::RunAndShutDown(settings, !autoplay.options.fast);
    Zeph::Net::StarmoorCasinoSDK::CloseSocket();
    // Stopped by a signal or the frame limit before the session ended: not a success.
    return session.Finished() ? session.ExitStatus() : 1;
}
