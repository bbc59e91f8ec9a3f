/*
 * Builds the launch settings in layers: the defaults of LaunchSettings, then a JSON file, then the
 * command-line flags, each overriding the one before. LoadLaunchSettings drives this: it finds the
 * file, passes its object to ApplyLaunchSettingsJson and the result to ApplyLaunchSettingsFlags.
 * Both go through Apply, so a value meets the same checks from either source. The first error ends
 * the work, and the outcome then carries a message and no settings.
 */
#include "LaunchSettings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace App {

namespace {

// The accepted log levels; the error text in Apply and the usage text repeat them by hand.
constexpr const char* kLevels[] = {"error", "warn", "info", "debug"};
constexpr const char* kContentDirError = "content-dir must be one or more folder paths, separated by ':'";

// The whole text must be a number: "80" passes, while "80x", " 80", "+80" and a value too large
// for 64 bits fail. A minus sign is accepted, so callers check the range. Use out only when the
// result is true, since "80x" stores 80 before it is refused.
bool ParseInteger(std::string_view text, std::int64_t& out) {
    if (text.empty()) return false;
    const auto* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, out);
    return res.ec == std::errc() && res.ptr == end;
}

// Checks and stores one setting; `key` is the flag name without dashes.
std::string Apply(LaunchSettings& c, std::string_view key, const nlohmann::ordered_json& value) {
    // Returns an empty text on success. Each branch checks its value fully before storing it, so a
    // refused value leaves c as it was. Messages start with the key, which lets the flag reader
    // put "--" in front of them.
    const auto text = [&]() -> std::optional<std::string> {
        if (value.is_string()) return value.get<std::string>();
        return std::nullopt;
    };
    // Flags arrive here as JSON strings, so digits in a string count as well as a JSON number:
    // 3009 and "3009" are equal, in the settings file too. A number with a fraction part, such as
    // 3009.0, is refused.
    const auto integer = [&]() -> std::optional<std::int64_t> {
        if (value.is_number_integer()) return value.get<std::int64_t>();
        std::int64_t n = 0;
        if (value.is_string() && ParseInteger(value.get<std::string>(), n)) return n;
        return std::nullopt;
    };
    Engine::EngineSettings& s = c.engine;
    if (key == "server") {
        auto v = text();
        if (!v || v->empty() || v->find_first_of(" \t\r\n/") != std::string::npos)
            return "server must be a host name or address";
        c.server = *v;
    } else if (key == "http-port" || key == "socket-port") {
        auto v = integer();
        // The range is checked on the 64-bit value, before the cast to int could change it.
        if (!v || *v < 1 || *v > 65535) return std::string(key) + " must be a port number from 1 to 65535";
        (key == "http-port" ? c.httpPort : c.socketPort) = static_cast<int>(*v);
    } else if (key == "data-dir") {
        auto v = text();
        if (!v || v->empty()) return "data-dir must be a directory path";
        s.dataDir = *v;
    } else if (key == "content-dir") {
        // A flag gives "A:B" (as PATH does); the settings file a text of that form or a list.
        std::vector<std::string> parts;
        // A value that is neither text nor list adds no parts and is refused below, as is an empty
        // list.
        if (value.is_string()) {
            const std::string all = value.get<std::string>();
            // Splits at every colon and keeps empty pieces: "a:b" gives "a" and "b", while "a:"
            // gives "a" and "". The check further down then refuses the empty piece instead of
            // dropping it silently.
            for (std::size_t start = 0;;) {
                const auto colon = all.find(':', start);
                parts.push_back(
                    all.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
                if (colon == std::string::npos) break;
                start = colon + 1;
            }
        } else if (value.is_array()) {
            for (const auto& part : value) {
                if (!part.is_string()) return kContentDirError;
                parts.push_back(part.get<std::string>());
            }
        }
        if (parts.empty()) return kContentDirError;
        std::vector<std::filesystem::path> dirs;
        for (const auto& part : parts) {
            if (part.empty()) return kContentDirError;
            dirs.emplace_back(part);
        }
        // Replaces the whole list, so folders given by flag are not added to those of the settings
        // file.
        s.contentDirs = std::move(dirs);
    } else if (key == "log-level") {
        auto v = text();
        // Stays false when the value is no text, so *v below is reached only with a value.
        bool known = false;
        for (const char* level : kLevels)
            known = known || (v && *v == level);
        if (!known) return "log-level must be one of error, warn, info, debug";
        s.logLevel = *v;
    } else if (key == "headless") {
        if (!value.is_boolean()) return "headless must be true or false";
        s.headless = value.get<bool>();
    } else if (key == "frames") {
        auto v = integer();
        if (!v || *v < 0) return "frames must be a whole number of at least 0";
        s.frames = *v;
    } else if (key == "window-size") {
        auto v = text();
        std::int64_t w = 0, h = 0;
        // A value that is no text takes the same path as one without an "x", which keeps *v from
        // being read when empty. For "1136x640" x is 4, and the parts are "1136" and "640";
        // "800x600x2" fails because "600x2" is not a number.
        const auto x = v ? v->find('x') : std::string::npos;
        if (x == std::string::npos || !ParseInteger(std::string_view(*v).substr(0, x), w) ||
            !ParseInteger(std::string_view(*v).substr(x + 1), h) || w < 320 || h < 180 || w > 16384 ||
            h > 16384)
            return "window-size must be WIDTHxHEIGHT, at least 320x180";
        s.windowWidth = static_cast<int>(w);
        s.windowHeight = static_cast<int>(h);
    } else if (key == "fullscreen") {
        if (!value.is_boolean()) return "fullscreen must be true or false";
        s.fullscreen = value.get<bool>();
    } else if (key == "audio") {
        if (!value.is_boolean()) return "audio must be true or false";
        c.audio = value.get<bool>();
    } else if (key == "facebook") {
        // Only the outer shape is checked here; the members are stored as they come.
        if (!value.is_object()) return "facebook must be an object";
        c.facebook = value;
    } else if (key == "store-mode") {
        auto v = text();
        if (!v || (*v != "complete" && *v != "decline" && *v != "pending" && *v != "stop-after-charge"))
            return "store-mode must be one of complete, decline, pending, stop-after-charge";
        c.storeMode = *v;
    } else if (key == "screenshot-dir") {
        auto v = text();
        if (!v || v->empty()) return "screenshot-dir must be a directory path";
        s.screenshotDir = *v;
    } else {
        // A "config" key in the settings file ends here as well, since only the command line can
        // name the file.
        return "unknown setting '" + std::string(key) + "'";
    }
    return {};
}

// A variable that is set but empty counts as unset. With neither one usable the path is empty, and
// LoadLaunchSettings goes on without a file.
std::filesystem::path DefaultSettingsFile() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "marzelle" / "settings.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "marzelle" / "settings.json";
    return {};
}

}  // namespace

// Works on its own copy of base, so keys applied before a bad one are dropped with it and the
// caller's settings stay unchanged.
LaunchSettingsOutcome ApplyLaunchSettingsJson(const nlohmann::ordered_json& file, LaunchSettings base) {
    if (!file.is_object()) return {std::nullopt, "the settings file must hold a JSON object", false};
    for (const auto& [key, value] : file.items()) {
        if (auto error = Apply(base, key, value); !error.empty()) return {std::nullopt, error, false};
    }
    return {base, {}, false};
}

// Reads the arguments from left to right, so a repeated flag takes its last value and the first
// fault is the one reported.
LaunchSettingsOutcome ApplyLaunchSettingsFlags(const std::vector<std::string>& args, LaunchSettings base) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // Help returns neither settings nor an error, so a caller has to look at help before
        // treating missing settings as a failure.
        if (arg == "--help" || arg == "-h") return {std::nullopt, {}, true};
        if (arg.rfind("--", 0) != 0) return {std::nullopt, "unexpected argument '" + arg + "'", false};
        std::string key = arg.substr(2);
        std::optional<std::string> inline_value;
        // Only the first "=" separates, so "--data-dir=/a=b" keeps "/a=b" as its value.
        if (const auto eq = key.find('='); eq != std::string::npos) {
            inline_value = key.substr(eq + 1);
            key = key.substr(0, eq);
        }
        // These flags can only switch a setting on; false comes from the default or the settings
        // file.
        if (key == "headless" || key == "fullscreen" || key == "audio") {
            if (inline_value) return {std::nullopt, "--" + key + " takes no value", false};
            (key == "headless" ? base.engine.headless
             : key == "audio"  ? base.audio
                               : base.engine.fullscreen) = true;
            continue;
        }
        // A new flag with a value must be added here as well as in Apply. "facebook" is left out,
        // being an object that only the settings file can give.
        const bool known = key == "server" || key == "http-port" || key == "socket-port" ||
                           key == "data-dir" || key == "content-dir" || key == "log-level" ||
                           key == "frames" || key == "config" || key == "window-size" ||
                           key == "screenshot-dir" || key == "store-mode";
        if (!known) return {std::nullopt, "unknown option '--" + key + "'", false};
        std::string value;
        // "--server=" counts as a given, empty value, which Apply then refuses; it does not take
        // the next argument.
        if (inline_value) {
            value = *inline_value;
        } else {
            if (i + 1 >= args.size()) return {std::nullopt, "--" + key + " needs a value", false};
            value = args[++i];
        }
        // Skipped only after its value was consumed, or the file name would be read as an
        // unexpected argument.
        if (key == "config") continue;  // read by LoadLaunchSettings before the flags
        if (auto error = Apply(base, key, nlohmann::ordered_json(value)); !error.empty())
            return {std::nullopt, "--" + error, false};
    }
    return {base, {}, false};
}

// The arguments are gone through twice: first for --config alone, because the file has to be
// applied beneath the flags, then for everything else. The last --config wins.
LaunchSettingsOutcome LoadLaunchSettings(const std::vector<std::string>& args) {
    std::filesystem::path file;
    bool explicit_file = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A final --config without a value is passed over here; ApplyLaunchSettingsFlags reports
        // it.
        if (args[i] == "--config" && i + 1 < args.size()) {
            file = args[i + 1];
            explicit_file = true;
        } else if (args[i].rfind("--config=", 0) == 0) {
            // 9 is the length of "--config=".
            file = args[i].substr(9);
            explicit_file = true;
        }
    }
    if (!explicit_file) file = DefaultSettingsFile();

    LaunchSettings settings;
    std::error_code ec;
    // A default file that is not there is no error, but one named by --config must exist.
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false argument turns off exceptions: bad JSON, an empty file included, comes back as
        // a discarded value.
        auto json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        if (json.is_discarded())
            return {std::nullopt, "settings file " + file.string() + " is not valid JSON", false};
        auto applied = ApplyLaunchSettingsJson(json, settings);
        if (!applied.settings)
            return {std::nullopt, "settings file " + file.string() + ": " + applied.error, false};
        settings = *applied.settings;
    } else if (explicit_file) {
        return {std::nullopt, "settings file " + file.string() + " does not exist", false};
    }
    return ApplyLaunchSettingsFlags(args, settings);
}

// The defaults shown are plain text, so a changed default in LaunchSettings has to be repeated
// here.
std::string LaunchSettingsUsage() {
    return "usage: marzelle [options]\n"
           "  --server ADDRESS    game server host (default 127.0.0.1)\n"
           "  --http-port N       game server HTTP port (default 3009)\n"
           "  --socket-port N     game server TCP port (default 4000)\n"
           "  --data-dir DIR      persistent data directory\n"
           "  --store-mode MODE   the local app store: complete, decline, pending, stop-after-charge\n"
           "  --content-dir DIRS  folders holding resources/, scenes/ and art/, ':' between them\n"
           "                      (default: data/ beside the program, else the build's folders)\n"
           "  --log-level LEVEL   error, warn, info or debug (default info)\n"
           "  --headless          run without a window (and without sound, unless --audio)\n"
           "  --audio             play sound through the audio output with --headless too (the\n"
           "                      window always does; without an output the game plays silently)\n"
           "  --frames N          stop after N frames\n"
           "  --window-size WxH   the window's size in pixels (default 1136x640)\n"
           "  --fullscreen        fill the screen\n"
           "  --screenshot-dir D  write a PNG of the frame (640 high, the window's shape) at every scene "
           "change and on F12\n"
           "  --config FILE       settings file (JSON object with the keys above, without dashes)\n"
           "  --help              show this text\n";
}

}  // namespace App
