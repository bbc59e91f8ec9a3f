/*
 * Keeps the account of a session by chaining balances: each reply is compared with the balance
 * held before it, and a mismatch is counted while the reply's own figure is adopted. One gap
 * therefore counts once instead of repeating on later replies. The summary then formats the totals
 * as text, deriving the rates from the recorded times.
 */
#include "SpinTally.h"

#include <cstdio>

namespace App {

std::int64_t SpinTally::Add(std::int64_t startingBalance, std::int64_t cost, std::int64_t payout,
                            bool freeSpin) {
    // Until a spin has been counted, the reply is compared with balanceBefore, which must be set
    // by then.
    const std::int64_t expected = spins == 0 ? balanceBefore : balanceAfter;
    if (startingBalance != expected) divergences += 1;
    spins += 1;
    if (freeSpin) freeSpins += 1;
    if (payout > 0) wins += 1;
    if (payout > biggestWin) biggestWin = payout;
    net += payout - cost;
    // From 1000 with cost 50 and payout 120, net grows by 70 and the balance held becomes 1070.
    balanceAfter = startingBalance - cost + payout;
    return balanceAfter;
}

// Leaves spins and net alone, since nothing was played.
std::int64_t SpinTally::Refused(std::int64_t startingBalance) {
    const std::int64_t expected = spins == 0 ? balanceBefore : balanceAfter;
    if (startingBalance != expected) divergences += 1;
    balanceAfter = startingBalance;
    return balanceAfter;
}

std::string FormatSummary(const std::string& machine, const std::string& player, const SpinTally& tally,
                          const std::string& serverBalance) {
    const auto line = [](const char* key, const std::string& value) {
        char buf[64];
        // Only the key passes through the fixed buffer, so a long value is never cut.
        std::snprintf(buf, sizeof buf, "  %-17s ", key);
        return std::string(buf) + value + "\n";
    };
    const auto fixed = [](double v, int digits) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", digits, v);
        return std::string(buf);
    };
    // Both rates fall back to 0 rather than divide by zero; 400 spins in 2 seconds give 5.000 ms
    // and 200.0 per second.
    const double perSpinMs =
        tally.spins > 0 ? tally.spinSeconds * 1000.0 / static_cast<double>(tally.spins) : 0.0;
    const double perSecond =
        tally.spinSeconds > 0 ? static_cast<double>(tally.spins) / tally.spinSeconds : 0.0;
    std::string out = "autoplay summary\n";
    out += line("machine:", machine);
    out += line("player:", player);
    out += line("balance before:", std::to_string(tally.balanceBefore));
    // Includes credits no reply holds yet, so this can exceed the balance the last reply ended
    // with.
    out += line("balance after:", std::to_string(tally.Shown()));
    out += line("spins:", std::to_string(tally.spins));
    out += line("free spins:", std::to_string(tally.freeSpins));
    out += line("wins:", std::to_string(tally.wins));
    out += line("biggest win:", std::to_string(tally.biggestWin));
    out += line("net of spins:", std::to_string(tally.net));
    out += line("credits:", std::to_string(tally.credits));
    out += line("games paid:", std::to_string(tally.gamesPaid));
    out += line("time per spin:", fixed(perSpinMs, 3) + " ms");
    out += line("spins per second:", fixed(perSecond, 1));
    // A window time of 0 means too few spins and prints a dash; 0.8 seconds prints 250.0.
    const auto rate = [&](double seconds) {
        return seconds > 0 ? fixed(static_cast<double>(SpinTally::kWindow) / seconds, 1) : std::string("-");
    };
    out += line("first 200 spins/s:", rate(tally.firstWindowSeconds));
    out += line("last 200 spins/s:", rate(tally.lastWindowSeconds));
    out += line("server balance:", serverBalance.empty() ? "-" : serverBalance);
    return out;
}

}  // namespace App
