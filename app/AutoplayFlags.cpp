/*
 * Splits the command line in one pass into the options of the unattended session and the other
 * arguments, which keep their order. Each value is checked as it is read, and the first bad or
 * missing one ends the pass with an error text beside the options gathered so far. Callers
 * therefore look at the error before they use the options.
 */
#include "AutoplayFlags.h"

#include <charconv>
#include <limits>

#include "core/lobby/LobbyData.h"

namespace App {

namespace {

// A decimal number from min to max, the whole text.
std::optional<std::int64_t> NumberIn(const std::string& text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    // The parse stops at the first character that is no digit, so "12x" yields 12 with end short
    // of the text and is refused. Empty text, a leading plus sign or blank, and a number beyond 64
    // bits give an error code.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

AutoplayFlagsOutcome ExtractAutoplayFlags(const std::vector<std::string>& args) {
    constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    AutoplayFlagsOutcome out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--fast") {
            out.options.fast = true;
            continue;
        }
        const bool ours =
            flag == "--autoplay" || flag == "--machine" || flag == "--bet-lines" || flag == "--bet";
        if (!ours) {
            out.rest.push_back(flag);
            continue;
        }
        if (i + 1 >= args.size()) {
            out.error = flag + " needs a value";
            return out;
        }
        // Moving the index on keeps the value out of the remaining arguments. It is taken whatever
        // it looks like: in "--bet --fast" the second word is the value and fails as a number.
        const std::string& value = args[++i];
        if (flag == "--machine") {
            if (!IsMachineId(value)) {
                out.error = "--machine needs a machine id such as s3, not '" + value + "'";
                return out;
            }
            out.options.machine = value;
            continue;
        }
        // Zero spins is a real request, while a bet figure of 0 stands for "not given" and so
        // cannot be typed.
        const std::int64_t min = flag == "--autoplay" ? 0 : 1;
        const auto number =
            NumberIn(value, min, flag == "--autoplay" ? std::numeric_limits<std::int64_t>::max() : kInt32Max);
        if (!number) {
            out.error = flag + " needs a whole number from " + std::to_string(min) + ", not '" + value + "'";
            return out;
        }
        // The upper limit above keeps both bet figures within 32 bits, so the casts lose nothing.
        // A repeated flag overwrites the earlier one.
        if (flag == "--autoplay") out.options.spins = *number;
        if (flag == "--bet-lines") out.options.bet.lines = static_cast<std::int32_t>(*number);
        if (flag == "--bet") out.options.bet.perLine = static_cast<std::int32_t>(*number);
    }
    return out;
}

std::string AutoplayUsage() {
    return "  --autoplay N         play N spins without a player, print a summary and quit\n"
           "  --machine ID         the machine of --autoplay (default s3)\n"
           "  --bet-lines N        lines bet per spin (default: the machine's pay lines)\n"
           "  --bet N              bet per line (default: the machine's minimum bet)\n"
           "  --fast               run the game clock as fast as the frames allow (no real-time waits)\n";
}

}  // namespace App
