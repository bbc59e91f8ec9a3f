#pragma once
// The running account of an unattended session: what each settled spin cost and paid, and the
// summary printed at the end.
#include <cstdint>
#include <string>

namespace App {

struct SpinTally {
    std::int64_t balanceBefore = 0;  // the login's chips
    std::int64_t balanceAfter = 0;   // the balance the replies end with after the last spin
    // Chips credited off the spins (level-up rewards) that no reply holds yet: the client shows
    // balanceAfter + credits, and the upload gives them to the server.
    std::int64_t credits = 0;
    std::int64_t spins = 0;      // every settled spin
    std::int64_t freeSpins = 0;  // of them, the ones the server gave free of charge
    std::int64_t wins = 0;       // spins that paid anything
    std::int64_t biggestWin = 0;
    std::int64_t net = 0;        // the sum of every spin's payout minus its cost
    std::int64_t gamesPaid = 0;  // chips the server paid for games played off the spins (the briefcase deal)
    std::int64_t divergences = 0;  // replies whose starting balance was not the one we held
    double spinSeconds = 0;        // wall time from the first request to the last settled reply
    // Wall time of the first and of the last kWindow settled spins (0 in a shorter session).
    static constexpr std::int64_t kWindow = 200;
    double firstWindowSeconds = 0;
    double lastWindowSeconds = 0;

    // One settled spin: the balance the reply started from, what it cost and what it paid.
    // Returns the balance after it.
    std::int64_t Add(std::int64_t startingBalance, std::int64_t cost, std::int64_t payout,
                     bool freeSpin = false);
    // A reply that played nothing (a bet above the balance): its balance is checked all the same.
    // Returns the balance now held.
    std::int64_t Refused(std::int64_t startingBalance);
    // The balance before plus the results of all spins is the balance after, and every reply
    // started where the previous one ended.
    bool Consistent() const { return divergences == 0 && balanceBefore + net + gamesPaid == balanceAfter; }
    // A game's payment the server made and answered between spins: the next reply starts from it.
    void PaidOffSpins(std::int64_t chips) {
        gamesPaid += chips;
        balanceAfter += chips;
    }
    std::int64_t Shown() const { return balanceAfter + credits; }
};

// "key: value" lines, one per figure; serverBalance is the balance the server answered to the
// change-log upload (none when that upload did not happen).
std::string FormatSummary(const std::string& machine, const std::string& player, const SpinTally& tally,
                          const std::string& serverBalance);

}  // namespace App
