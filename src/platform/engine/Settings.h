#pragma once
// The program's settings: built-in defaults, over them a settings file (JSON), over that the
// command-line flags. No host name, key or password is built in beyond the loopback default.
//
// Flags (each also a key of the settings file, without the dashes):
//   --server ADDRESS     game server host (default 127.0.0.1)
//   --http-port N        its HTTP API port (default 3009)
//   --socket-port N      its TCP port (default 4000)
//   --data-dir DIR       persistent data directory (default: the platform's user data folder)
//   --log-level LEVEL    error | warn | info | debug (default info)
//   --headless           run without a window
//   --frames N           stop after N frames (default: run until quit)
//   --window-size WxH    window size in pixels (default 1136x640)
//   --fullscreen         fill the screen
//   --screenshot-dir DIR write a PNG of the frame at every scene change and on F12
//   --config FILE        the settings file (default $XDG_CONFIG_HOME/marzelle/settings.json,
//                        read when it exists); a flag only
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

struct Settings {
    std::string server = "127.0.0.1";
    int httpPort = 3009;
    int socketPort = 4000;
    std::filesystem::path dataDir;  // empty: Application's default
    std::string logLevel = "info";
    bool headless = false;
    std::int64_t frames = -1;  // -1: until quit
    int windowWidth = 1136;    // pixels
    int windowHeight = 640;
    bool fullscreen = false;
    std::string screenshotDir;  // empty: no screenshots

    // The settings the program runs with (defaults until the app sets them).
    static const Settings& Current();
    static void SetCurrent(Settings settings);
};

struct SettingsOutcome {
    std::optional<Settings> settings;  // empty on an error
    std::string error;                 // what was wrong, for the user
    bool help = false;                 // --help was given
};

// Applies the keys of a settings file's JSON object over `base`.
SettingsOutcome ApplySettingsJson(const nlohmann::json& file, Settings base);
// Applies command-line flags (without the program name) over `base`; --config is skipped here.
SettingsOutcome ApplySettingsFlags(const std::vector<std::string>& args, Settings base);
// Defaults, then the settings file (given by --config or the default one when it exists),
// then the flags.
SettingsOutcome LoadSettings(const std::vector<std::string>& args);
// The help text listing the flags.
std::string SettingsUsage();

}  // namespace Engine
