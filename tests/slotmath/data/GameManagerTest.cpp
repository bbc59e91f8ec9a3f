// GameManager's binding of the data facade, on the real chain: data agent, built-in data files,
// level resource and the engine factory.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/lobby/LobbyData.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/DateTime.h"
#include "core/util/DeviceClock.h"
#include "platform/engine/Resources.h"
#include "slotmath/config/ConfigDataBinary.h"
#include "slotmath/config/FileIOHelper.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/engine/SlotEngine.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Zeph::Data;
using Engine::Log::Channel;
using TestSupport::LogCapture;

// Drops the two static GameManager hooks after each test. They are process-wide, so a hook left
// set would also answer in tests that expect no lobby data.
class GameManagerTest : public TestSupport::EngineTest {
  protected:
    void TearDown() override {
        // The hooks may hold lambdas that refer to the finished test's local variables. They have
        // to go before anything calls them again, hence also before the base class tears the
        // engine down.
        GameManager::lobbyGameSettings = nullptr;
        GameManager::vipLevel = nullptr;
        TestSupport::EngineTest::TearDown();
    }
};

// GameManager::Instance() is what binds the facade. Before it the reader hook is empty and the
// chip count reads -1. Binding creates no engine by itself, so the engine dictionary is still
// empty afterwards.
TEST_F(GameManagerTest, FacadeIsUnboundUntilFirstUse) {
    EXPECT_EQ(DataManager::Instance().GetUserChip(), -1);
    EXPECT_FALSE(DataManager::Instance().readDataFile);
    GameManager::Instance();
    EXPECT_TRUE(DataManager::Instance().readDataFile);
    EXPECT_TRUE(GameManager::SlotEngineDic().empty());
}

TEST_F(GameManagerTest, ReadsBuiltInMachineDataAndLogsIt) {
    GameManager::Instance();
    LogCapture log;
    // Text mode is switched on first so that the check after the read proves that reading switches
    // it off again.
    DataManager::Instance().WebConfigMode(true);
    std::vector<uint8_t> data;
    ASSERT_TRUE(DataManager::Instance().ReadDataFile("s3", data));
    EXPECT_FALSE(DataManager::Instance().WebConfigMode());  // the game reads the binary form
    EXPECT_TRUE(log.Contains(Channel::Info, "data file : s3"));
    EXPECT_TRUE(
        log.Contains(Channel::Info, "got game data len " + std::to_string(data.size()) + " , file : s3"));

    // An unknown name, two names with path parts and an empty name must all fail. On the first
    // pass the buffer still holds the bytes of s3, so finding it empty shows that a failed read
    // clears it rather than leaving old data behind.
    for (const char* missing : {"s99", "../s3", "s3/..", ""}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(DataManager::Instance().ReadDataFile(missing, data));
        EXPECT_TRUE(data.empty());
        EXPECT_TRUE(log.Contains(Channel::Error, std::string("no game data ") + missing));
    }
}

TEST_F(GameManagerTest, EveryMachineEngineInitialisesFromTheShippedData) {
    const std::pair<SlotGameName, const char*> machines[] = {
        {SlotGameName::RUZAVEZIRUD, "s1"},     {SlotGameName::LUCKYVEGAS, "s2"},
        {SlotGameName::PIRATE, "s3"},          {SlotGameName::CANDYMAGIC, "s4"},
        {SlotGameName::FORESTADVENTURE, "s5"}, {SlotGameName::CLASSIC7, "s6"},
        {SlotGameName::MYTHSOFGREECE, "s7"},   {SlotGameName::ZERIREV, "s8"},
        {SlotGameName::WITCH, "s9"},           {SlotGameName::ICEFIRE, "s10"}};
    // The id ties each enum value to its data file. The line count is compared with the
    // configuration the data manager returns for the same id, so an engine built from another
    // machine's file would show up here.
    for (const auto& [name, id] : machines) {
        SCOPED_TRACE(id);
        SlotEngine* engine = GameManager::Instance().GetSlotEngine(name);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->Id(), id);
        EXPECT_EQ(engine->MaxPayLines(),
                  static_cast<int32_t>(DataManager::Instance().getSlotData(id)->_payLines.size()));
    }
}

// Engines are created on request and kept in the dictionary, one entry for the one machine asked
// for. Engine::Reset() must empty it, or an engine from before the reset would be handed out after
// it.
TEST_F(GameManagerTest, TheEngineCacheResetsWithTheEngine) {
    ASSERT_NE(GameManager::Instance().GetSlotEngine(SlotGameName::PIRATE), nullptr);
    EXPECT_EQ(GameManager::SlotEngineDic().size(), 1u);
    Engine::Reset();
    EXPECT_TRUE(GameManager::SlotEngineDic().empty());
}

TEST_F(GameManagerTest, AnUnusableMachineFileGivesNoEngine) {
    // A copy of the shipped s3 whose third reel has no positive weight.
    const auto dir = dataDir() / "builtin";
    // The folder repeats the path of the machine files below a content root, because the lookup
    // joins the same relative path to each root.
    std::filesystem::create_directories(dir / "resources/Data");
    std::vector<uint8_t> bytes;
    GameManager::Instance();
    ASSERT_TRUE(DataManager::Instance().ReadDataFile("s3", bytes));
    auto config = DecodeConfigData(bytes);
    ASSERT_TRUE(config);
    // Entry 1 of an item is its weight. Clearing it for every item of reel index 2 leaves a file
    // that still decodes but fails validation, which is the path under test.
    for (auto& item : config->_reels[2])
        item[1] = 0;
    // The file on disk is called s3_9, while ReadDataFile and the log lines call the same data s3.
    ASSERT_TRUE(FileIOHelper::WriteAll((dir / "resources/Data/s3_9").string(), EncodeConfigData(*config)));
    // The machine files are resources: a content folder put first shadows the built-in one.
    auto roots = Engine::Application::contentRoots();
    roots.insert(roots.begin(), dir);
    Engine::Application::SetContentRoots(roots);
    // s3 has already been read through the built-in root above. A cached copy would hide the new
    // folder, so the cache is cleared after the roots change and before the engine is requested.
    Engine::Resources::ClearCache();

    LogCapture log;
    EXPECT_EQ(GameManager::Instance().GetSlotEngine(SlotGameName::PIRATE), nullptr);
    // One bad file leaves three error lines: the validation names the reel, the data facade
    // reports the null configuration, and the engine factory reports the machine it could not
    // build.
    EXPECT_TRUE(log.Contains(
        Channel::Error,
        "Error : invalid machine data s3 : machine s3: reels[2]: no symbol with a positive weight"));
    EXPECT_TRUE(log.Contains(Channel::Error, "dataFile._configData is null"));
    EXPECT_TRUE(log.Contains(Channel::Error, "Error : slotGameEngine initialize failed : PIRATE"));
}

// Two parameter names are answered from the lobby hooks instead of the agent's stored values. The
// table covers the fallbacks for missing lobby data, a cap of 0 and a free spin count of -1.
TEST_F(GameManagerTest, InterSceneValuesFollowTheLobbySettings) {
    GameManager::Instance();
    auto& dm = DataManager::Instance();
    using Lobby = GameManager::LobbyGameSettings;
    struct Case {
        const char* name;
        std::optional<Lobby> lobby;
        int32_t vip;
        int32_t maxMultiple;
        int32_t freeSpins;
    };
    // The first lobby value caps the multiple, and 0 or no lobby gives 100. The second is the free
    // spin count at VIP level 0, the third the count above it. A -1 selects a default that
    // differs: 10 for a VIP, 0 otherwise. So {250, 5, -1} at level 2 gives 10, and {250, -1, 8} at
    // level 0 gives 0. Without lobby data even level 3 gets 0.
    const Case cases[] = {
        {"no lobby data", std::nullopt, 3, 100, 0},  {"cap 0", Lobby{0, 5, 8}, 0, 100, 5},
        {"cap 250", Lobby{250, 5, 8}, 0, 250, 5},    {"VIP with -1", Lobby{250, 5, -1}, 2, 250, 10},
        {"VIP with 8", Lobby{250, 5, 8}, 1, 250, 8}, {"no VIP with -1", Lobby{250, -1, 8}, 0, 250, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Both lambdas refer to the current case and are replaced on each pass. The last pair
        // outlives the loop until TearDown clears it.
        GameManager::lobbyGameSettings = [&] { return tc.lobby; };
        GameManager::vipLevel = [&] { return tc.vip; };
        EXPECT_EQ(dm.GetInterSceneParamInt("L_max_Multiple"), tc.maxMultiple);
        EXPECT_EQ(dm.GetInterSceneParamInt("L_free_spins"), tc.freeSpins);
    }
}

TEST_F(GameManagerTest, OtherInterSceneValuesComeFromTheAgent) {
    GameManager::Instance();
    auto& dm = DataManager::Instance();
    // Written directly to the agent and read through the facade, so the check proves that both use
    // the same store. Clearing then gives no value rather than 0.
    DataStoreAgent::Instance()->SetInterSceneParamInt("new_user_free_cnt", 5);
    EXPECT_EQ(dm.GetInterSceneParamInt("new_user_free_cnt"), 5);
    dm.ClearInterSceneParamInt("new_user_free_cnt");
    EXPECT_EQ(dm.GetInterSceneParamInt("new_user_free_cnt"), std::nullopt);
    // The sum tells calls and values apart: 10 for a reply with a value, 1 for one without. A
    // result of 1 therefore means exactly one call, and an empty one.
    int replies = 0;
    dm.GetAsyncParamIntData("present_user_free_cnt",
                            [&](std::optional<int32_t> v) { replies += v ? 10 : 1; });
    EXPECT_EQ(replies, 1);          // at once, with no value
    EXPECT_FALSE(dm.IsInShield());  // no lobby data
    EXPECT_FALSE(dm.IsShieldSpin(100));
}

// The shield tests on the lobby's settings and the player record, at a time the test sets.
class ShieldTest : public GameManagerTest {
  protected:
    // GameManager is bound before the clock is replaced. The clock source reads now_ through this
    // fixture, so it must not outlive it.
    void SetUp() override {
        GameManagerTest::SetUp();
        GameManager::Instance();
        DeviceClock::SetSourceForTesting([this] { return now_; });
    }
    void TearDown() override {
        // Removed before the base teardown, while the fixture the lambda points to still exists.
        DeviceClock::SetSourceForTesting(nullptr);
        GameManagerTest::TearDown();
    }
    // Lobby settings from their JSON form; none keeps the lobby without them.
    static void Lobby(const char* shieldJson) {
        LobbyData lobby;
        lobby.items.emplace();  // a stored lobby always has its tiles
        if (shieldJson) {
            ShieldInfoConf conf;
            // A failed ASSERT leaves this helper and not the calling test. The lobby would then
            // not be stored, and the test would go on with the previous one.
            ASSERT_TRUE(conf.LoadFromJSONObj(Json::parse(shieldJson)));
            lobby.shieldInfoConf = conf;
        }
        DataStoreAgent::Instance()->UpdateLobbyData(lobby);
    }
    // A player with these chips whose shield time lies `minutesAgo` before now (none: no time).
    void Player(std::int64_t chips, std::optional<double> minutesAgo) {
        UserData user;
        user.id = "u-1";
        user.chips = chips;
        if (minutesAgo) {
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(now_.time_since_epoch()).count();
            // Minutes may be fractional and are turned into ticks: 29 becomes 1740 seconds before
            // now, and 30 + 1.0 / 60 about 1801 seconds.
            user.shieldTime = DateTime::FromUnixSeconds(seconds).AddTicks(
                -static_cast<std::int64_t>(*minutesAgo * 60 * DateTime::TicksPerSecond));
        }
        auto* agent = DataStoreAgent::Instance();
        agent->UpdateUserData(user);
        agent->ClearCurUserCachedData();
    }
    // A whole number of seconds, so the cast in Player() loses nothing. The time stands still
    // during a test, which leaves minutesAgo as the sole measure of how far the period has run.
    DeviceClock::TimePoint now_ = DeviceClock::TimePoint{} + std::chrono::seconds(1'800'000'000);
};

TEST_F(ShieldTest, InsideThePeriodOnlyWithSettingsAndAShieldTime) {
    struct Case {
        const char* what;
        const char* shield;  // none: a lobby without shield settings
        std::optional<double> minutesAgo;
        bool inShield;
    };
    // The player must be a rookie or a customer, the length must be above 0 and a shield time must
    // be stored. The end is inclusive: with 30 minutes, a start exactly 30 minutes ago is still
    // inside and one second more is outside. The flag may also come as the text "TRUE".
    const Case cases[] = {
        {"no shield settings", nullptr, 1, false},
        {"neither rookie nor customer", R"({"shieldMinute":30})", 1, false},
        {"no length", R"({"rookie":true,"shieldMinute":0})", 1, false},
        {"negative length", R"({"rookie":true,"shieldMinute":-5})", 1, false},
        {"no shield time", R"({"rookie":true,"shieldMinute":30})", std::nullopt, false},
        {"rookie, just started", R"({"rookie":true,"shieldMinute":30})", 0, true},
        {"customer, a minute left", R"({"customer":"TRUE","shieldMinute":30})", 29, true},
        {"at the very end", R"({"rookie":true,"shieldMinute":30})", 30, true},
        {"a second past", R"({"rookie":true,"shieldMinute":30})", 30 + 1.0 / 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lobby(c.shield);
        Player(1000, c.minutesAgo);
        EXPECT_EQ(DataManager::Instance().IsInShield(), c.inShield);
    }
}

TEST_F(ShieldTest, EachThresholdShieldsOneSpinPerPlayer) {
    // The threshold "20" is given as text and the others as numbers; both forms have to count.
    Lobby(
        R"({"rookie":true,"rookieShield":["20",10,5],"customer":true,"customerShield":[8],"shieldMinute":30})");
    Player(1000, 1);
    auto& dm = DataManager::Instance();
    auto* agent = DataStoreAgent::Instance();
    // chips / bet = 10: thresholds 20 and then 10 qualify, each once; 5 lies below the ratio and
    // the rookie list did not refuse, so the customer list is asked, and its 8 too lies below.
    EXPECT_TRUE(dm.IsShieldSpin(100));
    // Shielding a spin writes 1 under the threshold's key, and that entry is what makes the next
    // spin pass over 20 and take 10.
    EXPECT_EQ(agent->GetUserExtraConf("shieldKey20"), 1);
    EXPECT_TRUE(dm.IsShieldSpin(100));
    EXPECT_EQ(agent->GetUserExtraConf("shieldKey10"), 1);
    EXPECT_FALSE(dm.IsShieldSpin(100));
    // The number in a key is padded to two digits, so threshold 5 would be stored as 05. No value
    // here means that a refused spin uses nothing up.
    EXPECT_EQ(agent->GetUserExtraConf("shieldKey05"), std::nullopt);
    // chips / bet = 125: the rookie list starts below it and refuses at once.
    EXPECT_FALSE(dm.IsShieldSpin(8));
    // A bet of nothing has no ratio.
    EXPECT_FALSE(dm.IsShieldSpin(0));
    EXPECT_FALSE(dm.IsShieldSpin(-100));

    // Customer thresholds with their own keys; a used key (not 0) is passed over.
    Lobby(R"({"customer":true,"customerShield":[9,6,3],"shieldMinute":30})");
    agent->SetUserExtraConf("customer_shieldKey_09", 7);
    EXPECT_TRUE(dm.IsShieldSpin(200));  // ratio 5: 9 is used, 6 is not
    EXPECT_EQ(agent->GetUserExtraConf("customer_shieldKey_06"), 1);
    EXPECT_FALSE(dm.IsShieldSpin(200));  // 3 lies below the ratio
    // Outside the period nothing is shielded, nor used up.
    Player(1000, 31);
    // With key 06 back at 0, threshold 6 would qualify again for the ratio 1000 / 200 = 5. The 31
    // minutes since the start, against a length of 30, are then the one reason left to refuse.
    agent->SetUserExtraConf("customer_shieldKey_06", 0);
    EXPECT_FALSE(dm.IsShieldSpin(200));
    EXPECT_EQ(agent->GetUserExtraConf("customer_shieldKey_06"), 0);
}

TEST_F(GameManagerTest, LevelTableFromTheStoredOrBuiltInConfiguration) {
    GameManager::Instance();
    {
        // A data manager keeps the table it has read, so the built-in and the stored configuration
        // are each read through an instance of their own.
        DataManager fresh;
        fresh.initLevelConfig = &GameManager::InitLevelConfig;
        const auto& table = fresh.LevelDataList();
        ASSERT_GE(table.size(), 100u);
        // Eight columns from the file and three derived ones. Column 8 repeats the experience
        // threshold of column 1.
        EXPECT_EQ(table.front().size(), 11u);
        EXPECT_EQ(table.front()[8], table.front()[1]);
    }
    ASSERT_TRUE(LocalStorageHelper::UpdateConf(
        StoreKeys::LEVEL_CFG, R"({"ver":"2","slot":[[1,50,10,0,0,0,5,10],[2,90,20,10,0,0,10,10]]})"));
    DataManager stored;
    stored.initLevelConfig = &GameManager::InitLevelConfig;
    EXPECT_EQ(stored.LevelDataList().size(), 2u);
    // Experience 60 is past the first threshold of 50 and below 90, which selects level 2. Its
    // column 9 is 10, the bet announced in column 3 of that row.
    EXPECT_EQ(stored.GetLevelData(60)->at(0), 2);
    EXPECT_EQ(stored.GetLevelData(60)->at(9), 10);
}

TEST_F(GameManagerTest, PlayerValuesGoThroughTheAgentAndItsChangeLog) {
    GameManager::Instance();
    auto& dm = DataManager::Instance();
    UserData user;
    user.id = "u-1";
    user.chips = 1000;
    user.exp = 40;
    DataStoreAgent::Instance()->UpdateUserData(user);

    EXPECT_EQ(dm.GetUserChip(), 1000);
    dm.ModifyUserChip(250, "spin");
    EXPECT_EQ(dm.GetUserChip(), 1250);
    // Read before the experience calls below, so the single entry belongs to the chip change.
    const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->size(), 1u);  // the credit is in the change log the lobby uploads

    EXPECT_EQ(dm.GetUserExp(), 40);
    dm.IncUserExp(5);
    EXPECT_EQ(dm.GetUserExp(), 45);
    dm.SetUserExp(100);
    EXPECT_EQ(dm.GetUserExp(), 100);

    // A value that was never stored reads as -1 here, whereas GetUserConfigInt below gives 0.
    EXPECT_EQ(dm.GetGameDataLong("present_user_free_cnt"), -1);
    // 2^40 needs more than 32 bits; cut to 32 it would come back as 0.
    dm.SetGameDataLong("present_user_free_cnt", int64_t{1} << 40);
    EXPECT_EQ(dm.GetGameDataLong("present_user_free_cnt"), int64_t{1} << 40);
    EXPECT_EQ(dm.GetUserConfigInt("wheel_cnt"), 0);
    dm.SetUserConfigInt("wheel_cnt", 3);
    EXPECT_EQ(dm.GetUserConfigInt("wheel_cnt"), 3);
}

TEST(GameManagerLevelRows, MalformedConfigurationsGiveNoRows) {
    // One bad row voids the whole table: in [[1,2],3] the valid first row is dropped as well. Text
    // inside a row, a slot that is no array and a document that is no object also give an empty
    // table.
    for (const char* text : {"", "[]", R"({"slot":5})", R"({"slot":[[1,2],3]})", R"({"slot":[[1,"2"]]})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(GameManager::ParseSlotLevelRows(text).empty());
    }
    // Rows of different lengths pass unchanged. Evening them out is left to DeriveLevelTable.
    EXPECT_EQ(GameManager::ParseSlotLevelRows(R"({"ver":"1","slot":[[1,2],[3]]})"),
              (LevelTable{{1, 2}, {3}}));
}

}  // namespace
