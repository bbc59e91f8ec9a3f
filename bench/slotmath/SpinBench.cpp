// Local spins per second: on one core beside a tight reference loop written here (the same stops
// from the same generator, the same lines evaluated with per-cell symbol sets, the same total paid),
// reported as a ratio; through the allocating call with the facade bound as in the game; and
// seeded engines on 1, 4, 8 and all cores at once in one process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCount.h"
#include "slotmath/config/SLotDataFile.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/SpinResult.h"

namespace {

using namespace Zeph::Data;

// The two machines measured on one core and on many: the 25-line s3 and the 15-line s6.
struct MeasuredMachine {
    const char* label;
    SlotGameName name;
    const char* id;
};
constexpr MeasuredMachine kMeasured[] = {{"s3_25_lines", SlotGameName::PIRATE, "s3"},
                                         {"s6_15_lines", SlotGameName::CLASSIC7, "s6"}};

std::shared_ptr<ConfigData> LoadMachine(const std::string& id) {
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/" + id + ".json", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return ReadConfigJson(bytes);
}

// The player's stored values as a plain map: the present-spin check of every paid spin reads
// them, as it reads the data agent in the game. No stock, so every spin stays paid.
std::map<std::string, std::int64_t>& Store() {
    static std::map<std::string, std::int64_t> store;
    return store;
}

void BindFacade(bool bound) {
    DataManager& data = DataManager::Instance();
    data.SetCheckDataLogic(true);  // the simulator's and the server's mode: nothing is credited
    if (!bound) {
        data.getGameDataLong = nullptr;
        data.setGameDataLong = nullptr;
        return;
    }
    data.getGameDataLong = [](const std::string& key) {
        const auto found = Store().find(key);
        return found == Store().end() ? std::int64_t{-1} : found->second;
    };
    data.setGameDataLong = [](const std::string& key, std::int64_t v) { Store()[key] = v; };
}

// The work of one paid spin done plainly: five stops, each cell's symbol set and wild multiplier
// read from tables built once, each line's run the AND of its cells' sets, its pay looked up.
// Built from an engine's own reel set, so it plays the engine's (shuffled) strips.
class ReferenceLoop {
  public:
    ReferenceLoop(const CorvaneSlotLinePlay& play, RandomGenerator random) : _random(random) {
        constexpr std::uint32_t kPaying = 0x1FEu;
        const std::int32_t rows = play.MatrixRows();
        for (std::size_t r = 0; r < 5; ++r) {
            const auto& strip = play.Reels()[r];
            const std::size_t n = strip.size();
            _length[r] = static_cast<std::uint32_t>(n);
            for (std::size_t i = 0; i < n + static_cast<std::size_t>(rows); ++i) {
                const std::int32_t code = strip[(i + n - 1) % n];
                const std::int32_t id = code & 255;
                const std::int32_t byte = (code >> 8) & 255;
                std::uint32_t set = 0;
                if (id >= 1 && id <= 9) set = 1u << id;
                if (id == 12) set = kPaying | (1u << 12);
                if (id == 11 && play.BonusMustOnActivePayLine()) set = 1u << 11;
                _set[r].push_back(set);
                _mul[r].push_back(id == 12 && byte != 0 ? byte : 1);
            }
        }
        for (const auto& line : play.PayLines()) {
            std::array<std::uint8_t, 5> cells{};
            for (std::size_t c = 0; c < 5; ++c)
                cells[c] = static_cast<std::uint8_t>(line[c] * 5 + static_cast<std::int32_t>(c));
            _lines.push_back(cells);
        }
        const auto& pay = play.PayTable();
        for (std::int32_t k = 1; k <= 5; ++k) {
            for (std::int32_t id = 1; id <= 8; ++id)
                _value[id][k - 1] = pay[id - 1][k - 1];
            if (k >= 3) _value[9][k - 1] = pay[8][k - 1];
        }
        _value[12][4] = pay[8][4];
        _rows = rows;
    }

    // The total line multiple of one spin on the first betLines lines.
    std::int64_t Spin(std::int32_t betLines) {
        std::uint32_t set[20];
        std::int64_t mul[20];
        for (std::size_t r = 0; r < 5; ++r) {
            const std::uint32_t stop = _random.Below(_length[r]);
            for (std::int32_t k = 0; k < _rows; ++k) {
                set[k * 5 + static_cast<std::int32_t>(r)] = _set[r][stop + static_cast<std::uint32_t>(k)];
                mul[k * 5 + static_cast<std::int32_t>(r)] = _mul[r][stop + static_cast<std::uint32_t>(k)];
            }
        }
        std::int64_t total = 0;
        for (std::int32_t l = 0; l < betLines; ++l) {
            const auto& at = _lines[static_cast<std::size_t>(l)];
            std::uint32_t run = set[at[0]];
            std::int64_t m = mul[at[0]];
            std::int32_t k = 1;
            for (; k < 5; ++k) {
                const std::uint32_t next = run & set[at[k]];
                if (next == 0) break;
                run = next;
                m *= mul[at[k]];
            }
            const std::int32_t id = (run & (1u << 12)) ? 12 : std::countr_zero(run | (1u << 15));
            total += m * _value[id][k - 1];
        }
        return total;
    }

  private:
    RandomGenerator _random;
    std::int32_t _rows = 3;
    std::array<std::uint32_t, 5> _length{};
    std::array<std::vector<std::uint32_t>, 5> _set;
    std::array<std::vector<std::int64_t>, 5> _mul;
    std::vector<std::array<std::uint8_t, 5>> _lines;
    std::array<std::array<std::int64_t, 5>, 16> _value{};
};

// The engine through the call that fills a kept record, against the reference loop, in
// alternating batches so both see the same load. Both start from the same generator state, so
// they draw the same stops and must pay the same total.
void EngineAgainstReference(benchmark::State& state, SlotGameName name) {
    BindFacade(false);
    const auto engine = MakeSlotEngine(name);
    engine->SeedGenerator(2026);
    if (!engine->Initialize(LoadMachine(engine->Id()))) {
        state.SkipWithError("machine does not load");
        return;
    }
    const std::int32_t lines = engine->MaxPayLines();
    ReferenceLoop reference(*engine->GamePlay(), engine->Generator());
    SpinResult result(0, 0, 0);
    engine->Spin(1, lines, false, result);
    reference.Spin(lines);

    constexpr int kBatch = 2000;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{};
    Clock::duration referenceTime{};
    std::int64_t enginePaid = 0;
    std::int64_t referencePaid = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = BenchSupport::ThreadAllocations();
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            engine->Spin(1, lines, false, result);
            enginePaid += result.TotalPayout();
        }
        const auto t1 = Clock::now();
        allocations += BenchSupport::ThreadAllocations() - before;
        for (int i = 0; i < kBatch; ++i)
            referencePaid += reference.Spin(lines);
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        referenceTime += t2 - t1;
        if (enginePaid != referencePaid) {
            state.SkipWithError("the engine and the reference loop paid different totals");
            return;
        }
    }
    const double spins = static_cast<double>(state.iterations()) * kBatch;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    state.counters["engine_Mspin_s"] = spins / seconds(engineTime) / 1e6;
    state.counters["reference_Mspin_s"] = spins / seconds(referenceTime) / 1e6;
    state.counters["ratio"] = seconds(referenceTime) / seconds(engineTime);
    state.counters["allocs_per_spin"] = static_cast<double>(allocations) / spins;
}

// The allocating call, one new result per spin, with the facade bound as in the game and unbound.
void SpinMachine(benchmark::State& state, SlotGameName name, std::int32_t lines, bool bound) {
    BindFacade(bound);
    Random::SetSeed(2026);
    const auto made = MakeSlotEngine(name);
    SlotEngine& engine = *made;
    if (!engine.Initialize(LoadMachine(engine.Id()))) {
        state.SkipWithError("machine does not load");
        return;
    }
    std::int64_t paid = 0;
    std::int64_t won = 0;
    for (auto _ : state) {
        const auto result = engine.Spin(1, lines, false);
        paid += result->PayToken();
        won += result->TotalPayout();
        benchmark::DoNotOptimize(result.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["return"] = paid > 0 ? static_cast<double>(won) / static_cast<double>(paid) : 0.0;
}
BENCHMARK_CAPTURE(SpinMachine, s3_25_lines, SlotGameName::PIRATE, 25, true);
BENCHMARK_CAPTURE(SpinMachine, s3_25_lines_unbound, SlotGameName::PIRATE, 25, false);
BENCHMARK_CAPTURE(SpinMachine, s9_25_lines, SlotGameName::WITCH, 25, true);
BENCHMARK_CAPTURE(SpinMachine, s10_25_lines_4_rows, SlotGameName::ICEFIRE, 25, true);
BENCHMARK_CAPTURE(SpinMachine, s6_15_lines, SlotGameName::CLASSIC7, 15, true);

// Seeded engines, one per thread, spinning at once in one process; the configuration is loaded
// once and shared. Spins per second over all threads, by wall-clock time.
void EnginesOnThreads(benchmark::State& state, SlotGameName name, const char* id) {
    // Made by the first thread while the others wait, before any engine reads the facade.
    static const std::map<std::string, std::shared_ptr<ConfigData>> configs = [] {
        BindFacade(false);
        std::map<std::string, std::shared_ptr<ConfigData>> loaded;
        for (const MeasuredMachine& m : kMeasured)
            loaded[m.id] = LoadMachine(m.id);
        return loaded;
    }();
    const auto engine = MakeSlotEngine(name);
    engine->SeedGenerator(0xBE7C0000u + static_cast<std::uint64_t>(state.thread_index()));
    if (!engine->Initialize(configs.at(id))) {
        state.SkipWithError("machine does not load");
        return;
    }
    const std::int32_t lines = engine->MaxPayLines();
    SpinResult result(0, 0, 0);
    std::int64_t paid = 0;
    for (auto _ : state) {
        engine->Spin(1, lines, false, result);
        paid += result.TotalPayout();
    }
    benchmark::DoNotOptimize(paid);
    state.SetItemsProcessed(state.iterations());
}
[[maybe_unused]] const bool kMeasuredRegistered = [] {
    const int allCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (const MeasuredMachine& m : kMeasured) {
        benchmark::RegisterBenchmark((std::string("EngineAgainstReference/") + m.label).c_str(),
                                     EngineAgainstReference, m.name)
            ->MinTime(1.0);
        benchmark::RegisterBenchmark((std::string("EnginesOnThreads/") + m.label).c_str(), EnginesOnThreads,
                                     m.name, m.id)
            ->Threads(1)
            ->Threads(4)
            ->Threads(8)
            ->Threads(allCores)
            ->UseRealTime()
            ->MinTime(1.0);
    }
    return true;
}();

// The reel set alone: one draw and the evaluation of 25 lines, without the result record.
void DrawAndEvaluate(benchmark::State& state) {
    BindFacade(false);
    PirateSlotEngine engine;
    engine.SeedGenerator(2026);
    if (!engine.Initialize(LoadMachine("s3"))) {
        state.SkipWithError("machine does not load");
        return;
    }
    SymbolMatrix matrix(3, 5);
    LineWinArray wins(25, 0);
    std::int32_t scatters = 0, bonuses = 0, bonusLine = 0;
    for (auto _ : state) {
        engine.GamePlay()->spin(engine.Generator(), 25, matrix, wins, scatters, bonuses, bonusLine);
        benchmark::DoNotOptimize(wins.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawAndEvaluate);

void DrawOnly(benchmark::State& state) {
    PirateSlotEngine engine;
    engine.SeedGenerator(2026);
    if (!engine.Initialize(LoadMachine("s3"))) return;
    SymbolMatrix matrix(3, 5);
    for (auto _ : state) {
        engine.GamePlay()->GenerateMatrix(engine.Generator(), 25, matrix);
        benchmark::DoNotOptimize(matrix.Data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawOnly);

}  // namespace
