#pragma once
// The flags of the unattended session, taken out of the command line before the engine's
// settings read the rest:
//   --autoplay N     log in, enter the machine, play N spins (0: log in and report only), quit
//   --machine ID     the machine to play (default "s3")
//   --bet-lines N    lines bet per spin (default: the machine's own pay lines)
//   --bet N          bet per line (default: the machine's minimum bet in the lobby, at least 1)
//   --fast           the game clock steps a fixed frame per frame, as fast as frames come
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/result/Bet.h"

namespace App {

struct AutoplayOptions {
    static constexpr const char* kDefaultMachine = "s3";
    // Lines bet when the machine's data cannot tell its own.
    static constexpr std::int32_t kFallbackBetLines = 25;

    std::optional<std::int64_t> spins;  // none: the ordinary client
    std::string machine = kDefaultMachine;
    // The bet flags; a figure of 0: lines the machine's own pay lines, per line from the lobby.
    Zeph::Data::Bet bet;
    bool fast = false;  // frames at a fixed step without real-time waits
};

struct AutoplayFlagsOutcome {
    AutoplayOptions options;
    std::vector<std::string> rest;  // the flags left for the engine's settings
    std::string error;              // empty when every autoplay flag was well-formed
};

AutoplayFlagsOutcome ExtractAutoplayFlags(const std::vector<std::string>& args);
// The help lines of these flags.
std::string AutoplayUsage();

}  // namespace App
