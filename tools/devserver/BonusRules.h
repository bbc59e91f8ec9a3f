#pragma once
// The bonus results the server decides for a machine, from the rules kept beside its authoring
// file (data/machines/bonus/<id>.json): which symbols in which count (or which chance per spin)
// start which result id, and the values that game reads. Counters that live across spins (stars,
// roses, letters) are kept in the player's machine data for that machine.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Spinner.h"

namespace Zeph::Data {
class RandomGenerator;
}

namespace Devserver {

struct BonusRule {
    std::string name;
    // How the values are made: pexa, icons, pick3, forest, prize, counter, pot, energyPot, freePlay,
    // findMe, wheel, barPot, potPick3, wildCells, betWheel.
    std::string game;
    std::string resultType;  // a MiniGameResultType name
    int resultId = 0;
    std::vector<int> symbols;     // the symbol ids counted anywhere in the window ("symbol" gives one) ...
    int count = 0;                // ... at least this many times, or
    int perMille = 0;             // the chance per spin, in thousandths
    bool onFreeSpinsWon = false;  // or: the spin won free spins (the machine's own rule gave them)
    std::string whenKey;          // or: the machine data's `whenKey` stands at `whenAtLeast` or more
    int whenAtLeast = 0;
    bool addsSpins = false;           // freePlay: the game adds its spins to the count the reply gives
    bool pays = false;                // TotalPayout is chips of the spin
    std::vector<int> values;          // multiples of the bet per line the game reveals
    std::string key;                  // counter, pot: its name in the machine data
    int max = 0;                      // counter: the count that fills it (then it starts again at 1)
    std::string countIn;              // counter: "TotalPayout", "BonusPayout" or "Multiplier"
    bool keepsFull = false;           // counter: stays at `max` until another rule's resets empty it
    int award = 0;                    // counter: multiple of the bet paid when it fills
    std::string potKey;               // prize: the pot (a pot rule's key) paid with the prize and emptied
    std::vector<int> multipliers;     // findMe: the factors a find multiplies the board by
                                      // (betWheel: ten times its bets)
    std::vector<std::string> resets;  // prize: the counters it empties
    std::string energyKey;            // energyPot: the meter (a percent) that fills beside the pot
    std::vector<int> steps;           // energyPot, barPot: the percents the meter moves by
    std::vector<std::pair<int, int>> cells;  // wildCells: the (row, reel) cells that may turn wild
};

struct MachineBonusRules {
    std::vector<BonusRule> rules;
    // The machine's pay lines. Bonus values are multiples of the bet of one line with every line
    // bet: a spin's bonus chips are value x its total bet / machineLines, so fewer lines pay
    // proportionally less (0: the lines the spin bet, for rules tried alone).
    int machineLines = 0;
};

// The kind of game the server deals for the phone to play out and pays on its report.
inline constexpr const char* kPexaGame = "pexa";

// The rules of `machineId` under `dir`; an empty set when the machine has no file. nullopt, with
// `error` set, when the file is there but cannot be used.
std::optional<MachineBonusRules> LoadBonusRules(const std::string& dir, const std::string& machineId,
                                                std::string* error);

// Adds the spin's bonus results to `out` (and their chips to its totalMiniGamePayout), reading
// and updating the counters in `persist` (a JSON object). A counter that pays when full pays at
// the bets of the spins that filled it; a pot holds the chips the spins added. The briefcase game
// pays nothing with the spin: its result carries the dealt cards, and its `dealt` state (cards
// and chip unit) is kept by the server until the player's report is replayed on it.
void DecideBonus(const MachineBonusRules& rules, const Zeph::Data::Bet& bet, Zeph::Data::RandomGenerator& rng,
                 nlohmann::ordered_json& persist, SpinOutcome& out);

}  // namespace Devserver
