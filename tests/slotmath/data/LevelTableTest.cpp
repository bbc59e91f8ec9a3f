/*
 * Checks how the level table is derived, kept and searched, and whether the shipped one fits the
 * machines. Source rows of eight columns pass through DeriveLevelTable, which appends three, and
 * DataManager fetches them through its initLevelConfig hook on the first lookup. Later lookups use
 * the kept table until levelTableRevision reports another number. The fixture plays the part of
 * the configuration source and counts the fetches, so the tests can tell a kept table from one
 * read again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "slotmath/config/FileIOHelper.h"
#include "slotmath/config/SLotDataFile.h"
#include "slotmath/data/DataManager.h"

namespace {

using namespace Zeph::Data;

LevelTable Rows(std::initializer_list<LevelRow> rows) {
    return LevelTable(rows);
}

// Column 8 copies column 1. Columns 9 and 10 carry the last non-zero value of columns 3 and 4
// downwards: bets 0, 50, 0 become 0, 50, 50, and autos 5, 0, 0 become 5, 5, 5.
TEST(LevelTable, DerivedColumnsCarryTheLastAnnouncedBetAndAuto) {
    const auto table = DataManager::DeriveLevelTable(Rows(
        {{1, 100, 500, 0, 5, 0, 10, 10}, {2, 300, 600, 50, 0, 0, 50, 10}, {3, 700, 700, 0, 0, 0, 50, 10}}));
    ASSERT_EQ(table.size(), 3u);
    for (const auto& row : table)
        EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(table[0][8], 100);
    EXPECT_EQ(table[2][8], 700);
    EXPECT_EQ((std::vector<int64_t>{table[0][9], table[1][9], table[2][9]}),
              (std::vector<int64_t>{0, 50, 50}));
    EXPECT_EQ((std::vector<int64_t>{table[0][10], table[1][10], table[2][10]}),
              (std::vector<int64_t>{5, 5, 5}));
    EXPECT_TRUE(DataManager::DeriveLevelTable({}).empty());
    // A short row is widened to the first row's columns rather than read past its end.
    const auto ragged = DataManager::DeriveLevelTable(Rows({{1, 100, 0, 7, 0}, {2, 200}}));
    EXPECT_EQ(ragged[1], (LevelRow{2, 200, 0, 0, 0, 200, 7, 0}));
}

// The hook looks at source when it is called, so a test can change the rows after SetUp. An empty
// source stands for a missing configuration and makes the hook return false.
struct LevelFixture : ::testing::Test {
    DataManager dm;
    int fills = 0;
    LevelTable source = Rows(
        {{1, 100, 500, 0, 0, 0, 10, 10}, {2, 300, 600, 0, 0, 0, 20, 10}, {3, 700, 700, 0, 0, 0, 50, 25}});
    void SetUp() override {
        dm.initLevelConfig = [this](LevelTable& list) {
            ++fills;
            if (source.empty()) return false;
            list = DataManager::DeriveLevelTable(source);
            return true;
        };
    }
};

TEST_F(LevelFixture, RowByExperience) {
    // The row found is the first whose threshold lies above the experience, so reaching a
    // threshold moves to the next row: 99 gives level 1 and 100 gives level 2. At 700 and beyond
    // the last row stays, and negative experience gives the first.
    const std::pair<int64_t, int64_t> cases[] = {{0, 1},   {99, 1},        {100, 2}, {699, 3},
                                                 {700, 3}, {1'000'000, 3}, {-5, 1}};
    for (const auto& [exp, level] : cases) {
        SCOPED_TRACE(exp);
        const auto row = dm.GetLevelData(exp);
        ASSERT_TRUE(row);
        EXPECT_EQ((*row)[0], level);
    }
    EXPECT_EQ(fills, 1);  // filled once, then kept
}

// GetLevelDataByL counts rows from 0, GetLevelExp counts levels from 1. Outside the table the
// former gives no row and the latter 0.
TEST_F(LevelFixture, RowByIndexAndThresholds) {
    EXPECT_EQ(dm.GetLevelDataByL(0)->at(1), 100);
    EXPECT_EQ(dm.GetLevelDataByL(2)->at(0), 3);
    EXPECT_FALSE(dm.GetLevelDataByL(3));
    EXPECT_FALSE(dm.GetLevelDataByL(-1));
    EXPECT_EQ(dm.GetLevelExp(1), 100);
    EXPECT_EQ(dm.GetLevelExp(3), 700);
    EXPECT_EQ(dm.GetLevelExp(0), 0);
    EXPECT_EQ(dm.GetLevelExp(4), 0);
    EXPECT_EQ(dm.GetMaxLevel(), 3);
}

TEST_F(LevelFixture, MissingConfigurationIsAskedForAgain) {
    source.clear();
    EXPECT_FALSE(dm.GetLevelData(0));
    EXPECT_FALSE(dm.GetLevelDataByL(0));
    // A failed fetch is not remembered: both lookups asked again, and the next one succeeds once
    // rows exist.
    EXPECT_EQ(fills, 2);
    source = Rows({{1, 100, 0, 0, 0, 0, 1, 10}});
    EXPECT_TRUE(dm.GetLevelData(0));
}

// A table stored after the first one was read (the server's, after the built-in one) is what
// the next reader gets: the bet limits then never depend on which came first.
TEST_F(LevelFixture, NewerStoredTableIsReadAgain) {
    uint64_t revision = 1;
    dm.levelTableRevision = [&revision] { return revision; };
    EXPECT_EQ(dm.GetLevelData(0)->at(6), 10);
    EXPECT_EQ(dm.GetLevelData(0)->at(6), 10);
    EXPECT_EQ(fills, 1);
    // Changing the source alone has no effect; the new revision number triggers the second fetch.
    // The new table replaces the old one, so the highest level falls from 3 to 1.
    source = Rows({{1, 100, 500, 0, 0, 0, 1000, 10}});
    ++revision;
    EXPECT_EQ(dm.GetLevelData(0)->at(6), 1000);
    EXPECT_EQ(dm.GetMaxLevel(), 1);
    EXPECT_EQ(fills, 2);
}

// The shipped level table: at least 100 levels with rising thresholds, and every bet and auto-spin
// limit it names is one the machines offer.
TEST(LevelTable, ShippedTableIsConsistentWithTheMachines) {
    const auto bytes = FileIOHelper::ReadBytes(std::string(MARZELLE_DATA_DIR) + "/resources/Data/level");
    ASSERT_TRUE(bytes);
    const auto doc = nlohmann::ordered_json::parse(bytes->begin(), bytes->end());
    ASSERT_TRUE(doc.contains("ver"));
    LevelTable source;
    for (const auto& row : doc.at("slot"))
        source.push_back(row.get<LevelRow>());
    ASSERT_GE(source.size(), 100u);
    const auto machineBytes = FileIOHelper::ReadBytes(std::string(MARZELLE_DATA_DIR) + "/machines/s1.json");
    ASSERT_TRUE(machineBytes);
    const auto machine = ReadConfigJson(*machineBytes);
    ASSERT_TRUE(machine);
    for (size_t i = 0; i < source.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = source[i];
        ASSERT_EQ(row.size(), 8u);
        EXPECT_EQ(row[0], static_cast<int64_t>(i + 1));
        if (i > 0) {
            EXPECT_GT(row[1], source[i - 1][1]);
        }
        EXPECT_GT(row[2], 0);
        // The lists are asked for up to the level's limit. Their last entry equals the limit just
        // when the machine offers that very value; otherwise they would end lower.
        const auto bets = machine->getBetUnits(row[6]);
        EXPECT_EQ(bets.back(), row[6]);
        const auto autos = machine->getAutos(row[7]);
        ASSERT_FALSE(autos.empty());
        EXPECT_EQ(autos.back(), row[7]);
        if (row[3] != 0) {
            EXPECT_EQ(row[3], row[6]);  // a newly announced bet is the new highest
        }
        if (row[4] != 0) {
            EXPECT_EQ(row[4], row[7]);
        }
    }
}

}  // namespace
