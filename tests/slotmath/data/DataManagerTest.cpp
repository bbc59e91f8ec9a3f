/*
 * Checks DataManager as a front for replaceable function slots: each operation calls the slot
 * bound to it, and without one it answers a fixed neutral value or does nothing. The tests cover
 * unbound slots, forwarding to lambdas over local state, and the mode flags.
 */
#include <gtest/gtest.h>

#include "slotmath/data/DataManager.h"

namespace {

using namespace Zeph::Data;

TEST(DataManager, UnboundSlotsAnswerNeutralValues) {
    DataManager dm;
    // Starts with content to show that a failed read also empties the caller's buffer.
    std::vector<uint8_t> data{1, 2};
    EXPECT_FALSE(dm.ReadDataFile("s1", data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(dm.IsInShield());
    EXPECT_FALSE(dm.IsShieldSpin(100));
    // The neutral value depends on the operation: -1 for chips, experience and stored longs, 0 for
    // configuration integers, and no value for scene parameters.
    EXPECT_EQ(dm.GetUserChip(), -1);
    EXPECT_EQ(dm.GetUserExp(), -1);
    EXPECT_EQ(dm.GetGameDataLong("k"), -1);
    EXPECT_EQ(dm.GetUserConfigInt("k"), 0);
    EXPECT_EQ(dm.GetInterSceneParamInt("k"), std::nullopt);
    bool called = false;
    dm.GetAsyncParamIntData("k", [&](std::optional<int32_t>) { called = true; });
    // Without a slot the callback is dropped, not called with an empty value, so a caller cannot
    // count on a reply.
    EXPECT_FALSE(called);
    // The writers do nothing and do not crash.
    dm.ModifyUserChip(5, "x");
    dm.SetUserExp(1);
    dm.IncUserExp(1);
    dm.OutputLog("x");
    dm.SetGameDataLong("k", 1);
    dm.SetUserConfigInt("k", 1);
    dm.ClearInterSceneParamInt("k");
    EXPECT_FALSE(dm.GetLevelData(0));
    EXPECT_EQ(dm.GetMaxLevel(), 0);
    EXPECT_EQ(dm.GetLevelExp(1), 0);
}

TEST(DataManager, OperationsForwardToTheirSlots) {
    DataManager dm;
    int64_t chips = 100;
    std::map<std::string, int64_t> longs;
    dm.getUserChip = [&] { return chips; };
    dm.modifyUserChip = [&](int64_t d, const std::string&) { chips += d; };
    // Looks with count first because operator[] would insert a 0 for an unknown key.
    dm.getGameDataLong = [&](const std::string& k) { return longs.count(k) ? longs[k] : -1; };
    dm.setGameDataLong = [&](const std::string& k, int64_t v) { longs[k] = v; };
    dm.getAsyncParamIntData = [](const std::string&, std::function<void(std::optional<int32_t>)> reply) {
        reply(std::nullopt);
    };
    dm.ModifyUserChip(-30, "bet");
    EXPECT_EQ(dm.GetUserChip(), 70);
    dm.SetGameDataLong("present_user_free_cnt", 4);
    EXPECT_EQ(dm.GetGameDataLong("present_user_free_cnt"), 4);
    int replies = 0;
    // An empty reply adds 1 and a reply with a value adds 10, so a total of 1 proves exactly one
    // call, with no value.
    dm.GetAsyncParamIntData("k", [&](std::optional<int32_t> v) { replies += v ? 10 : 1; });
    EXPECT_EQ(replies, 1);
}

TEST(DataManager, ModeFlagsDefaultOff) {
    DataManager dm;
    EXPECT_FALSE(dm.DebugMode());
    EXPECT_FALSE(dm.WebConfigMode());
    EXPECT_FALSE(dm.GetCheckDataLogic());
    dm.DebugMode(true);
    dm.SetCheckDataLogic(true);
    EXPECT_TRUE(dm.DebugMode());
    EXPECT_TRUE(dm.GetCheckDataLogic());
}

}  // namespace
