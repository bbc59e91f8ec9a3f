// The Marzelle Slots client.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AutoplayFlags.h"
#include "AutoplaySession.h"
#include "Boot.h"
#include "FrontEnd.h"
#include "PressFlag.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"

namespace {

// Frames of an unattended session come as fast as the replies do: a spin waits for no animation.
constexpr int kAutoplayFrameRate = 1000;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto autoplay = App::ExtractAutoplayFlags(args);
    const auto press = App::ExtractPressFlag(autoplay.rest);
    const auto outcome = Engine::LoadSettings(press.rest);
    if (outcome.help) {
        std::fputs((Engine::SettingsUsage() + App::AutoplayUsage() + App::PressUsage()).c_str(), stdout);
        return 0;
    }
    const std::string error = !autoplay.error.empty() ? autoplay.error
                              : !press.error.empty()  ? press.error
                                                      : outcome.error;
    if (!error.empty() || !outcome.settings) {
        std::fprintf(stderr, "marzelle: %s\n%s", error.c_str(), "try 'marzelle --help'\n");
        return 2;
    }
    Engine::Settings settings = *outcome.settings;
    const bool unattended = autoplay.options.spins.has_value();
    if (unattended) settings.headless = true;
    // An unattended session shows the start-up screen only when it leaves pictures of it.
    if (!App::Boot(settings, !unattended || !settings.screenshotDir.empty())) {
        std::fprintf(stderr, "marzelle: start-up failed\n");
        return 1;
    }
    // The window, or with --headless an offscreen frame when screenshots are asked for.
    std::unique_ptr<App::FrontEnd> front;
    if (!settings.headless || !settings.screenshotDir.empty()) {
        std::string why;
        front = App::FrontEnd::Start({.window = !settings.headless,
                                      .windowWidth = settings.windowWidth,
                                      .windowHeight = settings.windowHeight,
                                      .fullscreen = settings.fullscreen,
                                      .screenshotDir = settings.screenshotDir},
                                     &why);
        if (!front) {
            std::fprintf(stderr, "marzelle: cannot open the %s: %s%s\n",
                         settings.headless ? "offscreen frame" : "window", why.c_str(),
                         settings.headless ? "" : " (without a display, run with --headless)");
            return 1;
        }
    }
    if (press.path) App::PressWhenReady(*press.path);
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
