// The online-bonus table on its own: no agent, no engine, no store.
#include <gtest/gtest.h>

#include "core/store/OnlineBonusTable.h"

namespace {

TEST(OnlineBonusTable, BuiltInFiguresUntilATableLoadsThenTheTablesRows) {
    OnlineBonusTable table;
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_EQ(table.VipBonus(0), 20000);
    EXPECT_FLOAT_EQ(table.CoinsSpeed(0), 0.5f);  // 2 s per coin
    EXPECT_EQ(table.VipStage(0, 1), 0);          // no stages yet

    table.Load(JsonText::Parse(R"({"stg":[10,50],"cfg":{
        "0":{"vipLevel":0,"maxHour":"1","maxBonus":"3600"},
        "1":{"vipLevel":"x","maxHour":1,"maxBonus":1}}})"));
    EXPECT_EQ(table.Rows().size(), 1u);  // the unreadable row is skipped
    EXPECT_EQ(table.VipBonus(0), 3600);
    EXPECT_FLOAT_EQ(table.CoinsSpeed(0), 1.0f);
    EXPECT_EQ(table.VipStage(0, 1900), 1);  // 52 % of the cap
    EXPECT_EQ(table.VipStage(0, 360), 0);   // 10 % is not past the first stage

    // A second table replaces the first; two instances share nothing.
    OnlineBonusTable other;
    other.Load(JsonText::Parse(R"({"cfg":{"0":{"vipLevel":0,"maxHour":2,"maxBonus":10}}})"));
    EXPECT_EQ(other.VipBonus(0), 10);
    EXPECT_EQ(table.VipBonus(0), 3600);
    table.Load(JsonText::Parse("{}"));
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_EQ(table.VipBonus(0), 20000);
}

}  // namespace
