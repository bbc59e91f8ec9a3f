/*
 * Reads the command line as strict pairs of a flag and its value, laid over the defaults that
 * Settings declares. ParseSettings walks the arguments once, checks each number or code in the
 * branch of its flag, and stops at the first bad one with a text in *error. Because it returns
 * nullopt then, half-filled settings never reach the caller. Paths and the bind address are taken
 * as given; they are not opened or resolved here.
 */
#include "devserver/Settings.h"

#include <charconv>

#include "devserver/GameTables.h"

namespace Devserver {
namespace {

// std::from_chars takes no leading space or plus sign and reports where it stopped, so comparing
// ptr with end refuses trailing text: "80x" stops at the x. The value is read into a wider
// unsigned first, so "70000" parses and then fails the range check instead of wrapping to 4464.
// "0" passes, as a port to be picked by the system.
std::optional<uint16_t> ParsePort(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

}  // namespace

std::string SettingsUsage() {
    return "usage: marzelle-devserver [--bind ADDR] [--http-port N] [--socket-port N] [--db FILE] "
           "[--static-dir DIR] [--machine-data DIR] [--bonus-rules DIR] [--seed N] [--gift-code CODE] "
           "[--new-player-level N] [--store-public-key FILE] "
           "[--new-player-chips N] [--guests-per-hour N] [--request-deadline-ms N] [--log-spins on|off]\n";
}

std::optional<Settings> ParseSettings(const std::vector<std::string>& args, std::string* error) {
    Settings s;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Tested before the flag's name is looked at, so an unknown flag in last place is reported
        // as missing its value.
        if (i + 1 >= args.size()) {
            *error = "missing value for " + flag;
            return std::nullopt;
        }
        // Advancing i here makes the loop step over the value. Whatever follows a flag is its
        // value, even text that starts with dashes: "--db --seed" names a player file "--seed".
        const std::string& value = args[++i];
        if (flag == "--bind") {
            s.bindAddress = value;
        } else if (flag == "--http-port" || flag == "--socket-port") {
            const auto port = ParsePort(value);
            if (!port) {
                *error = "bad port " + value;
                return std::nullopt;
            }
            (flag == "--http-port" ? s.httpPort : s.socketPort) = *port;
        } else if (flag == "--log-spins") {
            if (value != "on" && value != "off") {
                *error = "--log-spins takes on or off, not " + value;
                return std::nullopt;
            }
            s.logSpins = value == "on";
        } else if (flag == "--db") {
            s.dbPath = value;
        } else if (flag == "--static-dir") {
            s.staticDir = value;
        } else if (flag == "--machine-data") {
            s.machineDataDir = value;
        } else if (flag == "--bonus-rules") {
            s.bonusRulesDir = value;
        } else if (flag == "--gift-code") {
            // The limit counts bytes, not characters, so a code with non-ASCII letters reaches it
            // sooner.
            if (value.empty() || value.size() > Rules::kMaxGiftCodeBytes) {
                *error = "bad gift code";
                return std::nullopt;
            }
            s.giftCode = value;
        } else if (flag == "--store-public-key") {
            // Only stored here; Server::Start builds the verifier from it and does not start when
            // that fails.
            s.storePublicKey = value;
        } else if (flag == "--seed") {
            // Takes the full unsigned 64-bit range. An explicit 0 is accepted and means the same
            // as leaving the flag out.
            uint64_t seed = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (value.empty() || ec != std::errc() || ptr != value.data() + value.size()) {
                *error = "bad seed " + value;
                return std::nullopt;
            }
            s.seed = seed;
        } else if (flag == "--new-player-level" || flag == "--new-player-chips") {
            int64_t n = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            const bool level = flag == "--new-player-level";
            // A level must lie in 1..kMaxPlayerLevel, while chips start at 0 and have no upper
            // limit but int64_t. "--new-player-chips -1" is refused, so the default of -1 keeps
            // its meaning of "not given".
            if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() ||
                n < (level ? 1 : 0) || (level && n > kMaxPlayerLevel)) {
                *error = "bad " + flag.substr(2) + " " + value;
                return std::nullopt;
            }
            if (level)
                s.newPlayerLevel = static_cast<int>(n);
            else
                s.newPlayerChips = n;
        } else if (flag == "--guests-per-hour" || flag == "--request-deadline-ms") {
            int n = 0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // Text too large for an int sets ec and is refused too, so n is a positive int from
            // here on.
            if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || n < 1) {
                *error = "bad " + flag.substr(2) + " " + value;
                return std::nullopt;
            }
            (flag == "--guests-per-hour" ? s.guestsPerAddressHour : s.httpRequestDeadlineMs) = n;
        } else {
            *error = "unknown flag " + flag;
            return std::nullopt;
        }
    }
    // A flag given twice is no error: the later value has replaced the earlier one.
    return s;
}

}  // namespace Devserver
