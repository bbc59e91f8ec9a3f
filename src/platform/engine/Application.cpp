/*
 * Keeps the process-wide settings and run flags in one State object, which the static methods of
 * Application read and write. The persistent path and the screen size are checked before they are
 * stored, so a refused value leaves the old one in place. Pause and focus changes are also passed
 * on through NotifyPause and NotifyFocus, while Quit only raises a flag to be polled.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Engine {

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME=/home/u the
// result is /home/u/.local/share/marzelle; the working directory is the last resort.
std::filesystem::path DefaultPersistentPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "marzelle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "marzelle";
    return std::filesystem::current_path() / "marzelle-data";
}

std::vector<std::filesystem::path> DefaultContentRoots() {
    return {MARZELLE_DATA_DIR, MARZELLE_GENERATED_DATA_DIR};
}

struct State {
    std::filesystem::path persistent;
    std::vector<std::filesystem::path> content = DefaultContentRoots();
    int target_fps = -1;
    bool quitting = false;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool paused = false;
    bool focused = true;
};
State& TheState() {
    static State state;
    return state;
}

}  // namespace

const std::filesystem::path& Application::persistentDataPath() {
    State& s = TheState();
    // Chosen and created on first use, not at start-up. If that fails the path stays empty and the
    // next call tries again.
    if (s.persistent.empty()) SetPersistentDataPath(DefaultPersistentPath());
    return s.persistent;
}

bool Application::SetPersistentDataPath(const std::filesystem::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        Log::Error("Application: cannot use '" + dir.string() + "' as the persistent data directory");
        return false;
    }
    TheState().persistent = dir;
    return true;
}

const std::vector<std::filesystem::path>& Application::contentRoots() {
    return TheState().content;
}

void Application::SetContentRoots(std::vector<std::filesystem::path> roots) {
    TheState().content = std::move(roots);
}

int Application::targetFrameRate() {
    return TheState().target_fps;
}

void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates all collapse to -1, so readers have one "default" value to test for.
    TheState().target_fps = fps > 0 ? fps : -1;
}

void Application::Quit() {
    TheState().quitting = true;
}

bool Application::isQuitting() {
    return TheState().quitting;
}

int Application::screenWidth() {
    return TheState().width;
}

int Application::screenHeight() {
    return TheState().height;
}

void Application::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Application: screen size must be positive");
        return;
    }
    TheState().width = width;
    TheState().height = height;
}

bool Application::isPaused() {
    return TheState().paused;
}

bool Application::isFocused() {
    return TheState().focused;
}

void Application::SetPaused(bool paused) {
    if (TheState().paused == paused) return;
    // Stored before notifying, so a handler that asks isPaused sees the new value.
    TheState().paused = paused;
    NotifyPause(paused);
}

void Application::SetFocused(bool focused) {
    if (TheState().focused == focused) return;
    TheState().focused = focused;
    NotifyFocus(focused);
}

void Application::ResetState() {
    State& s = TheState();
    // Copied by value, because assigning a fresh State overwrites both members. Pause and focus
    // return to their defaults here without a notification.
    const auto persistent = s.persistent;
    const auto content = s.content;
    s = State{};
    // Where files live is configuration, not run state: it survives a reset.
    s.persistent = persistent;
    s.content = content;
}

}  // namespace Engine
