// The spin simulator's spins per second on one core and on every core, beside the engine alone
// on as many threads (seeded engines, one per thread, the same spins without the records, the
// free-spin replays and the report file). The machines these run on are shared: every figure of
// one benchmark comes from the same iterations, measured in turn, so their ratios are taken under
// the same load (reported as load_avg). Linear shares: 1 is perfectly linear, the all-core rate
// over the cores times the one-core rate; the simulator's share over the engine's tells how much
// of what the machine gives the engine the simulator keeps.
//
// The report has a line per spin (about 104 MB for a million), written by one thread at a time,
// so a run at the simulator's default count is measured to disk and to /dev/null. A million
// spins are a few tens of milliseconds of work on every core, so a longer run (to /dev/null)
// shows the steady state without the start and the tail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "devtools/SpinRun.h"
#include "slotmath/config/SLotDataFile.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/result/SpinResult.h"

namespace {

using Clock = std::chrono::steady_clock;

std::shared_ptr<Zeph::Data::ConfigData> Pirate() {
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/s3.json", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return Zeph::Data::ReadConfigJson(bytes);
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

unsigned Cores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// Wall time of `spins` simulator spins on `threads` threads, the run's planning and report
// included; the report goes to a temporary file (removed afterwards, untimed) or to /dev/null.
double SimulatorSeconds(const std::shared_ptr<Zeph::Data::ConfigData>& config, unsigned threads,
                        std::int64_t spins, bool toDisk) {
    DevTools::SpinRunOptions options;
    options.spins = spins;
    options.threads = threads;
    options.seed = 2026;
    DevTools::SpinRunProgress progress;
    DevTools::SpinRunTotals totals;
    std::string error;
    const std::filesystem::path file =
        toDisk ? std::filesystem::temp_directory_path() / "marzelle-bench-PIRATE_user" : "/dev/null";
    const auto t0 = Clock::now();
    const bool ok = DevTools::RunSpins(config, options, file, progress, totals, error);
    const auto t1 = Clock::now();
    if (toDisk) std::filesystem::remove(file);
    return ok ? Seconds(t1 - t0) : -1;
}

// Wall time of the same number of spins of seeded engines alone, one per thread.
double EngineSeconds(const std::shared_ptr<Zeph::Data::ConfigData>& config, unsigned threads,
                     std::int64_t spins) {
    std::vector<std::shared_ptr<Zeph::Data::SlotEngine>> engines;
    for (unsigned t = 0; t < threads; ++t) {
        auto engine = Zeph::Data::MakeSlotEngine(Zeph::Data::SlotGameName::PIRATE);
        auto facade = std::make_shared<Zeph::Data::DataManager>();
        facade->SetCheckDataLogic(true);
        engine->UseDataFacade(facade);
        engine->SeedGenerator(7 + t);
        if (!engine->Initialize(config)) return -1;
        engines.push_back(engine);
    }
    const std::int64_t each = spins / threads;
    const auto t0 = Clock::now();
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            Zeph::Data::SpinResult result(0, 0, 0);
            bool free = false;
            std::int64_t paid = 0;
            for (std::int64_t i = 0; i < each; ++i) {
                engines[t]->Spin(10, 15, free, result);
                paid += result.TotalPayout();
                free = result.FreeSpinRemaining() > 0;
            }
            benchmark::DoNotOptimize(paid);
        });
    }
    workers.clear();
    return Seconds(Clock::now() - t0);
}

// Sums of wall times over the iterations, each figure measured once per iteration.
struct Sums {
    double sim1 = 0, simAll = 0, engine1 = 0, engineAll = 0, load = 0;
};

void Report(benchmark::State& state, const Sums& s, std::int64_t spins, const char* kind) {
    const double cores = Cores();
    const double n = static_cast<double>(state.iterations()) * static_cast<double>(spins);
    const double simShare = s.sim1 / s.simAll / cores;
    const double engineShare = s.engine1 / s.engineAll / cores;
    state.counters["cores"] = cores;
    state.counters["load_avg"] = s.load / static_cast<double>(state.iterations());
    state.counters[std::string("sim_1core_") + kind + "_Mspin_s"] = n / s.sim1 / 1e6;
    state.counters[std::string("sim_all_") + kind + "_Mspin_s"] = n / s.simAll / 1e6;
    state.counters["engine_1core_Mspin_s"] = n / s.engine1 / 1e6;
    state.counters["engine_all_Mspin_s"] = n / s.engineAll / 1e6;
    state.counters["sim_linear_share"] = simShare;
    state.counters["engine_linear_share"] = engineShare;
    state.counters["sim_share_of_engine_scaling"] = simShare / engineShare;
    state.counters["sim_vs_engine_all"] = s.engineAll / s.simAll;
}

// The simulator's default run: a million spins with the report on disk, and again with it
// going to /dev/null (what the disk costs).
void SimulatorAgainstEngine(benchmark::State& state) {
    const auto config = Pirate();
    if (!config) {
        state.SkipWithError("machine does not load");
        return;
    }
    const std::int64_t spins = 1000000;
    Sums disk, null;
    for (auto _ : state) {
        disk.load += LoadAverage();
        disk.sim1 += SimulatorSeconds(config, 1, spins, true);
        disk.engine1 += EngineSeconds(config, 1, spins);
        disk.simAll += SimulatorSeconds(config, Cores(), spins, true);
        disk.engineAll += EngineSeconds(config, Cores(), spins);
        null.sim1 += SimulatorSeconds(config, 1, spins, false);
        null.simAll += SimulatorSeconds(config, Cores(), spins, false);
    }
    null.engine1 = disk.engine1;
    null.engineAll = disk.engineAll;
    null.load = disk.load;
    Report(state, disk, spins, "disk");
    const double n = static_cast<double>(state.iterations()) * static_cast<double>(spins);
    state.counters["sim_1core_no_disk_Mspin_s"] = n / null.sim1 / 1e6;
    state.counters["sim_all_no_disk_Mspin_s"] = n / null.simAll / 1e6;
    state.counters["sim_no_disk_linear_share"] = null.sim1 / null.simAll / Cores();
}
BENCHMARK(SimulatorAgainstEngine)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Eight million spins, the report to /dev/null: the steady state once the threads run.
void SimulatorSteadyState(benchmark::State& state) {
    const auto config = Pirate();
    if (!config) {
        state.SkipWithError("machine does not load");
        return;
    }
    const std::int64_t spins = 8000000;
    Sums s;
    for (auto _ : state) {
        s.load += LoadAverage();
        s.sim1 += SimulatorSeconds(config, 1, spins, false);
        s.engine1 += EngineSeconds(config, 1, spins);
        s.simAll += SimulatorSeconds(config, Cores(), spins, false);
        s.engineAll += EngineSeconds(config, Cores(), spins);
    }
    Report(state, s, spins, "no_disk");
}
BENCHMARK(SimulatorSteadyState)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
