// The data agent's fixed and configured tables (no network).
#include <gtest/gtest.h>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "support/EngineTest.h"

namespace {

// Points the local store at the engine test's own data directory. The base SetUp runs first
// because dataDir() belongs to it, and TearDown undoes the steps in reverse order.
class AgentTablesTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalStorageHelper::SetRootDirectory(dataDir().string());
    }
    void TearDown() override {
        LocalStorageHelper::SetRootDirectory("");
        EngineTest::TearDown();
    }
    DataStoreAgent& Agent() { return *DataStoreAgent::Instance(); }
};

TEST_F(AgentTablesTest, OnlineBonusStagesRowsAndGuards) {
    // Numbers in the table may come as JSON strings, as with the stage "10" and the bonus "7200".
    DataStoreAgent& agent = Agent();
    agent.LoadOnlineBonusConfig(JsonText::Parse(R"({"ver":3,"stg":["10",50,90],"cfg":{
        "0":{"vipLevel":0,"maxHour":"2","maxBonus":"7200"},
        "1":{"vipLevel":1,"maxHour":0,"maxBonus":100},
        "2":{"vipLevel":2,"maxHour":1,"maxBonus":0}}})"));
    // Stages [10, 50, 90] against ratio = coins * 100 / 7200.
    const struct {
        std::int64_t coins;
        std::int32_t stage;
    } stages[] = {{6840, 2}, {4320, 1}, {3600, 0}, {360, 0}};
    // 6840 coins are 95 percent and pass all three stages, giving index 2; 4320 are 60 percent,
    // giving 1. 3600 are exactly 50 percent and give 0, so a stage must be exceeded, not just
    // reached. Below the first stage, 360 coins at 5 percent also give 0.
    for (const auto& s : stages)
        EXPECT_EQ(agent.GetOnlineBonusVipStg(0, s.coins), s.stage) << s.coins;
    // A level without a row has no cap: any coins pass every stage, none pass nothing.
    EXPECT_EQ(agent.GetOnlineBonusVipStg(4, 1), 2);
    EXPECT_EQ(agent.GetOnlineBonusVipStg(4, 0), 0);

    // The speed is in coins per second: 7200 / (2 * 3600) = 1.
    EXPECT_FLOAT_EQ(agent.GetOnlineCoinsSpeed(0), 1.0f);  // 7200 coins in 2 h
    // Zero hours or coins, and levels outside the table, give no idle coins instead of a
    // division by zero.
    EXPECT_EQ(agent.GetOnlineCoinsSpeed(1), 1.0f);  // the built-in list stands in (fewer than 5 rows)
    EXPECT_EQ(agent.GetOnlineBonusDeltaTime(-1), 0.0f);
    EXPECT_EQ(agent.GetOnlineBonusDeltaTime(6), 0.0f);
    EXPECT_EQ(agent.GetOnlineCoinsSpeed(42), 0.0f);
    // Level 0 takes its cap from the loaded row. Level 5 has no row and gets a built-in amount,
    // while 6 and -1 are outside the levels and give 0.
    EXPECT_EQ(agent.GetVipOnlineBonus(0), 7200);
    EXPECT_EQ(agent.GetVipOnlineBonus(5), 600000);
    EXPECT_EQ(agent.GetVipOnlineBonus(6), 0);
    EXPECT_EQ(agent.GetVipOnlineBonus(-1), 0);

    // A new table replaces stages and rows.
    agent.LoadOnlineBonusConfig(
        JsonText::Parse(R"({"stg":[5],"cfg":{"3":{"vipLevel":3,"maxHour":1,"maxBonus":10}}})"));
    // Only the new row is left, so the old ones were not merged in.
    EXPECT_EQ(agent.GetDictOnlineBonusCfg().size(), 1u);
    // With a single stage the index can't rise above 0: 1 and 2 coins of 10 are 10 and 20 percent,
    // both past the stage of 5.
    EXPECT_EQ(agent.GetOnlineBonusVipStg(3, 1), 0);
    EXPECT_EQ(agent.GetOnlineBonusVipStg(3, 2), 0);
    // Row 0 went with the old table, so the built-in amount shows instead of 7200.
    EXPECT_EQ(agent.GetVipOnlineBonus(0), 20000);
}

TEST_F(AgentTablesTest, FixedTables) {
    // The number after the s is padded to three digits, and the flag picks the ending.
    EXPECT_EQ(DataStoreAgent::getMainSpriteName("s3", false), "003_x");
    EXPECT_EQ(DataStoreAgent::getMainSpriteName("s3", true), "003_d");
    EXPECT_EQ(DataStoreAgent::getMainSpriteName("s11", true), "011_d");
    EXPECT_FALSE(DataStoreAgent::getMainSpriteName("s12", false));
    EXPECT_FALSE(DataStoreAgent::getMainSpriteName("slot", false));
    // A missing id gives an empty name, while an unknown id gives none; callers have to tell the
    // two apart.
    EXPECT_EQ(DataStoreAgent::getMainSpriteName(std::nullopt, false), "");
    EXPECT_EQ(DataStoreAgent::GetLevelName("s2"), "LuckyVegas");
    EXPECT_EQ(DataStoreAgent::GetLevelName("s10"), "IceFire");
    // The level names stop one machine earlier than the sprite names, which still include s11.
    EXPECT_FALSE(DataStoreAgent::GetLevelName("s11"));
    EXPECT_EQ(DataStoreAgent::getLevelByGameId("s7"), 7);
    EXPECT_EQ(DataStoreAgent::getLevelByGameId("slot"), -1);
    EXPECT_EQ(DataStoreAgent::GetVipLevelImgae(3), "vip3a");
    // A level without an image of its own falls back to that of level 0.
    EXPECT_EQ(DataStoreAgent::GetVipLevelImgae(9), "vip0a");
    const auto defaults = DataStoreAgent::GetDefaultLobbyItemData();
    ASSERT_EQ(defaults.size(), 6u);
    EXPECT_EQ(defaults[3].gameId, "s4");
    EXPECT_EQ(defaults[3].minBet, 400);
    // The last two entries are not machines, so code that walks this list must look at the type
    // before it uses an entry.
    EXPECT_EQ(defaults[4].type, LobbyItemType::Social);
    EXPECT_EQ(defaults[5].type, LobbyItemType::Collect);
}

TEST_F(AgentTablesTest, LevelTableRowsFromTheStoredConf) {
    EXPECT_TRUE(Agent().GetSlotLevelData().empty());
    LocalStorageHelper::UpdateConf(StoreKeys::LEVEL_CFG, R"({"ver":2,"slot":[[1,0,100],[2,"500",200]]})");
    const auto rows = Agent().GetSlotLevelData();
    ASSERT_EQ(rows.size(), 2u);
    // The text "500" in the stored row is read as a number.
    EXPECT_EQ(rows[1], (std::vector<std::int64_t>{2, 500, 200}));
    // One row is too short and the other holds text that is not a number; neither gives an entry.
    LocalStorageHelper::UpdateConf(StoreKeys::LEVEL_CFG, R"({"slot":[[1],["x"]]})");
    EXPECT_TRUE(Agent().GetSlotLevelData().empty());
}

}  // namespace
