#include "devserver/BonusRules.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "slotmath/engine/Random.h"

namespace Devserver {

namespace {

const std::vector<std::string> kGames{"pexa",    "icons",  "pick3",     "forest",    "prize",
                                      "counter", "pot",    "energyPot", "freePlay",  "findMe",
                                      "wheel",   "barPot", "potPick3",  "wildCells", "betWheel"};
constexpr int kMatrixSide = 5;   // wildCells: rows and reels of the window's matrix
constexpr int kFullMeter = 100;  // energyPot: the percent at which the meter is full
constexpr int kFindMeItems = 5;
constexpr int kFindMePicks = 3;
constexpr int kForestPicks = 7;
constexpr int kPexaCards = 20;

// The spin's bet as the bonus games count it: a value is a multiple of one line's bet with every
// line of the machine bet, so it pays value x totalBet / lines (rounded down).
struct Stake {
    int64_t totalBet = 0;
    int lines = 1;
    int betLines = 0;  // the lines the spin bet
    int32_t Chips(int64_t multiple) const {
        const int64_t chips = multiple > 0 && totalBet > 0 ? multiple * totalBet / lines : 0;
        return static_cast<int32_t>(std::clamp<int64_t>(chips, 0, std::numeric_limits<int32_t>::max()));
    }
    // The whole chips one multiple is worth, for games that show value x unit.
    int32_t Unit() const { return Chips(1); }
};

bool Valid(const BonusRule& r, std::string* why) {
    if (std::find(kGames.begin(), kGames.end(), r.game) == kGames.end())
        return *why = "unknown game " + r.game, false;
    if (r.resultId <= 0) return *why = "resultId", false;
    if ((r.count > 0) + (r.perMille > 0) + r.onFreeSpinsWon + !r.whenKey.empty() != 1)
        return *why = "needs one of symbol and count, perMille, onFreeSpinsWon or whenKey", false;
    if ((r.game == "freePlay") != r.onFreeSpinsWon) return *why = "freePlay goes with onFreeSpinsWon", false;
    if (r.addsSpins && r.game != "freePlay") return *why = "addsSpins goes with freePlay", false;
    if (r.count > 0 && r.symbols.empty()) return *why = "symbol", false;
    if (!r.whenKey.empty() && r.whenAtLeast < 1) return *why = "whenKey needs whenAtLeast", false;
    for (int symbol : r.symbols)
        if (symbol < 1 || symbol > 255) return *why = "symbol", false;
    if (r.perMille < 0 || r.perMille > 1000) return *why = "perMille", false;
    if (r.game == "pexa" && static_cast<int>(r.values.size()) != kPexaCards)
        return *why = "pexa needs 20 values", false;
    if ((r.game == "icons" || r.game == "pick3" || r.game == "forest" || r.game == "prize" ||
         r.game == "pot" || r.game == "wheel") &&
        r.values.empty())
        return *why = "values", false;
    if ((r.game == "findMe" || r.game == "betWheel") && (r.values.empty() || r.multipliers.empty()))
        return *why = r.game + " needs values and multipliers", false;
    for (int m : r.multipliers)
        if (m < 1) return *why = "multipliers start at 1", false;
    if (r.game == "pick3" && r.values.size() < 3) return *why = "pick3 needs 3 values", false;
    if (r.game == "counter" &&
        (r.key.empty() || r.max < 1 ||
         (r.countIn != "TotalPayout" && r.countIn != "BonusPayout" && r.countIn != "Multiplier")))
        return *why = "counter needs key, max and countIn", false;
    if (r.game == "pot" && r.key.empty()) return *why = "pot needs key", false;
    if (r.keepsFull && (r.game != "counter" || r.award > 0))
        return *why = "keepsFull goes with a counter without award", false;
    if (r.game == "energyPot" &&
        (r.key.empty() || r.energyKey.empty() || r.values.empty() || r.steps.empty()))
        return *why = "energyPot needs key, energyKey, values and steps", false;
    for (int step : r.steps)
        if (step < 1 || step > kFullMeter) return *why = "steps run 1 to 100", false;
    if (r.game == "barPot" && (r.key.empty() || r.energyKey.empty() || r.values.empty() || r.steps.empty()))
        return *why = "barPot needs key, energyKey, values and steps", false;
    if (r.game == "potPick3" && (r.potKey.empty() || r.values.size() < 3))
        return *why = "potPick3 needs potKey and 3 values", false;
    if (r.game == "wildCells" && (r.cells.empty() || r.values.empty()))
        return *why = "wildCells needs cells and values", false;
    for (const auto& [row, reel] : r.cells)
        if (row < 0 || row >= kMatrixSide || reel < 0 || reel >= kMatrixSide) return *why = "cells", false;
    for (int v : r.values)
        if (r.game == "wildCells" && (v < 1 || v > static_cast<int>(r.cells.size())))
            return *why = "wildCells values count 1 to the cells", false;
    if (!r.potKey.empty() && r.game != "prize" && r.game != "potPick3")
        return *why = "potKey goes with prize or potPick3", false;
    if (!r.resets.empty() && r.game != "prize" && r.game != "potPick3" && r.game != "freePlay")
        return *why = "resets goes with prize, potPick3 or freePlay", false;
    for (int v : r.values)
        if (v < 0) return *why = "negative value", false;
    return true;
}

int Draw(Zeph::Data::RandomGenerator& rng, const std::vector<int>& values) {
    return values[rng.Below(static_cast<uint32_t>(values.size()))];
}

int CountSymbols(const std::vector<std::vector<int>>& matrix, const std::vector<int>& symbols) {
    int n = 0;
    for (const auto& row : matrix)
        for (int code : row)
            if (std::find(symbols.begin(), symbols.end(), code & 0xff) != symbols.end()) ++n;
    return n;
}

// A stored amount read back: 0 when missing, damaged or negative.
int64_t StoredAmount(const nlohmann::ordered_json& persist, const std::string& key) {
    const auto it = persist.find(key);
    if (it == persist.end() || !it->is_number_integer()) return 0;
    return std::max<int64_t>(0, it->get<int64_t>());
}

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

BonusOutcome Play(const BonusRule& r, int symbolsInView, const Stake& stake, int freeSpinsWon,
                  Zeph::Data::RandomGenerator& rng, nlohmann::ordered_json& persist) {
    BonusOutcome b;
    b.name = r.name;
    b.resultId = r.resultId;
    b.resultType = r.resultType;
    if (r.game == "pexa") {
        // The cards dealt in a shuffled order, shown times the unit. Nothing is paid with the
        // spin: the player's choices are replayed on these cards and the deal is paid then.
        b.listData = r.values;
        for (size_t i = b.listData.size(); i > 1; --i)
            std::swap(b.listData[i - 1], b.listData[rng.Below(static_cast<uint32_t>(i))]);
        b.bonusPayout = stake.Unit();
        b.totalPayout = 0;
        nlohmann::ordered_json dealt{{"cards", b.listData}, {"unit", b.bonusPayout}};
        b.dealt = dealt.dump();
    } else if (r.game == "icons") {
        // One multiple per bonus tile in view, shown times the unit.
        int64_t sum = 0;
        for (int i = 0; i < std::max(1, symbolsInView); ++i) {
            b.listData.push_back(Draw(rng, r.values));
            sum += b.listData.back();
        }
        b.bonusPayout = stake.Unit();
        b.totalPayout = Clamp32(sum * b.bonusPayout);
    } else if (r.game == "pick3") {
        // The picked prize in BonusPayout, the two others in ListData.
        std::vector<int> v = r.values;
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[rng.Below(static_cast<uint32_t>(i))]);
        b.bonusPayout = stake.Chips(v[0]);
        b.listData = {stake.Chips(v[1]), stake.Chips(v[2])};
        b.totalPayout = b.bonusPayout;
    } else if (r.game == "forest") {
        // n successful picks (0 to 7); all seven also reach the treasure.
        const int picks = static_cast<int>(rng.Below(kForestPicks + 1));
        int64_t sum = 0;
        for (int i = 0; i < picks + (picks == kForestPicks ? 1 : 0); ++i) {
            b.listData.push_back(stake.Chips(Draw(rng, r.values)));
            sum += b.listData.back();
        }
        b.totalPayout = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    } else if (r.game == "prize") {
        b.totalPayout = stake.Chips(Draw(rng, r.values));
        if (!r.potKey.empty()) {
            // The pot is paid with the prize and starts again empty.
            b.totalPayout = Clamp32(int64_t{b.totalPayout} + StoredAmount(persist, r.potKey));
            persist[r.potKey] = 0;
        }
        // A prize that empties a collection starts it again from nothing.
        for (const std::string& key : r.resets)
            persist[key] = 0;
    } else if (r.game == "pot") {
        // The pot before in BonusPayout, the amount added in TotalPayout; paid by a prize later.
        const int64_t before = StoredAmount(persist, r.key);
        const int32_t added = stake.Chips(Draw(rng, r.values));
        const int32_t after = Clamp32(before + added);
        b.bonusPayout = Clamp32(before);
        b.totalPayout = after - b.bonusPayout;
        persist[r.key] = after;
    } else if (r.game == "energyPot") {
        // The pot grows by one value and the meter beside it by one step: the coins added in
        // TotalPayout, the meter's new percent in BonusPayout (full at 100, where it stays until
        // a prize empties it), Multiplier 1 for a meter that moved.
        const int64_t before = StoredAmount(persist, r.key);
        const int32_t after = Clamp32(before + stake.Chips(Draw(rng, r.values)));
        b.totalPayout = after - Clamp32(before);
        persist[r.key] = after;
        const int64_t was = std::min<int64_t>(StoredAmount(persist, r.energyKey), kFullMeter);
        const int64_t now = std::min<int64_t>(was + Draw(rng, r.steps), kFullMeter);
        b.multiplier = now > was ? 1 : 0;
        b.bonusPayout = static_cast<int32_t>(now);
        persist[r.energyKey] = now;
    } else if (r.game == "barPot") {
        // A pot kept out of sight and the bar of percents beside it: the pot grows by one value
        // at the spin's bet, the bar by one step (kept at 100 once full); the bar's new percent
        // in TotalPayout, which is no chips (the pot is paid by the pick that empties the bar).
        const int64_t before = StoredAmount(persist, r.key);
        persist[r.key] = Clamp32(before + stake.Chips(Draw(rng, r.values)));
        const int64_t was = std::min<int64_t>(StoredAmount(persist, r.energyKey), kFullMeter);
        const int64_t now = std::min<int64_t>(was + Draw(rng, r.steps), kFullMeter);
        persist[r.energyKey] = now;
        b.totalPayout = now;
    } else if (r.game == "potPick3") {
        // Three face-down multipliers: the pot in Multiplier, the picked one in BonusPayout, the
        // two others in ListData; the prize, pot x picked, in TotalPayout. The pot is emptied.
        std::vector<int> v = r.values;
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[rng.Below(static_cast<uint32_t>(i))]);
        const int32_t pot = Clamp32(StoredAmount(persist, r.potKey));
        b.multiplier = pot;
        b.bonusPayout = v[0];
        b.listData = {v[1], v[2]};
        b.totalPayout = Clamp32(int64_t{pot} * v[0]);
        persist[r.potKey] = 0;
        for (const std::string& key : r.resets)
            persist[key] = 0;
    } else if (r.game == "wildCells") {
        // One of `values` distinct cells of the list, each as (row << 16) | reel.
        std::vector<std::pair<int, int>> cells = r.cells;
        for (size_t i = cells.size(); i > 1; --i)
            std::swap(cells[i - 1], cells[rng.Below(static_cast<uint32_t>(i))]);
        const int n = std::min(Draw(rng, r.values), static_cast<int>(cells.size()));
        for (int i = 0; i < n; ++i) {
            const auto& [row, reel] = cells[static_cast<size_t>(i)];
            b.listData.push_back((row << 16) | reel);
        }
    } else if (r.game == "findMe") {
        // Five values in reveal order: the three picks first, then the items left closed. The
        // first largest value holds the figure: found among the picks, the whole board is won
        // times the multiplier; else the three picks are.
        for (int i = 0; i < kFindMeItems; ++i)
            b.listData.push_back(stake.Chips(Draw(rng, r.values)));
        b.multiplier = Draw(rng, r.multipliers);
        const auto top = std::max_element(b.listData.begin(), b.listData.end());
        const bool found = top - b.listData.begin() < kFindMePicks;
        int64_t sum = 0;
        for (int i = 0; i < (found ? kFindMeItems : kFindMePicks); ++i)
            sum += b.listData[static_cast<size_t>(i)];
        b.totalPayout = found ? sum * b.multiplier : sum;
    } else if (r.game == "wheel") {
        // One turn of the physics wheel: the multiple it lands on, and that many bets of one line.
        b.multiplier = Draw(rng, r.values);
        b.bonusPayout = Clamp32(int64_t{stake.Unit()} * b.multiplier);
        b.totalPayout = b.bonusPayout;
    } else if (r.game == "betWheel") {
        // The bet wheel: the sector value it lands on in BonusPayout, ten times the bet its
        // arrow picks in Multiplier, the spin's lines in LineNum; it pays value x bet bets of one
        // line (value x Multiplier / 10, rounded down to whole chips).
        b.bonusPayout = Draw(rng, r.values);
        b.multiplier = Draw(rng, r.multipliers);
        b.lineNum = stake.betLines;
        const int64_t tenths = int64_t{b.bonusPayout} * b.multiplier;
        b.totalPayout =
            stake.totalBet > 0 ? Clamp32(tenths * stake.totalBet / (int64_t{10} * stake.lines)) : 0;
    } else if (r.game == "freePlay") {
        // The free spins the machine's own rule gave: the game presents them. A collection its
        // start empties (resets) starts again from nothing.
        b.bonusPayout = freeSpinsWon;
        for (const std::string& key : r.resets)
            persist[key] = 0;
    } else if (r.game == "counter") {
        const auto it = persist.find(r.key);
        int count = it != persist.end() && it->is_number_integer() ? it->get<int>() : 0;
        if (count < 0 || (count >= r.max && !r.keepsFull))
            count = 0;  // a full or damaged counter starts again
        // A counter kept full waits at its top for the game that empties it (its resets).
        if (count < r.max) ++count;
        count = std::min(count, r.max);
        persist[r.key] = count;
        // The bets of the spins that filled the counter so far: what it pays when full is the
        // award at their average, so a fill cannot be finished with a larger bet than it began.
        const std::string betsKey = r.key + "Bets";
        const int64_t bets = count == 1 ? 0 : StoredAmount(persist, betsKey);
        const int64_t filled =
            bets > std::numeric_limits<int64_t>::max() - stake.totalBet ? bets : bets + stake.totalBet;
        if (r.award > 0) persist[betsKey] = count == r.max ? 0 : filled;
        if (r.countIn == "TotalPayout") {
            b.totalPayout = count;
        } else if (r.countIn == "Multiplier") {
            b.multiplier = count;
        } else {
            b.bonusPayout = count;
            if (count == r.max && r.award > 0)
                b.totalPayout = Clamp32(int64_t{r.award} * filled / (int64_t{r.max} * stake.lines));
        }
    }
    return b;
}

}  // namespace

std::optional<MachineBonusRules> LoadBonusRules(const std::string& dir, const std::string& machineId,
                                                std::string* error) {
    MachineBonusRules out;
    std::ifstream in(dir + "/" + machineId + ".json");
    if (!in) return out;
    const auto file = nlohmann::ordered_json::parse(in, nullptr, false);
    std::string why;
    if (!file.is_object() || !file.contains("rules") || !file["rules"].is_array()) {
        if (error) *error = machineId + ": bonus rules: no \"rules\" list";
        return std::nullopt;
    }
    for (const auto& j : file["rules"]) {
        BonusRule r;
        try {
            r.name = j.value("name", "");
            r.game = j.value("game", "");
            r.resultType = j.value("resultType", "BONUS");
            r.resultId = j.value("resultId", 0);
            if (j.contains("symbols")) r.symbols = j.value("symbols", std::vector<int>{});
            if (j.contains("symbol")) r.symbols.push_back(j.value("symbol", 0));
            r.count = j.value("count", 0);
            r.perMille = j.value("perMille", 0);
            r.onFreeSpinsWon = j.value("onFreeSpinsWon", false);
            r.addsSpins = j.value("addsSpins", false);
            r.pays = j.value("pays", false);
            r.values = j.value("values", std::vector<int>{});
            r.key = j.value("key", "");
            r.max = j.value("max", 0);
            r.countIn = j.value("countIn", "");
            r.award = j.value("award", 0);
            r.potKey = j.value("potKey", "");
            r.multipliers = j.value("multipliers", std::vector<int>{});
            r.resets = j.value("resets", std::vector<std::string>{});
            r.whenKey = j.value("whenKey", "");
            r.whenAtLeast = j.value("whenAtLeast", 0);
            r.energyKey = j.value("energyKey", "");
            r.steps = j.value("steps", std::vector<int>{});
            r.keepsFull = j.value("keepsFull", false);
            for (const auto& cell : j.value("cells", std::vector<std::vector<int>>{})) {
                // A cell that is not [row, reel] is refused by the checks below.
                r.cells.emplace_back(cell.size() == 2 ? cell[0] : -1, cell.size() == 2 ? cell[1] : -1);
            }
        } catch (const nlohmann::ordered_json::exception& e) {
            if (error) *error = machineId + ": bonus rule " + r.name + ": " + e.what();
            return std::nullopt;
        }
        if (!Valid(r, &why)) {
            if (error) *error = machineId + ": bonus rule " + r.name + ": " + why;
            return std::nullopt;
        }
        out.rules.push_back(std::move(r));
    }
    return out;
}

void DecideBonus(const MachineBonusRules& rules, const Zeph::Data::Bet& bet, Zeph::Data::RandomGenerator& rng,
                 nlohmann::ordered_json& persist, SpinOutcome& out) {
    if (!persist.is_object()) persist = nlohmann::ordered_json::object();
    const Stake stake{int64_t{std::max(0, bet.lines)} * std::max(0, bet.perLine),
                      std::max(1, rules.machineLines > 0 ? rules.machineLines : bet.lines),
                      std::max(0, bet.lines)};
    for (const BonusRule& r : rules.rules) {
        int inView = 0;
        if (r.onFreeSpinsWon) {
            if (out.freeSpinsWon <= 0) continue;
        } else if (!r.whenKey.empty()) {
            // A store that reached its mark earlier in this spin (a meter a rule above filled).
            if (StoredAmount(persist, r.whenKey) < r.whenAtLeast) continue;
        } else if (r.count > 0) {
            inView = CountSymbols(out.matrix, r.symbols);
            if (inView < r.count) continue;
        } else if (static_cast<int>(rng.Below(1000)) >= r.perMille) {
            continue;
        }
        BonusOutcome b = Play(r, inView, stake, out.freeSpinsWon, rng, persist);
        if (r.pays) out.totalMiniGamePayout += b.totalPayout;
        // A game that adds the spins it carries to the reply's count would count them twice: the
        // reply then gives the spins left before them.
        if (r.addsSpins) out.freeSpinRemaining = std::max(0, out.freeSpinRemaining - out.freeSpinsWon);
        out.bonusResults.push_back(std::move(b));
    }
}

}  // namespace Devserver
