#pragma once
// The spin simulator's run: a number of test spins of the Pirate machine at a fixed bet, counted
// against a simulated balance, every spin and a closing summary written to a statistics file.
//
// The spins are split into blocks of a fixed size; each block is played by one of the run's
// seeded engines (one per thread, SpinPipeline.h) from the block's own generator seed, with the
// free spins the block before it left owed, so the file is the same for one seed and block size
// whatever the number of threads. The engines read and write nothing of the player: each runs in
// its check-data mode on a private, unbound data facade (no present spins, no credit, no stored
// value).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/config/ConfigData.h"
#include "slotmath/result/Bet.h"

namespace Zeph::Data {
class SlotEngine;
}

namespace DevTools {

struct SpinRunOptions {
    std::int64_t spins = 1000000;
    std::int32_t blockSpins = 10000;    // spins per block; with the seed it fixes the file
    unsigned threads = 0;               // 0: every core
    std::optional<std::uint64_t> seed;  // none: a fresh one, and the run's time goes in the file
    std::int64_t startCash = 5000000;
    Zeph::Data::Bet bet{.lines = 15, .perLine = 10};
};

struct SpinRunTotals {
    std::int64_t spins = 0;
    std::int64_t paidSpins = 0;
    std::int64_t startCash = 0;
    std::int64_t cash = 0;
    std::int64_t spinPay = 0;                       // the bets of paid spins
    std::int64_t linePayout = 0;                    // line payouts of paid spins
    std::int64_t freeSpinPayout = 0;                // line payouts of free spins
    std::int64_t miniWinBonus = 0;                  // mini-game payouts of every spin
    std::map<std::string, std::int64_t> miniGames;  // token-paying mini-game results by name
    double seconds = 0;
};

// Progress of a running run, read by the screen while worker threads write it.
struct SpinRunProgress {
    std::atomic<std::int64_t> spinsDone{0};
    std::atomic<std::int64_t> spinsTotal{0};
    std::atomic<bool> cancel{false};
};

// The engines of a run, one per thread, made (on the calling thread) from the machine's data and
// the run's seed; none, with `error` set, when the machine cannot be played or the options are bad.
struct SpinRunPlan {
    std::shared_ptr<Zeph::Data::ConfigData> config;
    std::uint64_t seed = 0;
    std::vector<std::shared_ptr<Zeph::Data::SlotEngine>> engines;
};
std::optional<SpinRunPlan> PlanSpinRun(const std::shared_ptr<Zeph::Data::ConfigData>& pirate,
                                       const SpinRunOptions& options, std::string& error);
// Plays a planned run into `file` (any thread; the plan's engines are the run's alone).
bool RunSpins(SpinRunPlan& plan, const SpinRunOptions& options, const std::filesystem::path& file,
              SpinRunProgress& progress, SpinRunTotals& totals, std::string& error);
// Plans and plays a run into `file`. False, with `error` set, when the machine cannot be played or the
// file cannot be written (the file is then left as far as it was written).
bool RunSpins(const std::shared_ptr<Zeph::Data::ConfigData>& pirate, const SpinRunOptions& options,
              const std::filesystem::path& file, SpinRunProgress& progress, SpinRunTotals& totals,
              std::string& error);

// The summary lines of a run (each ended by "\n"); the time line only when asked for.
std::string SummaryText(const SpinRunTotals& totals, bool withTime);
// A percentage as the file writes it: 100 x part / whole in single precision, in at most seven
// significant digits; 0 when the whole is 0.
std::string Percent(std::int64_t part, std::int64_t whole);

}  // namespace DevTools
