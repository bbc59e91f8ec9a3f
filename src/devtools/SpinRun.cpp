/*
 * Turns run options into a finished statistics file. Planning checks the options, settles the seed
 * and makes one engine per thread; the run then hands that plan to a pipeline, which plays and
 * writes the blocks, and the summary goes in last. The two steps can be called apart, with the
 * plan carrying the configuration, seed and engines between them, or together through the overload
 * that takes the machine's data. Totals and progress are reset here before play and shared with
 * the pipeline by reference.
 */
#include "devtools/SpinRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "devtools/SpinBlock.h"
#include "devtools/SpinPipeline.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/MachineEngines.h"

namespace DevTools {

namespace {

using Zeph::Data::ConfigData;
using Zeph::Data::SlotEngine;

// One engine per thread, on a private facade in check-data mode; every engine shuffles its
// strips from the run's seed, so all of them play the same strips.
// Made on the planning thread; prepared (strips shuffled) by Initialize, which reads only the
// configuration, the private facade and the engine's own generator, so it may run on a worker.
std::shared_ptr<SlotEngine> MakeEngine(const std::shared_ptr<ConfigData>& config, std::uint64_t seed,
                                       bool initialize) {
    auto facade = std::make_shared<Zeph::Data::DataManager>();
    facade->SetCheckDataLogic(true);
    auto engine = Zeph::Data::MakeSlotEngine(Zeph::Data::SlotGameName::PIRATE);
    if (!engine) return nullptr;
    engine->UseDataFacade(std::move(facade));
    // Seeding has to come before Initialize, which draws the strip shuffle from this generator. An
    // engine seeded later would hold other strips than the rest, and a block's outcome would
    // depend on which thread played it.
    engine->SeedGenerator(MixSeed(seed));
    if (initialize && !engine->Initialize(config)) return nullptr;
    return engine;
}

std::string Float7(float v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::string Percent(std::int64_t part, std::int64_t whole) {
    // Guards the division. With a part of 1 and a whole of 3 the code below gives 33.33333, seven
    // significant digits.
    if (whole == 0) return "0";
    return Float7(100.f * static_cast<float>(part) / static_cast<float>(whole));
}

// The first percentage changes meaning with the final balance. From a start of 5000000, an end of
// 6000000 prints 120, the share of the start now held, while an end of 0 prints 100, the share
// lost. The payout percentages are taken of spinPay, the bets of paid spins, so they print 0 when
// no spin was paid for. Mini-games come out in name order because the map is sorted.
std::string SummaryText(const SpinRunTotals& t, bool withTime) {
    std::string s = "SpinTest _myCash: " + std::to_string(t.cash) +
                    ", _totalBet: " + std::to_string(t.spinPay) + ", percent: ";
    // A run that lost everything reports how much of the start it lost.
    s += t.cash > 0 ? Percent(t.cash, t.startCash) : Percent(t.startCash - t.cash, t.startCash);
    s += "%\n";
    s += "SpinTest _MiniGame Win: " + std::to_string(t.miniWinBonus) + "\n";
    s += "SpinTest _LinePayout Win: " + Percent(t.linePayout, t.spinPay) + "%\n";
    s += "SpinTest _FreeSpin Win: " + std::to_string(t.freeSpinPayout) + ", " +
         Percent(t.freeSpinPayout, t.spinPay) + "%\n";
    for (const auto& [name, sum] : t.miniGames)
        s +=
            "SpinTest Mini " + name + " Win: " + std::to_string(sum) + ", " + Percent(sum, t.spinPay) + "%\n";
    if (withTime) s += "Time: " + Float7(static_cast<float>(t.seconds)) + "\n";
    return s;
}

std::optional<SpinRunPlan> PlanSpinRun(const std::shared_ptr<ConfigData>& pirate,
                                       const SpinRunOptions& options, std::string& error) {
    if (!pirate) {
        error = "the Pirate machine's data does not load";
        return std::nullopt;
    }
    if (options.blockSpins <= 0 || options.bet.lines <= 0 || options.bet.perLine <= 0) {
        error = "bad run options";
        return std::nullopt;
    }
    SpinRunPlan plan;
    plan.config = pirate;
    // The multiplication copies a 32-bit random value into both halves of the seed: 5 becomes
    // 0x0000000500000005.
    plan.seed = options.seed ? *options.seed : std::random_device{}() * 0x100000001ull;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one. A
    // request for 300 threads is cut to 256.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned threads = std::clamp(options.threads == 0 ? cores : options.threads, 1u, 256u);
    for (unsigned t = 0; t < threads; ++t) {
        // The first is prepared at once, so a machine that cannot be played fails here.
        auto engine = MakeEngine(pirate, plan.seed, t == 0);
        if (!engine) {
            error = "the Pirate machine cannot be played";
            return std::nullopt;
        }
        plan.engines.push_back(std::move(engine));
    }
    return plan;
}

bool RunSpins(const std::shared_ptr<ConfigData>& pirate, const SpinRunOptions& options,
              const std::filesystem::path& file, SpinRunProgress& progress, SpinRunTotals& totals,
              std::string& error) {
    auto plan = PlanSpinRun(pirate, options, error);
    if (!plan) {
        totals = {};
        progress.spinsDone = 0;
        return false;
    }
    return RunSpins(*plan, options, file, progress, totals, error);
}

bool RunSpins(SpinRunPlan& plan, const SpinRunOptions& options, const std::filesystem::path& file,
              SpinRunProgress& progress, SpinRunTotals& totals, std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    totals = {};
    totals.startCash = options.startCash;
    totals.cash = options.startCash;
    progress.spinsDone = 0;
    progress.spinsTotal = std::max<std::int64_t>(options.spins, 0);
    // Only the first engine is looked at, since planning leaves the others unprepared. This check
    // comes before the file is opened, so a plan that cannot be played does not empty an existing
    // file.
    if (plan.engines.empty() || !plan.engines[0]->IsInitialized() || options.blockSpins <= 0) {
        error = "no engines to spin";
        return false;
    }
    // Lines beyond what the machine pays on are not charged: 15 lines at 10 each cost 150, but on
    // a machine with 9 lines they cost 90.
    const std::int32_t totalBet =
        options.bet.perLine * std::min(options.bet.lines, plan.engines[0]->MaxPayLines());

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + file.string();
        return false;
    }
    SpinPipeline run(plan, options, totalBet, out, progress, totals);
    // A run that stops early returns before the summary is written, so the file then ends with the
    // blocks that reached it.
    if (!run.Run()) {
        error = run.WriteFailed() ? "cannot write " + file.string() : "cancelled";
        return false;
    }
    // Taken before the summary, which may print it. It covers opening the file and playing, not
    // the planning.
    totals.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A caller's seed leaves the time line out, as elapsed time would differ between otherwise
    // equal runs.
    out << SummaryText(totals, !options.seed);
    // Closing flushes the stream's buffer, so a failure on the last bytes shows only in the test
    // after it.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace DevTools
