// The spin simulator's runs per second, on one core and on every core, beside the engine alone
// on as many threads (seeded engines, one per thread, the same spins without the records, the
// free-spin replays and the report file). Counters: the simulator's and the engine's spins per
// second, the simulator's share of the engine's rate, and its share of linear scaling. The
// report has a line per spin (about 110 MB for a million), so the all-core run is measured once
// more with the report going to /dev/null.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Wall time of `spins` simulator spins on `threads` threads, report file included.
double SimulatorSeconds(const std::shared_ptr<Zeph::Data::ConfigData>& config, unsigned threads,
                        std::int64_t spins, bool toDisk = true) {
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

void SimulatorAgainstEngine(benchmark::State& state) {
    const auto config = Pirate();
    if (!config) {
        state.SkipWithError("machine does not load");
        return;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::int64_t spins = 1000000;
    double sim1 = 0, simAll = 0, engine1 = 0, engineAll = 0, simAllNoDisk = 0;
    for (auto _ : state) {
        sim1 += SimulatorSeconds(config, 1, spins);
        engine1 += EngineSeconds(config, 1, spins);
        simAll += SimulatorSeconds(config, cores, spins);
        engineAll += EngineSeconds(config, cores, spins);
        simAllNoDisk += SimulatorSeconds(config, cores, spins, false);
    }
    const double n = static_cast<double>(state.iterations()) * static_cast<double>(spins);
    state.counters["cores"] = cores;
    state.counters["sim_1core_Mspin_s"] = n / sim1 / 1e6;
    state.counters["engine_1core_Mspin_s"] = n / engine1 / 1e6;
    state.counters["sim_all_Mspin_s"] = n / simAll / 1e6;
    state.counters["engine_all_Mspin_s"] = n / engineAll / 1e6;
    state.counters["sim_vs_engine_all"] = engineAll / simAll;
    // The same run with its 110 MB report written to /dev/null: what the disk costs.
    state.counters["sim_all_no_disk_Mspin_s"] = n / simAllNoDisk / 1e6;
    // 1 is perfectly linear: the all-core rate over the cores times the one-core rate.
    state.counters["sim_linear_share"] = sim1 / simAll / cores;
}
BENCHMARK(SimulatorAgainstEngine)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
