#pragma once
// What the engine runs with, chosen by the program that starts it: where its content and the
// persistent data live, how much it logs, and how frames are shown (a window or none, its size, how many
// frames, screenshots). Every field has its default; the program's own settings carry one of these.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct EngineSettings {
    std::filesystem::path dataDir;  // empty: Application's default
    // Folders holding resources/, scenes/ and art/, searched in order; empty: the folders the
    // program finds for itself.
    std::vector<std::filesystem::path> contentDirs;
    std::string logLevel = "info";  // error | warn | info | debug
    bool headless = false;          // no window
    std::int64_t frames = -1;       // stop after this many frames; -1: until quit
    int windowWidth = 1136;         // pixels
    int windowHeight = 640;
    bool fullscreen = false;
    std::string screenshotDir;  // empty: no screenshots
};

}  // namespace Engine
