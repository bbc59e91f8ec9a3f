/*
 * Runs slot engines built from small in-memory configurations and checks setup, paid and free
 * spins, payouts, player credits and machine-specific rules. Most tests take a configuration from
 * Machine, spoil or adjust it, call Initialize, then Spin, and read both the returned result and
 * the engine's getters. Reels that show one symbol make wins exact; mixed reels are used where
 * draws must differ. Player state sits in a MemoryPlayer and global switches in the DataManager
 * singleton, so values have to be written there before the engine call that depends on them.
 */
#include <gtest/gtest.h>

#include "slotmath/config/ConfigDataTag.h"
#include "slotmath/engine/MachineEngines.h"
#include "slotmath/engine/Random.h"
#include "slotmath/result/CorvaneCodes.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/SpinResult.h"
#include "slotmath/support/EngineConfig.h"
#include "slotmath/support/FacadeFixture.h"
#include "support/LogCapture.h"

namespace Zeph::Data {
namespace {

using Fixture::Machine;
using Fixture::Reel;

// Every cell shows symbol 1: every bet line wins five of a kind (10 per line).
const IntListList kAlwaysOnes = Reel({{1, 1}});

// An engine whose bonus step grants free spins or a delayed trusted result on demand.
class GrantingEngine : public SlotEngine {
  public:
    // The default id matches the "t1" that the tests give to Machine.
    explicit GrantingEngine(std::string id = "t1") : SlotEngine(std::move(id)) {}
    std::int32_t grantFreeSpins = 0;
    // Below 0 means no trusted result; 0 would still add one, with a payout of 0.
    std::int32_t trustedChips = -1;

    // Spin reaches this override on paid and free spins alike, so a grant left set is awarded
    // again on every spin until the test changes it. Both grants can be active together.
    void ProcessMiniGame(ISpinResult& result) override {
        if (grantFreeSpins > 0) {
            auto mini = std::make_shared<MiniGameResult>();
            mini->ResultType(MiniGameResultType::FREEPLAY);
            // The number of free spins travels in BonusPayout, not TotalPayout; the engine adds it
            // to what it still owes.
            mini->BonusPayout(grantFreeSpins);
            result.addMiniResult(mini);
        }
        if (trustedChips >= 0) {
            auto mini = std::make_shared<MiniGameResult>();
            mini->ResultType(MiniGameResultType::DELAYTOKENTRUSTC);
            mini->TotalPayout(trustedChips);
            result.addMiniResult(mini);
        }
    }
};

class SlotEngineTest : public testing::Test {
  protected:
    // Reseeding before each test keeps its draws independent of which tests ran earlier in the
    // process.
    void SetUp() override { Random::SetSeed(7); }
    // Stands in for the player's stored values: tests write interScene, gameData and exp, and read
    // back credits. GoogleTest builds a new fixture object per test, so these entries start over
    // each time.
    Fixture::MemoryPlayer player;
};

TEST_F(SlotEngineTest, InitializeSetsUpTheMachine) {
    SlotEngine engine("t1");
    auto config = Machine("t1", kAlwaysOnes);
    // Row 8, column 4 is five of a kind of symbol 9, the entry the engine takes its jackpot from.
    // Raising it to 2500 proves that the jackpot is read from this table and not from a constant.
    config->_payTables[8][4] = 2500;
    ASSERT_TRUE(engine.Initialize(config));
    EXPECT_EQ(engine.MaxPayLines(), 25);
    EXPECT_EQ(engine.Wins()._jackpot, 2500);
    // The configuration is shared by every engine of the machine and is only read.
    EXPECT_EQ(config->_wins._jackpot, 0);
    EXPECT_EQ(engine.MaxMultiple(), SlotEngine::DEFAULT_MAX_MULTIPLE);
    // This machine has alternate reels, so paid and free spins get separate reel sets.
    EXPECT_NE(engine.GamePlay(), engine.FreePlay());
    // Addresses are compared, not contents: the engine hands out the configuration's own tables
    // without copying them, so a change to the shared configuration would show through every
    // engine using it.
    EXPECT_EQ(&engine.PayoutTable(), &config->_payTables);
    EXPECT_EQ(&engine.Paylines(), &config->_payLines);
    const auto result = engine.Spin(1, 25, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Matrix()->Rows(), 3);
    EXPECT_EQ(result->Matrix()->Cols(), 5);
}

// Each case breaks one field of an otherwise playable configuration. Initialize has to return
// false, leave the engine unusable and log the machine id with the exact field and index.
TEST_F(SlotEngineTest, UnplayableConfigurationIsRefusedNamingMachineAndField) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each edits the
        // configuration passed to it.
        void (*spoil)(ConfigData&);
        const char* log;
    };
    const Case cases[] = {
        {"reel of zero weights",
         [](ConfigData& c) {
             c._reels[3] = Reel({{1, 0}, {2, 0}});
         },
         "machine t1: reels[3] has no item with a positive weight"},
        {"pay line outside the matrix",
         [](ConfigData& c) {
             // Rows count from 0, so a three-row matrix accepts 0 to 2 and the 3 in the middle is
             // the first value outside it.
             c._payLines[4] = {1, 1, 3, 1, 1};
         },
         "machine t1: payLines[4] row 3"},
        {"pay table too short", [](ConfigData& c) { c._payTables.resize(8); },
         "machine t1: payTable is 8 x 5"},
        {"no free-spin reels", [](ConfigData& c) { c._alternateReels.clear(); },
         "machine t1: freeSpinReels is empty"},
        {"free-spin strip too long",
         [](ConfigData& c) {
             // Weights become strip entries: 30000 + 3001 = 33001, the length named in the
             // message.
             c._alternateReels[0] = Reel({{1, 30000}, {2, 3001}});
         },
         "machine t1: freeSpinReels: reels[0] expands to 33001 entries"},
        {"no reels", [](ConfigData& c) { c._reels.clear(); }, "machine t1: reels is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        // Every case starts from a new configuration, so one case's damage can't cause the next
        // one's refusal.
        auto config = Machine("t1", kAlwaysOnes);
        c.spoil(*config);
        SlotEngine engine("t1");
        EXPECT_FALSE(engine.Initialize(config));
        EXPECT_FALSE(engine.IsInitialized());
        EXPECT_EQ(engine.Spin(1, 25, false), nullptr);
        // Must stop the test here if nothing was logged, since back() on an empty list is
        // undefined.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines().back().text.find(c.log), std::string::npos) << log.Lines().back().text;
    }
}

// A missing free-spin set is an error for the base engine, as the case above shows, but this
// machine accepts it and uses one and the same reel set for both kinds of spin.
TEST_F(SlotEngineTest, MachinesWithoutFreeReelsSpinFreeOnTheNormalSet) {
    LuckyVegasSlotEngine engine;
    auto config = Machine("s2", kAlwaysOnes);
    config->_alternateReels.clear();
    ASSERT_TRUE(engine.Initialize(config));
    EXPECT_EQ(engine.GamePlay(), engine.FreePlay());
}

// The asked line count is forced into 0 to 25, and the stake follows the clamped count: 30 asked
// lines at unit 10 cost 250, not 300. With -3 the spin still happens, at no cost and with no win.
TEST_F(SlotEngineTest, PaidSpinBetLinesAreClampedAndOnlyBetLinesWin) {
    SlotEngine engine("t1");
    ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));
    struct Case {
        std::int32_t askedLines;
        std::int32_t playedLines;
    };
    for (const Case c : {Case{30, 25}, Case{10, 10}, Case{-3, 0}}) {
        SCOPED_TRACE(c.askedLines);
        const auto result = engine.Spin(10, c.askedLines, false);
        EXPECT_EQ(result->BetLines(), c.playedLines);
        EXPECT_EQ(result->PayToken(), 10 * c.playedLines);
        const auto& wins = *result->LineWins();
        // The array has an entry for every pay line of the machine, bet or not; lines beyond the
        // bet must hold 0 although their symbols match.
        ASSERT_EQ(wins.size(), 25u);
        for (std::int32_t l = 0; l < 25; ++l) {
            EXPECT_EQ(CorvaneCodes::CORVANE_LINE_GET_DATA(wins[l]), l < c.playedLines ? 10 : 0)
                << "line " << l;
        }
        EXPECT_EQ(result->TotalLine(), 10 * c.playedLines);
        // Two factors of 10 meet here: each line wins 10 and the bet unit is 10, so 10 lines pay
        // 1000.
        EXPECT_EQ(result->TotalPayout(), 100 * c.playedLines);
    }
}

// The second spin writes into the matrix and line wins that the first result also points to. A
// caller who needs the first spin's cells must read or copy them before spinning again; the spin
// numbers stay separate.
TEST_F(SlotEngineTest, ResultsShareTheEnginesArraysUntilTheNextSpin) {
    SlotEngine engine("t1");
    ASSERT_TRUE(engine.Initialize(Machine("t1", Reel({{1, 1}, {2, 1}, {3, 1}}))));
    const auto first = engine.Spin(1, 25, false);
    const auto second = engine.Spin(1, 25, false);
    EXPECT_EQ(first->SpinNumber(), 1);
    EXPECT_EQ(second->SpinNumber(), 2);
    EXPECT_EQ(first->Matrix(), second->Matrix());
    EXPECT_EQ(first->LineWins(), second->LineWins());
}

TEST_F(SlotEngineTest, FreeSpinsPlayOnTheFreeSetAtTheLastPaidBet) {
    GrantingEngine engine;
    ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));

    // A free-spin request with nothing owed is a paid spin.
    auto paid = engine.Spin(20, 10, true);
    EXPECT_FALSE(paid->FreeSpin());
    EXPECT_EQ(paid->PayToken(), 200);

    engine.grantFreeSpins = 2;
    paid = engine.Spin(20, 10, false);
    EXPECT_EQ(engine.FreeSpinsRemaining(), 2);
    EXPECT_EQ(paid->FreeSpinRemaining(), 2);

    // Two owed: this one leaves one, and the five it wins make six.
    engine.grantFreeSpins = 5;
    // Asks for 5 on 25 lines on purpose: a free spin ignores both and replays the paid bet of 20
    // on 10 lines, so a player can't raise the stake for spins that cost nothing.
    auto free = engine.Spin(5, 25, true);
    EXPECT_TRUE(free->FreeSpin());
    EXPECT_EQ(free->PayToken(), 0);
    EXPECT_EQ(free->BetUnit(), 20);
    EXPECT_EQ(free->BetLines(), 10);
    EXPECT_EQ((*free->Matrix())(1, 2), 8);  // the free-spin set shows only 8s
    EXPECT_EQ(engine.FreeSpinsRemaining(), 6);
    EXPECT_EQ(free->FreeSpinRemaining(), 6);

    // With the grant switched off only the use of a spin remains: 6 - 1 = 5.
    engine.grantFreeSpins = 0;
    free = engine.Spin(5, 25, true);
    EXPECT_EQ(free->FreeSpinRemaining(), 5);
    EXPECT_EQ(engine.FreeSpinsRemaining(), 5);
    EXPECT_EQ(free->TotalPayout(), 10 * 80 * 20);  // ten lines of five 8s (80) at the paid bet
}

// A later credit is accepted only for the current spin, only if that spin gave a trusted result,
// and only up to the jackpot times the bet unit.
TEST_F(SlotEngineTest, PlusMyTokensCreditsOnlyTheCurrentTrustedSpin) {
    GrantingEngine engine;
    ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));
    const std::int32_t jackpot = engine.Wins()._jackpot;  // 90 in the plain pay table
    ASSERT_EQ(jackpot, 90);

    engine.Spin(10, 25, false);
    // Removes what the spin itself credited, so that entries found later come from PlusMyTokens
    // alone.
    player.credits.clear();
    EXPECT_FALSE(engine.PlusMyTokens(engine.SpinNumber(), 100)) << "no trusted result";

    engine.trustedChips = 500;
    const auto result = engine.Spin(10, 25, false);
    EXPECT_TRUE(result->TrustC());
    player.credits.clear();
    EXPECT_FALSE(engine.PlusMyTokens(engine.SpinNumber() - 1, 100)) << "an earlier spin";
    // The bound is 90 x 10 = 900, so 901 is refused and 900 passes. The 500 carried by the trusted
    // result does not limit the amount.
    EXPECT_FALSE(engine.PlusMyTokens(engine.SpinNumber(), jackpot * 10 + 1)) << "over the jackpot bet";
    EXPECT_TRUE(player.credits.empty());
    // Still succeeds after the two refusals, so a refused call doesn't use up the trusted result.
    EXPECT_TRUE(engine.PlusMyTokens(engine.SpinNumber(), jackpot * 10));
    EXPECT_EQ(player.credits, (std::vector<std::int64_t>{jackpot * 10}));
}

// Either switch stops the credit but not the calculation: the result shows 5 lines x 10 x unit 10
// = 500 in all three cases.
TEST_F(SlotEngineTest, WinsAreCreditedUnlessCheckingDataOrDebugging) {
    struct Case {
        bool checkData;
        bool debug;
        bool credited;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "check " << c.checkData << " debug " << c.debug);
        // Both switches live in a singleton, so each case sets both and inherits nothing from the
        // one before.
        DataManager::Instance().SetCheckDataLogic(c.checkData);
        DataManager::Instance().DebugMode(c.debug);
        player.credits.clear();
        SlotEngine engine("t1");
        ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));
        const auto result = engine.Spin(10, 5, false);
        EXPECT_EQ(result->TotalPayout(), 500);
        EXPECT_EQ(player.credits, c.credited ? std::vector<std::int64_t>{500} : std::vector<std::int64_t>{});
    }
}

// A spin that costs nothing is drawn again while its line total reaches the cap. With pays of 0 or
// 150 and a cap of 100, such spins can end only on 0, while paid spins keep the 150.
TEST_F(SlotEngineTest, ChargeFreeSpinsAreRedrawnUnderTheCapPaidSpinsStand) {
    // One line; five 1s pay 150, anything else nothing.
    auto config = Machine("t1", Reel({{1, 1}, {2, 1}}), 1);
    for (auto& row : config->_payTables)
        row = {0, 0, 0, 0, 0};
    config->_payTables[0][4] = 150;
    player.interScene[std::string(ConfigDataTag::L_max_Multiple)] = 100;
    player.interScene[std::string(ConfigDataTag::L_free_spins)] = 100000;

    SlotEngine engine("t1");
    ASSERT_TRUE(engine.Initialize(config));
    ASSERT_EQ(engine.MaxMultiple(), 100);

    // Far more than the 400 spins of the loop, so the allowance can't run out and turn one of them
    // into a paid spin.
    player.gameData[std::string(ConfigDataTag::PRESENTUSERFREECOUNT)] = 100000;
    for (int i = 0; i < 400; ++i) {
        const auto result = engine.Spin(1, 1, false);
        ASSERT_EQ(result->PayToken(), 0);
        ASSERT_LT(result->TotalLine(), 100) << "spin " << i;
    }

    // No present spins left: from here the same engine charges 1 per spin and must let big wins
    // through. One in 400 is enough to pass, as the test asks for their presence and not their
    // rate.
    player.gameData[std::string(ConfigDataTag::PRESENTUSERFREECOUNT)] = 0;
    int bigWins = 0;
    for (int i = 0; i < 400; ++i) {
        const auto result = engine.Spin(1, 1, false);
        ASSERT_EQ(result->PayToken(), 1);
        bigWins += result->TotalLine() == 150;
    }
    EXPECT_GT(bigWins, 0);
}

// With no value handed over the cap is 100; 0 and negative values are raised to 1.
TEST_F(SlotEngineTest, PresentSpinCapIsKeptAtLeastOne) {
    struct Case {
        std::optional<std::int32_t> handedOver;
        std::int32_t cap;
    };
    for (const Case c : {Case{std::nullopt, 100}, Case{250, 250}, Case{0, 1}, Case{-5, 1}}) {
        // The stored value outlives the loop pass, so it is erased first; otherwise a case without
        // a value would read the previous one.
        player.interScene.erase(std::string(ConfigDataTag::L_max_Multiple));
        if (c.handedOver) player.interScene[std::string(ConfigDataTag::L_max_Multiple)] = *c.handedOver;
        SlotEngine engine("t1");
        ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));
        EXPECT_EQ(engine.MaxMultiple(), c.cap);
    }
}

// Redrawing has to end even when no draw can satisfy the cap. The last draw then stands, still
// free of charge, and the engine logs that it gave up.
TEST_F(SlotEngineTest, ChargeFreeSpinThatCanNeverWinUnderTheCapGivesWay) {
    // Every draw wins 250 on the one line; the cap of 100 can never be met.
    auto config = Machine("t1", kAlwaysOnes, 1);
    config->_payTables[0][4] = 250;
    player.gameData[std::string(ConfigDataTag::PRESENTUSERFREECOUNT)] = 5;
    player.interScene[std::string(ConfigDataTag::L_free_spins)] = 10;
    SlotEngine engine("t1");
    ASSERT_TRUE(engine.Initialize(config));
    TestSupport::LogCapture log;
    const auto result = engine.Spin(1, 1, false);
    EXPECT_EQ(result->PayToken(), 0);
    EXPECT_EQ(result->TotalLine(), 250);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("no draw under the present-spin cap"), std::string::npos);
}

// Experience 0 allows just the first level's bet and auto count, 150 adds those of the second, and
// 5000, larger than any number in the table, stays at the last level.
TEST_F(SlotEngineTest, AllowedBetsAndAutoCountsFollowExperience) {
    DataManager::Instance().initLevelConfig = [](LevelTable& table) {
        table =
            DataManager::DeriveLevelTable({{1, 100, 0, 0, 0, 0, 100, 10}, {2, 300, 0, 200, 25, 0, 200, 25}});
        return true;
    };
    SlotEngine engine("t1");
    ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));
    struct Case {
        std::int64_t exp;
        IntList bets;
        IntList autos;
    };
    const Case cases[] = {
        {0, {100}, {10}},
        {150, {100, 200}, {10, 25}},
        {5000, {100, 200}, {10, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        player.exp = c.exp;
        EXPECT_EQ(engine.AllowedBets(), c.bets);
        EXPECT_EQ(engine.AllowedAutoTimes(), c.autos);
    }
}

// After Destroy the getters may still be called: the table getters return references to empty
// lists and the line count is 0, while Spin returns null as on an engine that was never set up.
TEST_F(SlotEngineTest, DestroyedEngineCannotSpin) {
    SlotEngine engine("t1");
    ASSERT_TRUE(engine.Initialize(Machine("t1", kAlwaysOnes)));
    engine.Destroy();
    EXPECT_EQ(engine.Spin(1, 25, false), nullptr);
    EXPECT_TRUE(engine.PayoutTable().empty());
    EXPECT_TRUE(engine.Paylines().empty());
    EXPECT_EQ(engine.MaxPayLines(), 0);
}

TEST_F(SlotEngineTest, SeededRunsRepeatExactly) {
    const auto run = [] {
        // Seeding comes before Initialize because shuffling is switched on below and must repeat
        // too. Each run also builds its own engine and configuration, so the order in which the
        // two calls are evaluated doesn't matter.
        Random::SetSeed(12345);
        SlotEngine engine("t1");
        auto config = Machine("t1", Reel({{1, 3}, {2, 2}, {12, 1}, {9, 1}, {10, 1}}));
        config->_dontShuffle = false;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // vector.
        EXPECT_TRUE(engine.Initialize(config));
        std::vector<std::int64_t> totals;
        for (int i = 0; i < 200; ++i)
            totals.push_back(engine.Spin(1, 25, false)->TotalPayout());
        return totals;
    };
    EXPECT_EQ(run(), run());
}

TEST(MachineEngines, CandyMagicDoublesFreeSpinPayouts) {
    struct Case {
        bool freeSpin;
        std::int64_t linePayout;
        std::int64_t total;
    };
    for (const Case c : {Case{true, 800, 1000}, Case{false, 400, 500}}) {
        SCOPED_TRACE(c.freeSpin);
        CandyMagicSlotEngine engine;
        SpinResult result(1, 10, 1);
        result.FreeSpin(c.freeSpin);
        result.LineWins(std::make_shared<LineWinArray>(LineWinArray{CorvaneCodes::PackLineWin(40, 0, 5)}));
        auto token = std::make_shared<MiniGameResult>();
        token->ResultType(MiniGameResultType::TOKEN);
        token->TotalPayout(100);
        result.addMiniResult(token);
        // In the free case the line win of 40 x 10 = 400 doubles to 800 and the token's 100 counts
        // as 200, giving 1000. The separate bonus total stays at 100 and the raw line total at 40.
        // No Initialize is needed for this step.
        engine.CalculatePayout(result);
        EXPECT_EQ(result.TotalLinePayout(), c.linePayout);
        EXPECT_EQ(result.TotalPayout(), c.total);
        EXPECT_EQ(result.TotalMiniGamePayout(), 100);
        EXPECT_EQ(result.TotalLine(), 40);
    }
}

TEST(MachineEngines, IceFireDrawsFourRows) {
    Fixture::MemoryPlayer player;
    auto config = Machine("s10", Reel({{1, 1}, {2, 1}}));
    // Row 3 is the fourth row, which exists on this machine but not on the three-row one tried
    // afterwards with the same configuration.
    config->_payLines[3] = {3, 3, 3, 3, 3};
    IceFireSlotEngine iceFire;
    ASSERT_TRUE(iceFire.Initialize(config));
    const auto result = iceFire.Spin(1, 25, false);
    EXPECT_EQ(result->Matrix()->Rows(), 4);

    // The same lines do not fit a three-row machine.
    TestSupport::LogCapture log;
    PirateSlotEngine pirate;
    EXPECT_FALSE(pirate.Initialize(config));
}

// Whether a bonus must lie on an active pay line comes from the configured block whose trigger
// name the machine looks for. A missing block, another trigger name, debug mode or a machine on
// the base rule all give false.
TEST(MachineEngines, BonusRuleFollowsTheTriggerBlock) {
    Fixture::MemoryPlayer player;
    const auto withBlock = [](const std::string& id, const char* trigger, bool onLine) {
        auto config = Machine(id, kAlwaysOnes);
        ConfigDataMiniGame block;
        block._type = 2;
        block._typeName = "bonus";
        block._miniGameName = trigger;
        block._mustOnActivePayLine = onLine;
        block._listTypeData = {1, 2};
        config->_listMiniGame.push_back(block);
        return config;
    };
    struct Case {
        const char* name;
        std::shared_ptr<SlotEngine> engine;
        std::shared_ptr<ConfigData> config;
        bool debug;
        bool onLine;
    };
    const Case cases[] = {
        {"wheel on line", std::make_shared<RuzavEzirudSlotEngine>(), withBlock("s1", "wheel", true), false,
         true},
        {"wheel anywhere", std::make_shared<RuzavEzirudSlotEngine>(), withBlock("s1", "wheel", false), false,
         false},
        {"debug ignores the block", std::make_shared<RuzavEzirudSlotEngine>(), withBlock("s1", "wheel", true),
         true, false},
        {"no such block", std::make_shared<Classic7SlotEngine>(), Machine("s6", kAlwaysOnes), false, false},
        {"classic wheel", std::make_shared<Classic7SlotEngine>(), withBlock("s6", "wheel", true), false,
         true},
        {"myths use their own trigger", std::make_shared<MythsOfGreeceSlotEngine>(),
         withBlock("s7", "corvane", true), false, true},
        {"myths ignore the wheel", std::make_shared<MythsOfGreeceSlotEngine>(),
         withBlock("s7", "wheel", true), false, false},
        {"the base rule", std::make_shared<PirateSlotEngine>(), withBlock("s3", "wheel", true), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Initialize, and for every case, so the debug case can't affect those that
        // follow.
        DataManager::Instance().DebugMode(c.debug);
        ASSERT_TRUE(c.engine->Initialize(c.config));
        EXPECT_EQ(c.engine->GamePlay()->BonusMustOnActivePayLine(), c.onLine);
        // The rule has to reach both reel sets, or free spins would judge bonuses differently from
        // paid ones.
        EXPECT_EQ(c.engine->FreePlay()->BonusMustOnActivePayLine(), c.onLine);
    }
}

}  // namespace
}  // namespace Zeph::Data
