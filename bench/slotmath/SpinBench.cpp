// Local spins per second on one core: the draw, the line evaluation, the present-spin check and the
// payout of one paid spin, result record included, on the machines of data/machines/.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "slotmath/config/SLotDataFile.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/engine/Random.h"

namespace {

using namespace Zeph::Data;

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
    data.SetCheckDataLogic(true);  // the simulator's mode: nothing is credited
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

// A 25-line machine, with the facade bound as in the game and unbound.
BENCHMARK_CAPTURE(SpinMachine, s3_25_lines, SlotGameName::PIRATE, 25, true);
BENCHMARK_CAPTURE(SpinMachine, s3_25_lines_unbound, SlotGameName::PIRATE, 25, false);
BENCHMARK_CAPTURE(SpinMachine, s9_25_lines, SlotGameName::WITCH, 25, true);
BENCHMARK_CAPTURE(SpinMachine, s10_25_lines_4_rows, SlotGameName::ICEFIRE, 25, true);
// A 15-line machine, for comparison with simpler simulators.
BENCHMARK_CAPTURE(SpinMachine, s6_15_lines, SlotGameName::CLASSIC7, 15, true);

}  // namespace

namespace {

// The reel set alone: one draw and the evaluation of 25 lines, without the result record.
void DrawAndEvaluate(benchmark::State& state) {
    BindFacade(false);
    Random::SetSeed(2026);
    PirateSlotEngine engine;
    if (!engine.Initialize(LoadMachine("s3"))) {
        state.SkipWithError("machine does not load");
        return;
    }
    SymbolMatrix matrix(3, 5);
    LineWinArray wins(25, 0);
    std::int32_t scatters = 0, bonuses = 0, bonusLine = 0;
    for (auto _ : state) {
        engine.GamePlay()->spin(25, matrix, wins, scatters, bonuses, bonusLine);
        benchmark::DoNotOptimize(wins.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawAndEvaluate);

void DrawOnly(benchmark::State& state) {
    Random::SetSeed(2026);
    PirateSlotEngine engine;
    if (!engine.Initialize(LoadMachine("s3"))) return;
    SymbolMatrix matrix(3, 5);
    for (auto _ : state) {
        engine.GamePlay()->GenerateMatrix(25, matrix);
        benchmark::DoNotOptimize(matrix.Data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawOnly);

}  // namespace
