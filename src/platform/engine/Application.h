#pragma once
// Process-level settings and state the platform gave the original: where content and player
// data live, the target frame rate, quitting, the back key and the screen size.
#include <filesystem>
#include <vector>

namespace Engine {

class Application {
  public:
    // Directory for files that persist between launches (the local file store). A setting:
    // tests point it at a fresh temporary directory. Created when set.
    static const std::filesystem::path& persistentDataPath();
    static bool SetPersistentDataPath(const std::filesystem::path& dir);

    // Folders holding "resources/" and "scenes/", searched in order: by default the source
    // tree's data/ and then the build tree's generated data/.
    static const std::vector<std::filesystem::path>& contentRoots();
    static void SetContentRoots(std::vector<std::filesystem::path> roots);

    // Frames per second the real-time driver aims at; -1 (default) means 60.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the driver to stop after the current frame; it then sends the quit notification.
    static void Quit();
    static bool isQuitting();

    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    static bool isPaused();
    static bool isFocused();
    // Pauses or resumes the app, notifying every component (no change: no notification).
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    // Restores every default (called by Engine::Reset).
    static void ResetState();
};

}  // namespace Engine
