/*
 * Reads authoring JSON into a ConfigData and checks the lenient and the strict side of the parser:
 * absent keys take defaults and numbers may be written as text, while a malformed number or list
 * refuses the whole file with its path. Mini-game blocks are joined with the list their trigger
 * names. The array tests skip the parser, fill a ConfigData by hand and check the padded tables
 * and level filters built from it. The last test covers the small file header on its own.
 */
#include <gtest/gtest.h>

#include "slotmath/config/ConfigData.h"
#include "slotmath/config/ConfigTestSupport.h"
#include "slotmath/config/SLotDataFile.h"

namespace {

using namespace Zeph::Data;
using SlotCfgTest::Bytes;
using SlotCfgTest::Parse;

// The level "5" and the reel count "4" are given as text and still become numbers. Several keys
// land in fields of another name, such as betsPerLine in _betsUnit and freeSpinReels in
// _alternateReels.
TEST(ConfigDataJson, ReadsEveryTopLevelKey) {
    const auto c = Parse(R"({"id":"s3","name":"Pirate","level":"5","scatterToBox":2,
        "betsPerLine":[[1,1],[5,3]],"auto":[[10]],"payLines":[[1,1,1,1,1]],"payTable":[[0,0,5]],
        "reels":[[[1,2],[3,"4"]]],"freeSpinReels":[[[12,1]]],"wins":{"big":70},"dontShuffle":false})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->_id, "s3");
    EXPECT_EQ(c->_name, "Pirate");
    EXPECT_EQ(c->_level, 5);
    EXPECT_EQ(c->_scatterToBox, 2);
    EXPECT_EQ(c->_betsUnit, (IntListList{{1, 1}, {5, 3}}));
    EXPECT_EQ(c->_auto, (IntListList{{10}}));
    EXPECT_EQ(c->_reels, (IntListListList{{{1, 2}, {3, 4}}}));
    EXPECT_EQ(c->_alternateReels, (IntListListList{{{12, 1}}}));
    // The order is jackpot, meta, huge, big. Only big was given, so the other three are the
    // defaults.
    EXPECT_EQ(c->_wins, (ConfigDataWins{0, 400, 150, 70}));
    EXPECT_FALSE(c->_dontShuffle);
    EXPECT_TRUE(c->_listMiniGame.empty());
}

// As text, only "true" in either case sets the flag, so "yes" gives false, while a missing flag
// gives true. Thresholds are taken one by one: naming huge and big leaves meta at 400.
TEST(ConfigDataJson, TextFormsOfFlagsAndThresholds) {
    struct Case {
        const char* json;
        bool dontShuffle;
        ConfigDataWins wins;
    };
    const Case cases[] = {
        {R"({"dontShuffle":"TRUE"})", true, {}},
        {R"({"dontShuffle":"yes"})", false, {}},
        {R"({"dontShuffle":true})", true, {}},
        {R"({})", true, {}},
        {R"({"wins":{"meta":500}})", true, {0, 500, 150, 80}},
        {R"({"wins":{"huge":"200","big":90}})", true, {0, 400, 200, 90}},
        {R"({"wins":7})", true, {}},  // not an object: the defaults stay
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.json);
        const auto c = Parse(tc.json);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->_dontShuffle, tc.dontShuffle);
        EXPECT_EQ(c->_wins, tc.wins);
    }
}

// A wrong type here is ignored and the file accepted, unlike a wrong number, which refuses the
// file.
TEST(ConfigDataJson, NonTextIdAndNameStayEmpty) {
    const auto c = Parse(R"({"id":7,"name":["x"]})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->_id, "");
    EXPECT_EQ(c->_name, "");
}

// The path leads from the top-level key through the indexes, counted from 0, to the value at
// fault. Fractions are refused, not rounded, and so is 4294967296, which is 2^32 and would become
// 0 if cut to 32 bits.
TEST(ConfigDataJson, MalformedFilesAreRefusedWithThePath) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"reels":[[[1,3.5]]]})", "reels[0][0][1]: 3.5 is not a 32-bit integer"},
        {R"({"payTable":[[1,"x"]]})", "payTable[0][1]: \"x\" is not a 32-bit integer"},
        {R"({"level":4294967296})", "level: 4294967296 is not a 32-bit integer"},
        {R"({"auto":[[true]]})", "auto[0][0]: true is not a 32-bit integer"},
        {R"({"payLines":[1,2]})", "payLines[0]: expected an array of numbers"},
        {R"({"betsPerLine":{"a":1}})", "betsPerLine: expected an array of arrays"},
        {R"({"reels":[[1,2]]})", "reels[0][0]: expected an array of numbers"},
        {R"({"bonus":{"count":"three","trigger":"wheel"}})",
         "bonus.count: \"three\" is not a 32-bit integer"},
        {R"({"bonus":{"count":3,"trigger":"w"},"miniGame":{"w":["a"]}})",
         "miniGame.w[0]: \"a\" is not a 32-bit integer"},
        {R"([1,2])", "the authoring file must be one JSON object"},
        {R"({"id":)", "not valid JSON text"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.json);
        std::string error;
        EXPECT_FALSE(Parse(tc.json, &error));
        EXPECT_EQ(error, tc.message);
    }
}

// The second file has a good id before its bad level, so a parser that wrote into the live
// configuration as it read would leave "s2" behind.
TEST(ConfigDataJson, FailedParseKeepsThePreviousConfiguration) {
    SLotDataFile file;
    ASSERT_TRUE(file.processData(Bytes(R"({"id":"s1"})")));
    const auto kept = file._configData;
    EXPECT_FALSE(file.processData(Bytes(R"({"id":"s2","level":1.5})")));
    EXPECT_EQ(file._configData, kept);
    EXPECT_FALSE(file.processData(Bytes("\xff\xfe")));  // not UTF-8 JSON
}

// The block's trigger names its list under miniGame. The pairs [1,5] and [2,10] are stored flat as
// 1, 5, 2, 10 with an item count of 2, from which the first numbers or the whole table can be read
// back.
TEST(ConfigDataJson, BonusBlockWithPairs) {
    const auto c = Parse(R"({"bonus":{"collect":20,"trigger":"wheel"},"miniGame":{"wheel":[[1,5],[2,10]]}})");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->_listMiniGame.size(), 1u);
    const auto& b = c->_listMiniGame[0];
    EXPECT_EQ(b._type, 2);
    EXPECT_EQ(b._typeName, "bonus");
    // "collect" gives count type 2, as "percent" does in the next test, while "count" gives 1.
    EXPECT_EQ(b._countType, 2);
    EXPECT_EQ(b._count, 20);
    EXPECT_EQ(b._typeItemCount, 2);
    EXPECT_EQ(b._listTypeData, (IntList{1, 5, 2, 10}));
    EXPECT_FALSE(b._mustOnActivePayLine);
    EXPECT_EQ(b._header, FileHeader{});
    EXPECT_EQ(b.getX1DataList(), (IntList{1, 2}));
    const auto pairs = b.getX2DataArray();
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->rows, 2);
    EXPECT_EQ(pairs->cells, (std::vector<int16_t>{1, 5, 2, 10}));
    // The result points into _listMiniGame, so it holds only while that list is unchanged. The
    // name must match in case.
    EXPECT_EQ(c->getMiniGame("wheel"), &c->_listMiniGame[0]);
    EXPECT_EQ(c->getMiniGame("Wheel"), nullptr);
}

// Scatter comes first although the file has prizePot before it, so the file's order does not
// decide. A block needs a count, a trigger and a list of that name: box names a list that does not
// exist, gift has no trigger and bonus has no count, so these three are left out without an error.
TEST(ConfigDataJson, BlocksKeepTheirOrderAndIncompleteOnesAreDropped) {
    const auto c = Parse(R"({
        "prizePot": {"percent": 2, "trigger": "pot"},
        "box": {"count": 1, "trigger": "nolist"},
        "gift": {"count": 1},
        "bonus": {"trigger": "w"},
        "scatter": {"count": "3", "trigger": "free", "mustOnActivePayLine": "FALSE"},
        "miniGame": {"pot": [100, 500], "free": [[3, 10], 4], "w": [1]}
    })");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->_listMiniGame.size(), 2u);
    const auto& scatter = c->_listMiniGame[0];
    EXPECT_EQ(scatter._type, 1);
    EXPECT_EQ(scatter._countType, 1);
    EXPECT_EQ(scatter._count, 3);
    EXPECT_FALSE(scatter._mustOnActivePayLine);
    EXPECT_EQ(scatter._typeItemCount, 2);  // set by the first element, a pair
    EXPECT_EQ(scatter._listTypeData, (IntList{3, 10, 4}));
    const auto& pot = c->_listMiniGame[1];
    EXPECT_EQ(pot._type, 5);
    EXPECT_EQ(pot._typeName, "prizepot");
    EXPECT_EQ(pot._countType, 2);
    EXPECT_EQ(pot._typeItemCount, 1);
    EXPECT_EQ(pot.getX1DataList(), (IntList{100, 500}));
    // Items of one number have no pair table, so the result is empty.
    EXPECT_FALSE(pot.getX2DataArray());
}

// The rule is the reverse of dontShuffle's: here 0 and "no" count as true, and false has to be
// written out. The values are pasted into the JSON as they stand, which is why "no" carries its
// own quotes.
TEST(ConfigDataJson, MustOnActivePayLineIsTrueForAnythingButFalse) {
    for (const char* value : {"true", "1", "\"no\"", "0"}) {
        SCOPED_TRACE(value);
        const auto c = Parse(std::string(R"({"bonus":{"count":3,"trigger":"w","mustOnActivePayLine":)") +
                             value + R"(},"miniGame":{"w":[1]}})");
        ASSERT_TRUE(c);
        ASSERT_EQ(c->_listMiniGame.size(), 1u);
        EXPECT_TRUE(c->_listMiniGame[0]._mustOnActivePayLine);
    }
}

// The second dimension is the longest strip plus one, 5 + 1 = 6, so even the longest reel ends in
// a zero item. The reel of three items is zero from index 3 to 5.
TEST(ConfigDataArrays, ReelsArePaddedWithAnEndItem) {
    ConfigData c;
    c._reels = {{{1, 2}, {3, 4}, {5, 6}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}};
    const auto reels = c.getReels();
    ASSERT_TRUE(reels);
    EXPECT_EQ(std::make_tuple(reels->d0, reels->d1, reels->d2), std::make_tuple(2, 6, 2));
    for (int item = 3; item <= 5; ++item)
        EXPECT_EQ(reels->at(0, item, 0), 0);
    EXPECT_EQ(reels->at(1, 5, 0), 0);
    EXPECT_EQ(reels->at(0, 2, 1), 6);
    // No free-spin reels were set, so the result is empty and not an array of size 0.
    EXPECT_FALSE(c.getFreeReels());

    // 524 is 2 * 256 + 12, so storing it in one byte would leave just 12.
    c._reels = {{{524, 1}}};  // codes keep their multiplier byte in 16 bits
    EXPECT_EQ(c.getReels()->at(0, 0, 0), 524);
}

// Short rows are filled with zeros up to the longest one, and the cells run row by row. Unlike the
// reels, there is no extra end column: the width is 3, not 4.
TEST(ConfigDataArrays, RowsArePaddedToTheLongest) {
    ConfigData c;
    c._payTables = {{1}, {2, 3, 4}};
    const auto table = c.getPayTables();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows, 2);
    EXPECT_EQ(table->cols, 3);
    EXPECT_EQ(table->cells, (std::vector<int32_t>{1, 0, 0, 2, 3, 4}));
    EXPECT_FALSE(c.getPayLines());
}

// A row qualifies when its limit is not above the level. Bets fall back to the first row when none
// does, autos do not: level 50 still gives a bet of 100, while level 5 gives no autos.
TEST(ConfigDataArrays, BetsAndAutosForALevel) {
    ConfigData c;
    c._betsUnit = {{100}, {200}};
    c._auto = {{10}, {25}};
    EXPECT_EQ(c.getBetUnits(50), (IntList{100}));  // the first bet when none qualifies
    EXPECT_EQ(c.getBetUnits(200), (IntList{100, 200}));
    EXPECT_EQ(c.getAutos(5), IntList{});
    EXPECT_EQ(c.getAutos(25), (IntList{10, 25}));
    EXPECT_EQ(ConfigData{}.getBetUnits(50), IntList{});
    // The second number is the limit and the first is what is returned. All rows are looked at: 6
    // is skipped for its limit of 3, yet 7 after it is still taken.
    EXPECT_EQ(ConfigData::get1DArray({{5, 1}, {6, 3}, {7, 2}}, 2), (IntList{5, 7}));
    EXPECT_FALSE(ConfigData::get1DArray({}, 2));
}

// A fifth flag byte is dropped and a short flag is filled up with zeros. The header length is both
// stored and handed back through the last argument.
TEST(FileHeader, InitDataCopiesFourFlagBytes) {
    FileHeader h;
    int16_t length = 0;
    h.InitData({1, 2, 3, 4, 5}, 77, 9, length);
    EXPECT_EQ(length, 14);
    EXPECT_EQ(h._flag, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(h._headerLen, 14);
    FileHeader shortFlag;
    shortFlag.InitData({7}, 0, 0, length);
    EXPECT_EQ(shortFlag._flag, (std::array<uint8_t, 4>{7, 0, 0, 0}));
}

}  // namespace
