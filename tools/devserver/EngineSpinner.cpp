/*
 * Opens machines on the slot engine and turns each engine result into the server's own
 * SpinOutcome. The factory checks the machine id, seeds and initialises an engine under a lock,
 * loads the bonus rules and hands both to a spinner. From then on the spinner works without that
 * lock: LoadPersist restores owed free spins, Spin plays and updates the stored state, and Persist
 * returns it as JSON. A spinner reuses its result buffer and changes its state on each spin, so
 * calls on one spinner must not overlap.
 */
#include "devserver/EngineSpinner.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "devserver/BonusRules.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "platform/engine/Log.h"
#include "slotmath/config/ConfigData.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/MiniGameResultType.h"
#include "slotmath/result/SpinResult.h"

namespace Devserver {
namespace {

using namespace Zeph::Data;

// Returns a bare engine: the caller still has to seed and initialise it. An id without a class
// here gives nullptr, which the factory reports as a machine it cannot open.
std::unique_ptr<SlotEngine> MakeEngine(const std::string& id) {
    if (id == "s1") return std::make_unique<RuzavEzirudSlotEngine>();
    if (id == "s2") return std::make_unique<LuckyVegasSlotEngine>();
    if (id == "s3") return std::make_unique<PirateSlotEngine>();
    if (id == "s4") return std::make_unique<CandyMagicSlotEngine>();
    if (id == "s5") return std::make_unique<ForestAdventureSlotEngine>();
    if (id == "s6") return std::make_unique<Classic7SlotEngine>();
    if (id == "s7") return std::make_unique<MythsOfGreeceSlotEngine>();
    if (id == "s8") return std::make_unique<ZerirevSlotEngine>();
    if (id == "s9") return std::make_unique<WitchSlotEngine>();
    if (id == "s10") return std::make_unique<IceFireSlotEngine>();
    return nullptr;
}

// Without a config or bet units, the terms keep their defaults apart from the line count, which is
// at least 1.
MachineTerms TermsOf(const SlotEngine& engine) {
    MachineTerms terms;
    terms.limits.maxLines = std::max(1, engine.MaxPayLines());
    if (const auto& config = engine.Config()) {
        terms.unlockLevel = std::max(1, config->_level);
        const IntList bets = config->getBetUnits(INT64_MAX);
        if (!bets.empty()) {
            // The units need not be sorted: 5, 1, 20 gives a lowest of 1 and a highest of 20. Both
            // are held between 1 and kMaxBetPerLine, and the empty check above is needed because
            // the iterators are dereferenced.
            const auto [low, high] = std::minmax_element(bets.begin(), bets.end());
            terms.limits.maxBetPerLine =
                static_cast<int>(std::clamp<int64_t>(*high, 1, Rules::kMaxBetPerLine));
            terms.minBetPerLine = static_cast<int>(std::clamp<int64_t>(*low, 1, Rules::kMaxBetPerLine));
        }
    }
    return terms;
}

// The machine's scatter rule: at least `count` scatters anywhere in the window win the free spins
// of the highest [scatters, spins] row of its list that the count reaches.
struct ScatterRule {
    int count = 0;  // 0: the machine has no scatter rule
    std::vector<std::pair<int, int>> awards;
};

// Reads the first scatter block whose items come in pairs and ignores later ones. A list of 3, 8,
// 4, 12 becomes the rows [3, 8] and [4, 12]; an odd value at the end is left out, and negative
// awards become 0.
ScatterRule ScatterRuleOf(const SlotEngine& engine) {
    ScatterRule rule;
    const auto& config = engine.Config();
    if (!config) return rule;
    for (const ConfigDataMiniGame& block : config->_listMiniGame) {
        if (block._type != static_cast<int32_t>(MiniGameType::SCATTER) || block._typeItemCount != 2) continue;
        const IntList& list = block._listTypeData;
        for (size_t i = 0; i + 1 < list.size(); i += 2)
            rule.awards.emplace_back(list[i], std::max(0, list[i + 1]));
        // Held at 1 or more, because a count of 0 means that the machine has no rule.
        rule.count = std::max(1, block._count);
        break;
    }
    return rule;
}

// The rows may stand in any order. With a count of 3 and rows [3, 8] and [4, 12], 5 scatters give
// 12, 3 give 8 and 2 give none. Awards are not added up, and of two rows with the same scatter
// number the first wins.
int FreeSpinsFor(const ScatterRule& rule, int scatters) {
    if (rule.count == 0 || scatters < rule.count) return 0;
    int reached = -1;
    int spins = 0;
    for (const auto& [at, award] : rule.awards) {
        if (at <= scatters && at > reached) {
            reached = at;
            spins = award;
        }
    }
    return spins;
}

// The owed free spins and the bet they replay, kept with the player's machine data so that a
// player who comes back to the machine still has them.
constexpr const char* kFreeSpinsKey = "freeSpins";
// The bet is stored beside the count because a free spin replays the bet it was won with, not the
// one the player has chosen since.
constexpr const char* kFreeSpinBetUnitKey = "freeSpinBetUnit";
constexpr const char* kFreeSpinBetLinesKey = "freeSpinBetLines";

// Stored state is read leniently: a missing key or a value that is no integer reads as 0, and
// numbers are clamped to 0..INT32_MAX before the cast.
int StoredInt(const nlohmann::ordered_json& persist, const char* key) {
    const auto v = persist.find(key);
    if (v == persist.end() || !v->is_number_integer()) return 0;
    return static_cast<int>(std::clamp<int64_t>(v->get<int64_t>(), 0, INT32_MAX));
}

class EngineSpinner : public MachineSpinner {
  public:
    EngineSpinner(std::unique_ptr<SlotEngine> engine, MachineBonusRules bonus)
        : engine_(std::move(engine)), bonus_(std::move(bonus)) {
        // The limits come first, since the bonus rules take their line count from them.
        limits_ = TermsOf(*engine_).limits;
        bonus_.machineLines = limits_.maxLines;
        bigWin_ = std::max(1, engine_->Wins()._big);
        scatter_ = ScatterRuleOf(*engine_);
        // Shaped like a dealt matrix: a reel's cells below its rows hold 0.
        const auto reelRows = engine_->ReelRows();
        // Five reels, with reel c showing symbol c + 1. In a matrix of 4 rows, a reel of 3 rows
        // has 0 in its last cell.
        resting_.assign(static_cast<size_t>(std::max(1, engine_->MatrixRows())), std::vector<int>(5, 1));
        for (size_t k = 0; k < resting_.size(); ++k)
            for (size_t c = 0; c < resting_[k].size(); ++c)
                resting_[k][c] = static_cast<int>(k) < reelRows[c] ? static_cast<int>(c % 8) + 1 : 0;
    }

    BetLimits Limits() const override { return limits_; }
    bool NextSpinIsFree() const override { return engine_->FreeSpinsRemaining() > 0; }
    int FreeSpinsOwed() const override { return engine_->FreeSpinsRemaining(); }
    std::vector<std::vector<int>> RestingMatrix() const override { return resting_; }
    int BigWinMultiple() const override { return bigWin_; }
    void LoadPersist(const std::string& json) override {
        // Parsing without exceptions gives a discarded value for broken text, which the next line
        // turns into an empty object. Other keys of a valid object are kept.
        persist_ = nlohmann::ordered_json::parse(json, nullptr, false);
        if (!persist_.is_object()) persist_ = nlohmann::ordered_json::object();
        const int owed = StoredInt(persist_, kFreeSpinsKey);
        const Bet stored{.lines = StoredInt(persist_, kFreeSpinBetLinesKey),
                         .perLine = StoredInt(persist_, kFreeSpinBetUnitKey)};
        // Free spins without a usable bet would pay nothing: they are dropped.
        if (owed > 0 && stored.perLine > 0 && stored.lines > 0) {
            engine_->ResumeFreeSpins(owed, stored);
        } else {
            engine_->ResumeFreeSpins(0, engine_->PaidBet());
            // Removes the three keys too, so that the dropped spins do not return with the next
            // Persist.
            StoreFreeSpins();
        }
    }
    std::string Persist() const override { return persist_.dump(); }

    SpinOutcome Spin(const Bet& bet) override {
        // The engine draws from its own generator and fills a result kept here, so spins of
        // different players run in parallel and allocate nothing once warmed up.
        const bool free = engine_->FreeSpinsRemaining() > 0;
        // Must be read before the spin, which uses up a free spin if one is owed; the number won
        // is worked out from it below.
        const int freeBefore = engine_->FreeSpinsRemaining();
        SpinOutcome out;
        // A failed spin returns the empty outcome before any award, bonus or stored state is
        // touched.
        if (!engine_->Spin(bet, free, result_)) return out;
        const SpinResult* result = &result_;
        if (const auto& m = result->Matrix()) {
            out.matrix.assign(static_cast<size_t>(m->Rows()),
                              std::vector<int>(static_cast<size_t>(m->Cols())));
            for (int r = 0; r < m->Rows(); ++r)
                for (int c = 0; c < m->Cols(); ++c)
                    out.matrix[static_cast<size_t>(r)][static_cast<size_t>(c)] = (*m)(r, c);
        }
        if (const auto& wins = result->LineWins()) {
            // The engine's list can be longer than the lines bet: 20 entries on a 9 line bet are
            // cut to 9, and a shorter list is taken as it is.
            const size_t lines = std::min(wins->size(), static_cast<size_t>(std::max(0, result->BetLines())));
            out.lineWins.assign(wins->begin(), wins->begin() + static_cast<std::ptrdiff_t>(lines));
        }
        out.totalLinePayout = result->TotalLinePayout();
        out.totalMiniGamePayout = result->TotalMiniGamePayout();
        out.bonusPayout = result->BonusPayout();
        out.isFreeSpin = result->FreeSpin();
        // The engine leaves scatter awards to the server: the machine's scatter rule decides them,
        // in free spins too.
        engine_->AddFreeSpins(FreeSpinsFor(scatter_, result->Scatter()));
        out.freeSpinRemaining = engine_->FreeSpinsRemaining();
        // A free spin uses one up, so that one is added back. With 3 owed, a free spin that wins 5
        // leaves 7, and 7 - 3 + 1 = 5; one that wins nothing leaves 2, which gives 0.
        out.freeSpinsWon = std::max(0, out.freeSpinRemaining - freeBefore + (free ? 1 : 0));
        out.presentSpinRemaining = std::max(0, result->PresentSpinRemaining());
        if (const auto& games = result->MiniGameResults()) {
            for (const auto& g : *games) {
                if (!g) continue;
                BonusOutcome b;
                b.name = g->Name();
                b.resultType = std::string(MiniGameResultTypeName(g->ResultType()));
                b.resultId = g->ResultId();
                b.multiplier = g->Multiplier();
                b.bonusPayout = g->BonusPayout();
                b.totalPayout = g->TotalPayout();
                b.lineNum = g->LineNum();
                b.listData = g->ListData();
                out.bonusResults.push_back(std::move(b));
            }
        }
        // A paid spin that wins no free spins leaves the stored count as it was, so nothing needs
        // writing.
        if (out.isFreeSpin || out.freeSpinsWon > 0) StoreFreeSpins();
        // Bonus chips follow the bet the spin played: a free spin's is the one it was won with.
        DecideBonus(bonus_, result->PlacedBet(), engine_->Generator(), persist_, out);
        return out;
    }

  private:
    // Writes or erases the three keys together, so a count is never stored without its bet;
    // LoadPersist drops one that has none.
    void StoreFreeSpins() {
        const int owed = engine_->FreeSpinsRemaining();
        if (owed > 0) {
            persist_[kFreeSpinsKey] = owed;
            const Bet replayed = engine_->PaidBet();
            persist_[kFreeSpinBetUnitKey] = replayed.perLine;
            persist_[kFreeSpinBetLinesKey] = replayed.lines;
        } else {
            persist_.erase(kFreeSpinsKey);
            persist_.erase(kFreeSpinBetUnitKey);
            persist_.erase(kFreeSpinBetLinesKey);
        }
    }

    std::unique_ptr<SlotEngine> engine_;
    ScatterRule scatter_;
    MachineBonusRules bonus_;
    // Always an object, which the key writes and erasures rely on. It goes to DecideBonus as well,
    // beside the free spin keys.
    nlohmann::ordered_json persist_ = nlohmann::ordered_json::object();
    // Overwritten by each spin, which is why Spin copies what it returns.
    SpinResult result_{0, 0, 0};
    BetLimits limits_;
    int bigWin_ = Rules::kBigWinMultiple;
    std::vector<std::vector<int>> resting_;
};

}  // namespace

// The reader is installed on the shared DataManager, so it serves every engine in the process and
// replaces one set earlier. A nonzero seed is used as given: the same seed and the same order of
// Open and Terms calls give the engines the same seeds.
EngineSpinnerFactory::EngineSpinnerFactory(std::string dataDir, uint64_t seed, std::string bonusDir)
    : bonusDir_(std::move(bonusDir)) {
    // The server keeps the player's values itself: the engine only draws and pays.
    DataManager& data = DataManager::Instance();
    data.SetCheckDataLogic(true);
    data.readDataFile = [dir = std::move(dataDir)](const std::string& id, std::vector<uint8_t>& bytes) {
        if (!FindMachine(id)) return false;  // the name is one of ours, never a path from outside
        std::ifstream in(dir + "/" + id + "_9", std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !bytes.empty();
    };
    if (seed == 0 && RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1) seed = 1;
    Random::SetSeed(seed);
    seed_ = seed;
}

// Each call moves the counter on by an odd constant and then mixes it. The mixing is one to one,
// so seeds repeat only after the 64-bit counter has gone full circle.
uint64_t EngineSpinnerFactory::NextEngineSeed() {
    // splitmix64 over a counter: every engine a seed of its own, all following from the one given.
    uint64_t z = (seed_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The lock is held until the spinner is built, covering the seed counter as well as the shared
// machine data. An unknown id returns quietly, while a known machine that fails to load or has no
// usable bonus rules is logged.
std::unique_ptr<MachineSpinner> EngineSpinnerFactory::Open(const std::string& machineId) {
    if (!FindMachine(machineId)) return nullptr;
    std::lock_guard lock(dataLock_);
    auto engine = MakeEngine(machineId);
    if (engine) engine->SeedGenerator(NextEngineSeed());
    if (!engine || !engine->Initialize()) {
        Engine::Log::Error("machine " + machineId + ": no engine (machine data missing or unusable)");
        return nullptr;
    }
    std::string error;
    auto bonus = LoadBonusRules(bonusDir_, machineId, &error);
    if (!bonus) {
        Engine::Log::Error("machine " + machineId + ": " + error);
        return nullptr;
    }
    return std::make_unique<EngineSpinner>(std::move(engine), std::move(*bonus));
}

// Builds a whole engine just to read its terms, and takes a seed for it, so a call between two
// Opens changes the seed the second one gets. Callers do better to keep the answer.
std::optional<MachineTerms> EngineSpinnerFactory::Terms(const std::string& machineId) {
    if (!FindMachine(machineId)) return std::nullopt;
    std::lock_guard lock(dataLock_);
    auto engine = MakeEngine(machineId);
    if (engine) engine->SeedGenerator(NextEngineSeed());
    if (!engine || !engine->Initialize()) return std::nullopt;
    return TermsOf(*engine);
}

}  // namespace Devserver
