/*
 * Checks Validate, which answers an empty string for a usable configuration and otherwise a
 * message naming the machine, the field and what is wrong with it. Its arguments are the rows and
 * columns of the matrix and whether free-spin reels are required. The table cases each spoil a
 * fresh copy of one parsed tiny machine and compare the whole message, so a change of wording
 * fails here as well.
 */
#include <functional>

#include <gtest/gtest.h>

#include "slotmath/config/ConfigData.h"
#include "slotmath/config/ConfigTestSupport.h"

namespace {

using namespace Zeph::Data;

// The second pay line is 0,1,2,1,0: its row 2 exists in a matrix of 3 rows, but with 2 rows only 0
// and 1 are left.
TEST(ConfigDataValidate, TheTinyMachineIsUsable) {
    const auto c = SlotCfgTest::Parse(SlotCfgTest::kTinyMachine);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Validate(3, 5, false), "");
    EXPECT_EQ(c->Validate(2, 5, false), "machine t1: payLines[1]: row 2 outside the 2-row matrix");
}

TEST(ConfigDataValidate, UnusableConfigurationsNameMachineAndField) {
    struct Case {
        const char* name;
        std::function<void(ConfigData&)> spoil;
        bool needFree;
        const char* message;
    };
    const Case cases[] = {
        {"all weights 0",
         [](ConfigData& c) {
             c._reels[2] = {{1, 0}, {2, 0}};
         },
         false, "machine t1: reels[2]: no symbol with a positive weight"},
        {"only padding",
         [](ConfigData& c) {
             // Code 0 is padding, so its weight of 5 does not make the reel usable.
             c._reels[0] = {{0, 5}};
         },
         false, "machine t1: reels[0]: no symbol with a positive weight"},
        {"negative weight", [](ConfigData& c) { c._reels[1][0][1] = -3; }, false,
         "machine t1: reels[1][0]: weight outside 0..32767"},
        {"weight beyond 16 bits", [](ConfigData& c) { c._reels[1][0][1] = 40000; }, false,
         "machine t1: reels[1][0]: weight outside 0..32767"},
        {"item without weight", [](ConfigData& c) { c._reels[3][1] = {2}; }, false,
         "machine t1: reels[3][1]: an item needs a symbol code and a weight"},
        {"strip too long",
         [](ConfigData& c) {
             c._reels[4] = {{1, 32767}, {2, 1}};  // GCF 1: 32768 entries
         },
         false, "machine t1: reels[4]: strip of 32768 entries, at most 32767"},
        {"four reels", [](ConfigData& c) { c._reels.pop_back(); }, false,
         "machine t1: reels: 4 reels, the matrix has 5 columns"},
        {"missing free reels", [](ConfigData&) {}, true,
         "machine t1: freeSpinReels: 0 reels, the matrix has 5 columns"},
        {"bad free reel",
         [](ConfigData& c) {
             // Starts from a copy of the five good base reels so that only reel 0 is at fault.
             // needFree is false here: free-spin reels are checked when present, even if they are
             // not required.
             c._alternateReels = c._reels, c._alternateReels[0] = {{3, 0}};
         },
         false, "machine t1: freeSpinReels[0]: no symbol with a positive weight"},
        {"row below the matrix", [](ConfigData& c) { c._payLines[0][3] = 3; }, false,
         "machine t1: payLines[0]: row 3 outside the 3-row matrix"},
        {"negative row", [](ConfigData& c) { c._payLines[1][0] = -1; }, false,
         "machine t1: payLines[1]: row -1 outside the 3-row matrix"},
        {"short line",
         [](ConfigData& c) {
             c._payLines[1] = {1, 1, 1};
         },
         false, "machine t1: payLines[1]: 3 rows for 5 reels"},
        {"no lines", [](ConfigData& c) { c._payLines.clear(); }, false, "machine t1: payLines: no pay line"},
        {"pay table without the jackpot row", [](ConfigData& c) { c._payTables.pop_back(); }, false,
         "machine t1: payTable: 8 x 5, at least 9 x 5 needed"},
        {"pay table too narrow",
         [](ConfigData& c) {
             // All 9 rows stay, so the width alone is too small.
             for (auto& row : c._payTables)
                 row.resize(4);
         },
         false, "machine t1: payTable: 9 x 4, at least 9 x 5 needed"},
    };
    const auto base = SlotCfgTest::Parse(SlotCfgTest::kTinyMachine);
    ASSERT_TRUE(base);
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case gets its own copy; otherwise one case's damage would reach the next.
        ConfigData c = *base;
        tc.spoil(c);
        EXPECT_EQ(c.Validate(3, 5, tc.needFree), tc.message);
    }
}

TEST(ConfigDataValidate, LongestStripAllowedAndWeightsReducedByTheirCommonFactor) {
    auto c = *SlotCfgTest::Parse(SlotCfgTest::kTinyMachine);
    // 32766 + 1 entries with no common factor is exactly the limit of 32767.
    c._reels[4] = {{1, 32766}, {2, 1}};
    EXPECT_EQ(c.Validate(3, 5, false), "");
    // The raw weights add up to 60000, which would be too long; the reel passes only because they
    // are divided first, to 3 + 2 + 1.
    c._reels[4] = {{1, 30000}, {2, 20000}, {9, 10000}};  // GCF 10000: a strip of 6
    EXPECT_EQ(c.Validate(3, 5, false), "");
}

}  // namespace
