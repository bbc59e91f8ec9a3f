#pragma once
// What the client program is launched with: built-in defaults, over them a settings file (JSON), over that
// the command-line flags. The game server's address is the client's; the rest is handed to the
// engine. No host name, key or password is built in beyond the loopback default.
//
// Flags (each also a key of the settings file, without the dashes):
//   --server ADDRESS     game server host (default 127.0.0.1)
//   --http-port N        its HTTP API port (default 3009)
//   --socket-port N      its TCP port (default 4000)
//   --data-dir DIR       persistent data directory (default: the platform's user data folder)
//   --content-dir DIRS   folders holding resources/, scenes/ and art/, searched in order, ':'
//                        between them (the settings file may give a list); default: "data/"
//                        beside the program, else "../share/marzelle" from it, else the build
//                        tree's data/ and generated data/ (see ContentFolders.h)
//   --log-level LEVEL    error | warn | info | debug (default info)
//   --headless           run without a window (and without sound, unless --audio)
//   --audio              play through the audio output with --headless too (the window always
//                        does); where none can be opened the game plays silently
//   --frames N           stop after N frames (default: run until quit)
//   --window-size WxH    window size in pixels (default 1136x640)
//   --fullscreen         fill the screen
//   --screenshot-dir DIR write a PNG of the frame at every scene change and on F12
//   --config FILE        the settings file (default $XDG_CONFIG_HOME/marzelle/settings.json,
//                        read when it exists); a flag only
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/web/URLs.h"
#include "platform/engine/EngineSettings.h"

namespace App {

struct LaunchSettings {
    std::string server = URLs::kDefaultServer;
    int httpPort = URLs::kDefaultHttpPort;
    int socketPort = 4000;
    // Sound through the audio output in a headless run; the window always plays it.
    bool audio = false;
    // What the local app store does with purchases: "complete", "decline", "pending" (held until
    // a start with another mode) or "stop-after-charge" (the client stops between charging and
    // delivering; the purchase comes again at the next start).
    std::string storeMode = "complete";
    // The "facebook" object of the settings file: what the local Facebook client answers (its
    // test user, outcomes, graph replies); absent, a test user of this data folder.
    nlohmann::ordered_json facebook;
    Engine::EngineSettings engine;
};

struct LaunchSettingsOutcome {
    std::optional<LaunchSettings> settings;  // empty on an error
    std::string error;                       // what was wrong, for the user
    bool help = false;                       // --help was given
};

// Applies the keys of a settings file's JSON object over `base`.
LaunchSettingsOutcome ApplyLaunchSettingsJson(const nlohmann::ordered_json& file, LaunchSettings base);
// Applies command-line flags (without the program name) over `base`; --config is skipped here.
LaunchSettingsOutcome ApplyLaunchSettingsFlags(const std::vector<std::string>& args, LaunchSettings base);
// Defaults, then the settings file (given by --config or the default one when it exists),
// then the flags.
LaunchSettingsOutcome LoadLaunchSettings(const std::vector<std::string>& args);
// The help text listing the flags.
std::string LaunchSettingsUsage();

}  // namespace App
