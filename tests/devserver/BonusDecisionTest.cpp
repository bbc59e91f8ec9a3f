// The server's bonus decision: the rules of every machine load, counters live in the machine
// data and wrap, the values given are the ones the games can play, and the designed returns in
// data/machines/README.md hold for a long seeded run of the spin decision.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "devserver/BonusRules.h"
#include "devserver/EngineSpinner.h"
#include "devserver/GameTables.h"
#include "minigames/wheels/Classic7WheelTable.h"
#include "slotmath/engine/Random.h"
#include "slotmath/minigame/PexaDeal.h"

namespace Devserver {
namespace {

const std::string kMachineData = std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data";
const std::string kBonusDir = std::string(MARZELLE_DATA_DIR) + "/machines/bonus";

MachineBonusRules Rules(const std::string& id) {
    std::string error;
    const auto rules = LoadBonusRules(kBonusDir, id, &error);
    EXPECT_TRUE(rules) << error;
    return rules.value_or(MachineBonusRules{});
}

// A window of `n` symbols `symbol` and fillers.
SpinOutcome Window(int symbol, int n) {
    SpinOutcome out;
    out.matrix.assign(3, std::vector<int>(5, 1));
    for (int i = 0; i < n; ++i)
        out.matrix[static_cast<size_t>(i % 3)][static_cast<size_t>(i / 3)] = symbol;
    return out;
}

TEST(BonusRules, EveryMachineHasUsableRulesAndBadFilesAreRefused) {
    for (const auto& m : Machines()) {
        std::ifstream in(kBonusDir + "/" + m.id + ".json");
        EXPECT_TRUE(in) << m.id;
        Rules(m.id);
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("bonus-rules-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* text;
        const char* why;
    };
    for (
        const Case c :
        {Case{R"({"rules": [{"game": "pexa", "resultId": 202, "symbol": 10, "count": 3, "values": [1, 2]}]})",
              "pexa needs 20 values"},
         Case{R"({"rules": [{"game": "dice", "resultId": 9, "perMille": 5}]})", "unknown game dice"},
         Case{R"({"rules": [{"game": "prize", "resultId": 9, "values": [1]}]})", "needs one of"},
         Case{R"({"rules": [{"game": "freePlay", "resultId": 9, "perMille": 5}]})", "freePlay goes with"},
         Case{
             R"({"rules": [{"game": "prize", "resultId": 9, "perMille": 5, "values": [1], "addsSpins": true}]})",
             "addsSpins goes with"},
         Case{
             R"({"rules": [{"game": "counter", "resultId": 9, "perMille": 5, "key": "k", "max": 0, "countIn": "TotalPayout"}]})",
             "counter needs"},
         Case{R"({"rules": [{"game": "prize", "resultId": "x", "perMille": 5, "values": [1]}]})",
              "must be number"},
         Case{R"({"rules": [{"game": "pot", "resultId": 9, "perMille": 5, "values": [1]}]})",
              "pot needs key"},
         Case{R"({"rules": [{"game": "icons", "resultId": 9, "symbols": [300], "count": 1, "values": [1]}]})",
              "symbol"},
         Case{R"({"rules": [{"game": "findMe", "resultId": 9, "symbol": 11, "count": 3, "values": [1]}]})",
              "findMe needs values and multipliers"},
         Case{
             R"({"rules": [{"game": "findMe", "resultId": 9, "symbol": 11, "count": 3, "values": [1], "multipliers": [0]}]})",
             "multipliers start at 1"},
         Case{
             R"({"rules": [{"game": "energyPot", "resultId": 9, "perMille": 5, "key": "pot", "values": [1], "steps": [10]}]})",
             "energyPot needs"},
         Case{
             R"({"rules": [{"game": "energyPot", "resultId": 9, "perMille": 5, "key": "pot", "energyKey": "e", "values": [1], "steps": [0]}]})",
             "steps run 1 to 100"},
         Case{R"({"rules": [{"game": "prize", "resultId": 9, "whenKey": "e", "values": [1]}]})",
              "whenKey needs whenAtLeast"},
         Case{
             R"({"rules": [{"game": "wildCells", "resultId": 9, "perMille": 5, "values": [1], "cells": [[5, 0]]}]})",
             "cells"},
         Case{
             R"({"rules": [{"game": "wildCells", "resultId": 9, "perMille": 5, "values": [1], "cells": [[1]]}]})",
             "cells"},
         Case{
             R"({"rules": [{"game": "wildCells", "resultId": 9, "perMille": 5, "values": [2], "cells": [[1, 0]]}]})",
             "wildCells values count 1 to the cells"},
         Case{R"({"rules": [{"game": "potPick3", "resultId": 9, "perMille": 5, "values": [1, 2, 3]}]})",
              "potPick3 needs potKey"},
         Case{
             R"({"rules": [{"game": "barPot", "resultId": 9, "perMille": 5, "key": "p", "values": [1], "steps": [10]}]})",
             "barPot needs"},
         Case{
             R"({"rules": [{"game": "counter", "resultId": 9, "perMille": 5, "key": "k", "max": 3, "countIn": "TotalPayout", "award": 5, "keepsFull": true}]})",
             "keepsFull goes with a counter without award"},
         Case{R"([1, 2])", "no \"rules\""}}) {
        std::ofstream(dir / "s2.json") << c.text;
        std::string error;
        EXPECT_FALSE(LoadBonusRules(dir.string(), "s2", &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(LoadBonusRules(dir.string(), "s3", &error));  // no file: no bonus results
    std::filesystem::remove_all(dir);
}

TEST(BonusRules, ValuesAreTheOnesTheGamesCanPlay) {
    Zeph::Data::RandomGenerator rng(42);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    const auto s2 = Rules("s2");
    const auto pexaRule =
        std::find_if(s2.rules.begin(), s2.rules.end(), [](const BonusRule& r) { return r.resultId == 202; });
    ASSERT_NE(pexaRule, s2.rules.end());
    for (int spin = 0; spin < 200; ++spin) {
        SpinOutcome out = Window(10, 3);
        DecideBonus(s2, {.lines = 20, .perLine = 50}, rng, persist, out);
        const auto pexa = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                       [](const BonusOutcome& b) { return b.resultId == 202; });
        ASSERT_NE(pexa, out.bonusResults.end());
        EXPECT_EQ(pexa->listData.size(), 20u);
        EXPECT_EQ(pexa->bonusPayout, 50);
        // Dealt, not paid: the cards and unit are kept for the player's report.
        EXPECT_EQ(pexa->totalPayout, 0);
        const auto dealt = nlohmann::ordered_json::parse(pexa->dealt, nullptr, false);
        ASSERT_TRUE(dealt.is_object());
        EXPECT_EQ(dealt["cards"].get<std::vector<int>>(), pexa->listData);
        EXPECT_EQ(dealt["unit"], 50);
        EXPECT_TRUE(std::is_permutation(pexa->listData.begin(), pexa->listData.end(),
                                        pexaRule->values.begin(), pexaRule->values.end()));
        int64_t chips = 0;
        for (const auto& b : out.bonusResults)
            chips += b.totalPayout;
        EXPECT_EQ(out.totalMiniGamePayout, chips);
    }
    // One multiple per bonus tile in view.
    SpinOutcome icons = Window(11, 4);
    DecideBonus(s2, {.lines = 20, .perLine = 10}, rng, persist, icons);
    ASSERT_FALSE(icons.bonusResults.empty());
    EXPECT_EQ(icons.bonusResults[0].resultId, 201);
    EXPECT_EQ(icons.bonusResults[0].listData.size(), 4u);
    // Free spins won by the machine's own rule are presented by its free-play game.
    SpinOutcome free = Window(1, 0);
    free.freeSpinsWon = 10;
    DecideBonus(Rules("s4"), {.lines = 20, .perLine = 10}, rng, persist, free);
    ASSERT_FALSE(free.bonusResults.empty());
    EXPECT_EQ(free.bonusResults[0].resultId, 101);
    EXPECT_EQ(free.bonusResults[0].bonusPayout, 10);
    EXPECT_EQ(free.totalMiniGamePayout, 0);
    // Two bonus tiles start nothing.
    SpinOutcome two = Window(11, 2);
    DecideBonus(Rules("s5"), {.lines = 15, .perLine = 10}, rng, persist, two);
    EXPECT_TRUE(two.bonusResults.empty());
}

// The s10 wheel: four bonus symbols start it; the multiple is one the wheel carries and the
// chips are that many bets of one line, paid with the spin.
TEST(BonusRules, TheWheelPaysItsMultipleTimesTheBetOfOneLine) {
    Zeph::Data::RandomGenerator rng(7);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    const auto s10 = Rules("s10");
    const auto rule = std::find_if(s10.rules.begin(), s10.rules.end(),
                                   [](const BonusRule& r) { return r.resultId == 613; });
    ASSERT_NE(rule, s10.rules.end());
    std::set<int> seen;
    for (int spin = 0; spin < 300; ++spin) {
        SpinOutcome out = Window(11, 4);
        DecideBonus(s10, {.lines = 25, .perLine = 40}, rng, persist, out);
        const auto wheel = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                        [](const BonusOutcome& b) { return b.resultId == 613; });
        ASSERT_NE(wheel, out.bonusResults.end());
        EXPECT_NE(std::find(rule->values.begin(), rule->values.end(), wheel->multiplier), rule->values.end());
        EXPECT_EQ(wheel->bonusPayout, 40 * wheel->multiplier);
        EXPECT_EQ(wheel->totalPayout, wheel->bonusPayout);
        EXPECT_GE(out.totalMiniGamePayout, wheel->totalPayout);
        seen.insert(wheel->multiplier);
    }
    EXPECT_EQ(seen.size(), std::set<int>(rule->values.begin(), rule->values.end()).size())
        << "every multiple comes";
    SpinOutcome three = Window(11, 3);
    DecideBonus(s10, {.lines = 25, .perLine = 40}, rng, persist, three);
    EXPECT_TRUE(std::none_of(three.bonusResults.begin(), three.bonusResults.end(),
                             [](const BonusOutcome& b) { return b.resultId == 613; }));
}

// The Classic7 bet wheel: three bonus symbols start it; its value is one a sector carries, its
// Multiplier ten times one of the six bets, and it pays value x bet bets of one line, rounded down,
// whatever the lines bet.
TEST(BonusRules, TheBetWheelPaysItsValueTimesItsBetInBetsOfOneLine) {
    namespace C7 = Zeph::MiniGame::Classic7Wheel;
    Zeph::Data::RandomGenerator rng(11);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    auto s6 = Rules("s6");
    s6.machineLines = 15;
    const auto rule =
        std::find_if(s6.rules.begin(), s6.rules.end(), [](const BonusRule& r) { return r.resultId == 451; });
    ASSERT_NE(rule, s6.rules.end());
    for (int v : rule->values)
        EXPECT_NE(std::find(C7::kSectorValues.begin(), C7::kSectorValues.end(), v), C7::kSectorValues.end())
            << v;
    for (int m : rule->multipliers)
        EXPECT_NE(std::find(C7::kBetTenths.begin(), C7::kBetTenths.end(), m), C7::kBetTenths.end()) << m;
    struct Case {
        int lines, betPerLine;
    };
    for (const Case c : {Case{15, 40}, Case{7, 40}, Case{1, 7}}) {
        SCOPED_TRACE(c.lines);
        std::set<int> values, bets;
        for (int spin = 0; spin < 800; ++spin) {
            SpinOutcome out = Window(11, 3);
            DecideBonus(s6, {.lines = c.lines, .perLine = c.betPerLine}, rng, persist, out);
            const auto wheel = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                            [](const BonusOutcome& b) { return b.resultId == 451; });
            ASSERT_NE(wheel, out.bonusResults.end());
            EXPECT_EQ(wheel->resultType, "BONUS");
            EXPECT_EQ(wheel->lineNum, c.lines);
            const int64_t chips =
                int64_t{wheel->bonusPayout} * wheel->multiplier * c.lines * c.betPerLine / (10 * 15);
            EXPECT_EQ(wheel->totalPayout, chips);
            EXPECT_EQ(out.totalMiniGamePayout, wheel->totalPayout) << "paid with the spin";
            values.insert(wheel->bonusPayout);
            bets.insert(wheel->multiplier);
        }
        EXPECT_EQ(values, std::set<int>(rule->values.begin(), rule->values.end())) << "every value comes";
        EXPECT_EQ(bets, std::set<int>(rule->multipliers.begin(), rule->multipliers.end()))
            << "every bet comes";
    }
    SpinOutcome two = Window(11, 2);
    DecideBonus(s6, {.lines = 15, .perLine = 40}, rng, persist, two);
    EXPECT_TRUE(std::none_of(two.bonusResults.begin(), two.bonusResults.end(),
                             [](const BonusOutcome& b) { return b.resultId == 451; }));
}

// The find-me board: five values in reveal order; a find among the three picks wins the board
// times the multiplier, a miss the three picks.
TEST(BonusRules, TheFindMeBoardPaysItsPicksOrTheWholeBoardOnAFind) {
    Zeph::Data::RandomGenerator rng(7);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    const auto s7 = Rules("s7");
    int finds = 0, misses = 0;
    for (int spin = 0; spin < 300; ++spin) {
        SpinOutcome out = Window(11, 3);
        DecideBonus(s7, {.lines = 25, .perLine = 4}, rng, persist, out);
        const auto game = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                       [](const BonusOutcome& b) { return b.resultId == 552; });
        ASSERT_NE(game, out.bonusResults.end());
        ASSERT_EQ(game->listData.size(), 5u);
        EXPECT_GE(game->multiplier, 2);
        const auto top = std::max_element(game->listData.begin(), game->listData.end());
        int64_t picks = 0, board = 0;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(game->listData[i] % 4, 0) << "a value is a whole multiple of the line bet";
            board += game->listData[i];
            if (i < 3) picks += game->listData[i];
        }
        if (top - game->listData.begin() < 3) {
            ++finds;
            EXPECT_EQ(game->totalPayout, board * game->multiplier);
        } else {
            ++misses;
            EXPECT_EQ(game->totalPayout, picks);
        }
        EXPECT_EQ(out.totalMiniGamePayout, game->totalPayout);
    }
    EXPECT_GT(finds, 0);
    EXPECT_GT(misses, 0);
    SpinOutcome two = Window(11, 2);
    DecideBonus(s7, {.lines = 25, .perLine = 4}, rng, persist, two);
    EXPECT_TRUE(two.bonusResults.empty());
}

// The Pirate pot and its energy meter: every pot result adds to the pot the server keeps and
// moves the meter; the spin that fills it pays the whole pot in the award that follows, and both
// start again from nothing. The Pirate find-me board pays its plain values.
TEST(BonusRules, ThePirateMeterFillsThenTheAwardPaysThePotAndEmptiesIt) {
    MachineBonusRules rules = Rules("s3");
    auto pot = std::find_if(rules.rules.begin(), rules.rules.end(),
                            [](const BonusRule& r) { return r.resultId == 303; });
    ASSERT_NE(pot, rules.rules.end());
    pot->perMille = 1000;  // a pot result on every spin
    Zeph::Data::RandomGenerator rng(3);
    // A damaged store and a meter past full read as they can be played.
    nlohmann::ordered_json persist = nlohmann::ordered_json::parse(R"({"pot": "x", "percent": -5})");
    int64_t kept = 0, percent = 0;
    int awards = 0;
    for (int spin = 0; spin < 40; ++spin) {
        SpinOutcome out = Window(1, 0);
        DecideBonus(rules, {.lines = 25, .perLine = 4}, rng, persist, out);
        ASSERT_FALSE(out.bonusResults.empty());
        const BonusOutcome& step = out.bonusResults.front();
        ASSERT_EQ(step.resultId, 303);
        EXPECT_EQ(step.totalPayout, 4) << "one multiple of the line bet added";
        EXPECT_EQ(step.multiplier, 1);
        EXPECT_GT(step.bonusPayout, percent);
        EXPECT_LE(step.bonusPayout, 100);
        kept += step.totalPayout;
        percent = step.bonusPayout;
        if (percent < 100) {
            EXPECT_EQ(out.bonusResults.size(), 1u);
            EXPECT_EQ(out.totalMiniGamePayout, 0) << "the pot pays nothing until it is full";
            EXPECT_EQ(persist["pot"], kept);
            EXPECT_EQ(persist["percent"], percent);
            continue;
        }
        ASSERT_EQ(out.bonusResults.size(), 2u);
        EXPECT_EQ(out.bonusResults[1].resultId, 304);
        EXPECT_EQ(out.bonusResults[1].totalPayout, kept);
        EXPECT_EQ(out.totalMiniGamePayout, kept);
        EXPECT_EQ(persist["pot"], 0);
        EXPECT_EQ(persist["percent"], 0);
        kept = 0;
        percent = 0;
        ++awards;
    }
    EXPECT_GE(awards, 4);

    for (int spin = 0; spin < 50; ++spin) {
        SpinOutcome out = Window(11, 3);
        DecideBonus(Rules("s3"), {.lines = 25, .perLine = 4}, rng, persist, out);
        const auto game = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                       [](const BonusOutcome& b) { return b.resultId == 302; });
        ASSERT_NE(game, out.bonusResults.end());
        ASSERT_EQ(game->listData.size(), 5u);
        const bool found =
            std::max_element(game->listData.begin(), game->listData.end()) - game->listData.begin() < 3;
        int64_t want = 0;
        for (size_t i = 0; i < (found ? 5u : 3u); ++i)
            want += game->listData[i];
        EXPECT_EQ(game->totalPayout, want);
    }
}

TEST(BonusRules, CountersCountOneToTheirTopThenStartAgainAndSurviveDamage) {
    MachineBonusRules rules;
    BonusRule star;
    star.game = "counter";
    star.resultId = 103;
    star.resultType = "STAR";
    star.perMille = 1000;
    star.key = "bonusStar";
    star.max = 5;
    star.countIn = "TotalPayout";
    rules.rules.push_back(star);
    BonusRule letters = star;
    letters.resultId = 203;
    letters.key = "Vegas_BoxCount";
    letters.countIn = "BonusPayout";
    letters.award = 100;
    letters.pays = true;
    rules.rules.push_back(letters);

    Zeph::Data::RandomGenerator rng(1);
    nlohmann::ordered_json persist =
        nlohmann::ordered_json::parse(R"({"bonusStar": 3, "Vegas_BoxCount": "x"})");
    std::vector<int64_t> stars, boxes, paid;
    for (int i = 0; i < 6; ++i) {
        SpinOutcome out = Window(1, 0);
        DecideBonus(rules, {.lines = 20, .perLine = 2}, rng, persist, out);
        stars.push_back(out.bonusResults[0].totalPayout);
        boxes.push_back(out.bonusResults[1].bonusPayout);
        paid.push_back(out.totalMiniGamePayout);
    }
    EXPECT_EQ(stars, (std::vector<int64_t>{4, 5, 1, 2, 3, 4}));
    EXPECT_EQ(boxes, (std::vector<int64_t>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(paid, (std::vector<int64_t>{0, 0, 0, 0, 200, 0}));
    EXPECT_EQ(persist["bonusStar"], 4);
    persist["bonusStar"] = 99;  // outside 0..5: starts again
    SpinOutcome out = Window(1, 0);
    DecideBonus(rules, {.lines = 20, .perLine = 2}, rng, persist, out);
    EXPECT_EQ(out.bonusResults[0].totalPayout, 1);
}

// The Zerirev prize pot grows by the values of its rule, shows the pot before and the amount
// added, and is paid with the bonus prize, which empties it; letters and roses start their
// counters from any of the rule's symbols in view.
TEST(BonusRules, ThePotGrowsUntilThePrizePaysItAndSymbolListsTrigger) {
    const auto s8 = Rules("s8");
    MachineBonusRules pot, prize;
    for (const BonusRule& r : s8.rules) {
        if (r.resultId == 502) pot.rules.push_back(r);
        if (r.resultId == 503) prize.rules.push_back(r);
    }
    ASSERT_EQ(pot.rules.size(), 1u);
    ASSERT_EQ(prize.rules.size(), 1u);
    pot.rules[0].perMille = 1000;
    Zeph::Data::RandomGenerator rng(3);
    nlohmann::ordered_json persist = nlohmann::ordered_json::parse(R"({"Zerirev_KBPOT": -5})");
    int64_t expected = 0;
    for (int i = 0; i < 5; ++i) {
        SpinOutcome out = Window(1, 0);
        DecideBonus(pot, {.lines = 20, .perLine = 10}, rng, persist, out);
        ASSERT_EQ(out.bonusResults.size(), 1u);
        const BonusOutcome& b = out.bonusResults[0];
        EXPECT_EQ(b.resultType, "PRIZEPOT");
        EXPECT_EQ(b.bonusPayout, expected);  // a damaged pot starts from 0
        EXPECT_GT(b.totalPayout, 0);
        EXPECT_EQ(b.totalPayout % 10, 0);
        EXPECT_EQ(out.totalMiniGamePayout, 0);  // growing the pot pays nothing yet
        expected += b.totalPayout;
        EXPECT_EQ(persist["Zerirev_KBPOT"], expected);
    }
    SpinOutcome paid = Window(11, 3);
    DecideBonus(prize, {.lines = 20, .perLine = 10}, rng, persist, paid);
    ASSERT_EQ(paid.bonusResults.size(), 1u);
    EXPECT_GE(paid.bonusResults[0].totalPayout, expected + 5 * 10);
    EXPECT_EQ(paid.totalMiniGamePayout, paid.bonusResults[0].totalPayout);
    EXPECT_EQ(persist["Zerirev_KBPOT"], 0);

    // Any letter counts once per spin, whichever it is; a window without one starts nothing.
    const auto s2 = Rules("s2");
    MachineBonusRules letters;
    for (const BonusRule& r : s2.rules)
        if (r.resultId == 203) letters.rules.push_back(r);
    ASSERT_EQ(letters.rules.size(), 1u);
    nlohmann::ordered_json board = nlohmann::ordered_json::object();
    for (const int letter : {17, 21, 19}) {
        SpinOutcome out = Window(letter, 2);
        DecideBonus(letters, {.lines = 20, .perLine = 10}, rng, board, out);
        ASSERT_EQ(out.bonusResults.size(), 1u) << letter;
    }
    EXPECT_EQ(board["Vegas_BoxCount"], 3);
    SpinOutcome none = Window(16, 3);
    DecideBonus(letters, {.lines = 20, .perLine = 10}, rng, board, none);
    EXPECT_TRUE(none.bonusResults.empty());
}

// Bonus chips follow the spin's total bet: values are multiples of one line's bet with every line
// bet, so a spin of fewer lines gets its share; a counter pays at the bets that filled it, a pot
// holds what the spins put in.
TEST(BonusRules, BonusChipsFollowTheTotalBetAndCollectionsTheBetsThatFilledThem) {
    Zeph::Data::RandomGenerator rng(7);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    auto only = [](const std::string& machine, int resultId) {
        MachineBonusRules rules = Rules(machine);
        std::erase_if(rules.rules, [&](const BonusRule& r) { return r.resultId != resultId; });
        rules.machineLines = 20;
        EXPECT_EQ(rules.rules.size(), 1u);
        return rules;
    };
    // The same game at 20 lines x 3 and at 1 line x 60 (the same total bet) pays the same; at
    // 1 line x 3, at most a twentieth of it (rounded down to whole chips).
    struct Case {
        const char* machine;
        int resultId;
        int symbol;
        int count;
    };
    for (const Case c : {Case{"s2", 201, 11, 3}, Case{"s4", 102, 11, 3}, Case{"s8", 503, 11, 3}}) {
        const MachineBonusRules rules = only(c.machine, c.resultId);
        const auto pay = [&](int lines, int bet) {
            Zeph::Data::RandomGenerator same(99);
            nlohmann::ordered_json none = nlohmann::ordered_json::object();
            SpinOutcome out = Window(c.symbol, c.count);
            DecideBonus(rules, {.lines = lines, .perLine = bet}, same, none, out);
            return out.totalMiniGamePayout;
        };
        const int64_t all = pay(20, 3);
        EXPECT_GT(all, 0) << c.machine;
        EXPECT_EQ(pay(1, 60), all) << c.machine;
        EXPECT_EQ(pay(10, 6), all) << c.machine;
        EXPECT_LE(pay(1, 3), all / 20) << c.machine;
        EXPECT_EQ(pay(20, 60), all * 20) << c.machine;
    }
    // The letters: four filled at 1 line x 20, the last at 20 lines x 1000. Paid at their average
    // bet (award 4 x (4 x 20 + 20000) / 5 / 20 lines), not at the last one's 4 x 1000.
    const MachineBonusRules letters = only("s2", 203);
    SpinOutcome out;
    for (int i = 0; i < 4; ++i) {
        out = Window(17, 1);
        DecideBonus(letters, {.lines = 1, .perLine = 20}, rng, persist, out);
        EXPECT_EQ(out.totalMiniGamePayout, 0);
    }
    out = Window(17, 1);
    DecideBonus(letters, {.lines = 20, .perLine = 1000}, rng, persist, out);
    EXPECT_EQ(out.totalMiniGamePayout, 4 * (4 * 20 + 20000) / (5 * 20));
    // Filled at one bet throughout, it pays the award at that bet; the next fill starts afresh.
    for (int i = 0; i < 5; ++i) {
        out = Window(17, 1);
        DecideBonus(letters, {.lines = 20, .perLine = 10}, rng, persist, out);
    }
    EXPECT_EQ(out.totalMiniGamePayout, 4 * 10);
    // The pot holds what each spin added at its own bet.
    const MachineBonusRules pot = only("s8", 502);
    MachineBonusRules always = pot;
    always.rules[0].perMille = 1000;
    nlohmann::ordered_json pots = nlohmann::ordered_json::object();
    int64_t added = 0;
    for (const auto& [lines, bet] : {std::pair{1, 20}, std::pair{20, 20}, std::pair{5, 8}}) {
        SpinOutcome p = Window(1, 0);
        DecideBonus(always, {.lines = lines, .perLine = bet}, rng, pots, p);
        ASSERT_EQ(p.bonusResults.size(), 1u);
        const int value = static_cast<int>(p.bonusResults[0].totalPayout * 20 / (lines * bet));
        EXPECT_EQ(int64_t{value} * lines * bet / 20, p.bonusResults[0].totalPayout);
        added += p.bonusResults[0].totalPayout;
    }
    EXPECT_EQ(pots["Zerirev_KBPOT"], added);
}

// The spin that wins free spins carries the free-play result of the machine's own game with the
// count that game reads: the generic free game adds the spins it carries (the reply's count then
// leaves them out); the free-play games of s4 and s8 start free play with the reply's count, which
// s8's also finds in the result. The spins after it are free and count down.
TEST(BonusRules, TheSpinThatWinsFreeSpinsCarriesTheMachinesFreePlayResult) {
    struct Want {
        const char* machine;
        int resultId;
        bool adds;
    };
    EngineSpinnerFactory factory(kMachineData, 77, kBonusDir);
    for (const Want& w : {Want{"s1", 151, false}, Want{"s2", 2, true}, Want{"s3", 301, false},
                          Want{"s4", 101, false}, Want{"s6", 2, true}, Want{"s7", 551, false},
                          Want{"s8", 501, false}, Want{"s9", 601, false}, Want{"s10", 611, false}}) {
        SCOPED_TRACE(w.machine);
        auto spinner = factory.Open(w.machine);
        ASSERT_TRUE(spinner);
        const int lines = spinner->Limits().maxLines;
        int wins = 0;
        for (int i = 0; i < 20000 && wins < 3; ++i) {
            const bool free = spinner->NextSpinIsFree();
            const int owedBefore = spinner->FreeSpinsOwed();
            const SpinOutcome out = spinner->Spin({.lines = lines, .perLine = 1});
            EXPECT_EQ(out.isFreeSpin, free);
            const int left = free ? owedBefore - 1 : 0;
            const auto game = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                           [](const BonusOutcome& b) { return b.resultType == "FREEPLAY"; });
            if (out.freeSpinsWon == 0) {
                EXPECT_EQ(game, out.bonusResults.end());
                EXPECT_EQ(out.freeSpinRemaining, left);
                continue;
            }
            ++wins;
            ASSERT_NE(game, out.bonusResults.end());
            EXPECT_EQ(game->resultId, w.resultId);
            EXPECT_EQ(game->bonusPayout, out.freeSpinsWon);
            EXPECT_EQ(out.freeSpinRemaining, w.adds ? left : left + out.freeSpinsWon);
            EXPECT_EQ(spinner->FreeSpinsOwed(), left + out.freeSpinsWon);
        }
        EXPECT_EQ(wins, 3) << "free spins too rare";
    }
}

// The Witch rules: two bonus symbols grow the hidden pot and the bar, and the spin that fills
// the bar deals the pick of three, which pays pot x picked and empties both; two ghosts count the
// tray up to 10, where it waits until the free-play start empties it; random wilds name distinct
// cells off the pay lines and pay nothing.
SpinOutcome WitchWindow(int symbol, int n) {
    SpinOutcome out;
    out.matrix.assign(5, std::vector<int>(5, 1));
    for (int i = 0; i < n; ++i)
        out.matrix[0][static_cast<size_t>(i)] = symbol;
    return out;
}

TEST(BonusRules, TheWitchBarFillsThenThePickPaysThePotTimesThePickedMultiplier) {
    MachineBonusRules rules = Rules("s9");
    rules.machineLines = 25;
    Zeph::Data::RandomGenerator rng(5);
    nlohmann::ordered_json persist = nlohmann::ordered_json::parse(R"({"s9_Pot": "x", "s9_Percent": -3})");
    int picks = 0;
    int64_t percent = 0;
    for (int spin = 0; spin < 300; ++spin) {
        const int64_t potBefore =
            persist["s9_Pot"].is_number_integer() ? persist["s9_Pot"].get<int64_t>() : 0;
        SpinOutcome out = WitchWindow(11, 2);
        DecideBonus(rules, {.lines = 25, .perLine = 4}, rng, persist, out);
        const auto find = [&out](int id) {
            return std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                [id](const BonusOutcome& b) { return b.resultId == id; });
        };
        const auto bar = find(604);
        ASSERT_NE(bar, out.bonusResults.end());
        EXPECT_EQ(bar->resultType, "PRIZEPOT");
        EXPECT_GT(bar->totalPayout, percent);
        EXPECT_LE(bar->totalPayout, 100);
        percent = bar->totalPayout;
        const auto pick = find(603);
        if (percent < 100) {
            EXPECT_EQ(pick, out.bonusResults.end());
            EXPECT_EQ(out.totalMiniGamePayout, 0) << "the bar is no chips";
            EXPECT_EQ(persist["s9_Percent"], percent);
            continue;
        }
        ASSERT_NE(pick, out.bonusResults.end());
        ++picks;
        const int64_t pot = pick->multiplier;
        EXPECT_GE(pot, potBefore);
        EXPECT_LE(pot, potBefore + 4) << "one value of at most one line's bet added";
        ASSERT_EQ(pick->listData.size(), 2u);
        std::vector<int> dealt{pick->bonusPayout, pick->listData[0], pick->listData[1]};
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(pick->totalPayout, pot * pick->bonusPayout);
        EXPECT_EQ(out.totalMiniGamePayout, pick->totalPayout);
        EXPECT_EQ(persist["s9_Pot"], 0);
        EXPECT_EQ(persist["s9_Percent"], 0);
        percent = 0;
    }
    EXPECT_GE(picks, 20);
}

TEST(BonusRules, TheWitchTrayWaitsFullUntilFreePlayEmptiesIt) {
    MachineBonusRules rules = Rules("s9");
    Zeph::Data::RandomGenerator rng(9);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    for (const int want : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}) {
        SpinOutcome out = WitchWindow(10, 2);
        DecideBonus(rules, {.lines = 25, .perLine = 4}, rng, persist, out);
        const auto ghost = std::find_if(out.bonusResults.begin(), out.bonusResults.end(),
                                        [](const BonusOutcome& b) { return b.resultId == 605; });
        ASSERT_NE(ghost, out.bonusResults.end());
        EXPECT_EQ(ghost->totalPayout, want);
        EXPECT_EQ(out.totalMiniGamePayout, 0);
    }
    SpinOutcome freeSpins = WitchWindow(10, 4);
    freeSpins.freeSpinsWon = 8;
    DecideBonus(rules, {.lines = 25, .perLine = 4}, rng, persist, freeSpins);
    ASSERT_FALSE(freeSpins.bonusResults.empty());
    EXPECT_EQ(freeSpins.bonusResults.back().resultId, 601) << "the tray flies after the ghosts land";
    EXPECT_EQ(freeSpins.bonusResults.back().bonusPayout, 8);
    EXPECT_EQ(persist["s9_Count"], 0);
    SpinOutcome next = WitchWindow(10, 2);
    DecideBonus(rules, {.lines = 25, .perLine = 4}, rng, persist, next);
    const auto again = std::find_if(next.bonusResults.begin(), next.bonusResults.end(),
                                    [](const BonusOutcome& b) { return b.resultId == 605; });
    ASSERT_NE(again, next.bonusResults.end());
    EXPECT_EQ(again->totalPayout, 1);
}

TEST(BonusRules, TheWitchWildsNameDistinctCellsNoLineCrosses) {
    MachineBonusRules rules = Rules("s9");
    auto wild = std::find_if(rules.rules.begin(), rules.rules.end(),
                             [](const BonusRule& r) { return r.resultId == 606; });
    ASSERT_NE(wild, rules.rules.end());
    wild->perMille = 1000;
    Zeph::Data::RandomGenerator rng(11);
    nlohmann::ordered_json persist = nlohmann::ordered_json::object();
    // The cells below row 2 of the taller reels: no pay line uses them.
    const std::set<int> offLines{(3 << 16) | 1, (3 << 16) | 2, (4 << 16) | 2, (3 << 16) | 3};
    std::set<size_t> counts;
    for (int spin = 0; spin < 100; ++spin) {
        SpinOutcome out = WitchWindow(1, 0);
        DecideBonus(rules, {.lines = 25, .perLine = 4}, rng, persist, out);
        ASSERT_FALSE(out.bonusResults.empty());
        const BonusOutcome& b = out.bonusResults.front();
        ASSERT_EQ(b.resultId, 606);
        counts.insert(b.listData.size());
        EXPECT_EQ(std::set<int>(b.listData.begin(), b.listData.end()).size(), b.listData.size());
        for (int cell : b.listData)
            EXPECT_TRUE(offLines.count(cell)) << cell;
        EXPECT_EQ(out.totalMiniGamePayout, 0);
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

// The designed returns of data/machines/README.md ("| id | line % | bonus % | total % |" rows of
// its bonus table) against a long seeded run of the server's spin decision, all lines, bet 1.
std::map<std::string, std::pair<double, double>> DesignedReturns() {
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/README.md");
    std::map<std::string, std::pair<double, double>> out;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inTable = line.rfind("## Return with bonus games", 0) == 0;
        if (!inTable || line.rfind("| s", 0) != 0) continue;
        std::stringstream cells(line);
        std::string id, lineRtp, bonus, total, skip;
        std::getline(cells, skip, '|');
        std::getline(cells, id, '|');
        std::getline(cells, lineRtp, '|');
        std::getline(cells, bonus, '|');
        std::getline(cells, total, '|');
        id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
        out[id] = {std::stod(bonus), std::stod(total)};
    }
    return out;
}

// The return by lines bet: "| id | lines | bonus % at 1 | half | all | total % at 1 | half | all |"
// rows of the README's table of it.
struct ByLines {
    std::array<double, 3> bonus{};
    std::array<double, 3> total{};
};
std::map<std::string, ByLines> DesignedReturnsByLines() {
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/README.md");
    std::map<std::string, ByLines> out;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inTable = line.rfind("## Return by lines bet", 0) == 0;
        if (!inTable || line.rfind("| s", 0) != 0) continue;
        std::stringstream cells(line);
        std::string cell, id;
        std::getline(cells, cell, '|');
        std::getline(cells, id, '|');
        std::getline(cells, cell, '|');  // the line counts
        id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
        ByLines row;
        for (double& v : row.bonus) {
            std::getline(cells, cell, '|');
            v = std::stod(cell);
        }
        for (double& v : row.total) {
            std::getline(cells, cell, '|');
            v = std::stod(cell);
        }
        out[id] = row;
    }
    return out;
}

// The chips a dealt briefcase game pays a player who refuses every offer: the replay of a random
// order of removals, which leaves a random card (the most any way of playing it expects).
int64_t PlayOutDealt(const BonusOutcome& b, std::mt19937& order) {
    const auto dealt = nlohmann::ordered_json::parse(b.dealt, nullptr, false);
    std::vector<int32_t> cards = dealt["cards"].get<std::vector<int32_t>>();
    std::vector<int32_t> removed;
    for (int32_t n = 1; n <= static_cast<int32_t>(cards.size()); ++n)
        removed.push_back(n);
    std::shuffle(removed.begin(), removed.end(), order);
    removed.pop_back();
    const auto deal = Zeph::MiniGame::Pexa::ReplayDeal(cards, removed, false);
    EXPECT_TRUE(deal);
    return int64_t{deal.value_or(0)} * dealt["unit"].get<int64_t>();
}

TEST(BonusRules, DesignedReturnWithBonusHoldsForALongSeededRun) {
    const auto designed = DesignedReturns();
    const auto byLines = DesignedReturnsByLines();
    ASSERT_EQ(designed.size(), Machines().size());
    ASSERT_EQ(byLines.size(), Machines().size());
    const int kSpins =
        std::getenv("MARZELLE_BONUS_SPINS") ? std::atoi(std::getenv("MARZELLE_BONUS_SPINS")) : 200000;
    // A bet per line of 60 is a whole number of chips per multiple at 1, half and all of 15 and 20 lines.
    constexpr int kBet = 60;
    for (const auto& m : Machines()) {
        const int maxLines = EngineSpinnerFactory(kMachineData, 1, kBonusDir).Open(m.id)->Limits().maxLines;
        const std::array<int, 3> counts{1, maxLines / 2, maxLines};
        for (size_t k = 0; k < counts.size(); ++k) {
            EngineSpinnerFactory factory(kMachineData, 20261229, kBonusDir);
            auto spinner = factory.Open(m.id);
            ASSERT_TRUE(spinner) << m.id;
            std::mt19937 order(20261229);
            const int lines = counts[k];
            int64_t cost = 0, won = 0, bonus = 0, paid = 0, awards = 0;
            for (int i = 0; i < kSpins; ++i) {
                const bool free = spinner->NextSpinIsFree();
                const SpinOutcome out = spinner->Spin({.lines = lines, .perLine = kBet});
                cost += free ? 0 : int64_t{lines} * kBet;
                paid += free ? 0 : 1;
                awards += !free && out.freeSpinsWon > 0;
                int64_t dealt = 0;
                for (const BonusOutcome& b : out.bonusResults)
                    if (!b.dealt.empty()) dealt += PlayOutDealt(b, order);
                won += out.Win() + dealt;
                bonus += out.totalMiniGamePayout + dealt;
            }
            const double total = 100.0 * static_cast<double>(won) / static_cast<double>(cost);
            const double bonusPart = 100.0 * static_cast<double>(bonus) / static_cast<double>(cost);
            std::printf(
                "%s %d lines: line %.2f bonus %.2f total %.2f free spins won once in %.0f paid spins\n",
                m.id.c_str(), lines, total - bonusPart, bonusPart, total,
                static_cast<double>(paid) / static_cast<double>(std::max<int64_t>(awards, 1)));
            const ByLines& want = byLines.at(m.id);
            EXPECT_NEAR(bonusPart, want.bonus[k], 0.5) << m.id << " " << lines;
            // Free-spin chains widen the total's spread; fewer lines widen it more.
            EXPECT_NEAR(total, want.total[k], lines == maxLines ? 4.0 : 8.0) << m.id << " " << lines;
            // No line count returns more than the machine's designed return.
            EXPECT_LE(want.bonus[k], want.bonus[2] + 0.1) << m.id << " " << lines;
            EXPECT_GT(awards, 0) << m.id;
            if (lines != maxLines) continue;
            const auto& [wantBonus, wantTotal] = designed.at(m.id);
            EXPECT_NEAR(bonusPart, wantBonus, 0.5) << m.id;
            EXPECT_NEAR(total, wantTotal, 4.0) << m.id;
            // Believable for a machine of its kind, and free spins part of its play.
            EXPECT_GE(wantTotal, 92.0) << m.id;
            EXPECT_LE(wantTotal, 97.0) << m.id;
        }
    }
}

}  // namespace
}  // namespace Devserver
