// The data agent's cached player values and upload state on their own: no agent, no store, no
// server; the player record comes from a function the test holds.
#include <gtest/gtest.h>

#include <optional>

#include "core/store/PlayerValues.h"

namespace {

UserData Player(std::int64_t chips, std::int64_t exp) {
    UserData user;
    user.id = "u1";
    user.chips = chips;
    user.exp = exp;
    user.shieldTime = DateTime::FromUnixSeconds(1'000'000);
    user.extraConf = Json{{"a", 1}};
    return user;
}

TEST(PlayerValuesState, ReadsTheRecordOnceUntilClearedAndKeepsWhatWasWritten) {
    std::optional<UserData> record = Player(100, 7);
    int reads = 0;
    PlayerValues values([&] {
        ++reads;
        return record;
    });
    EXPECT_EQ(values.Chips(), 100);
    EXPECT_EQ(values.Exp(), 7);
    EXPECT_EQ(values.ShieldTime(), DateTime::FromUnixSeconds(1'000'000));
    ASSERT_NE(values.ExtraConf(), nullptr);
    EXPECT_EQ(values.ExtraConf()->at("a"), 1);
    const int afterFirst = reads;
    record = Player(5, 5);  // the record changes under the cache
    EXPECT_EQ(values.Chips(), 100);
    EXPECT_EQ(values.Exp(), 7);
    values.ExtraConf();
    values.ShieldTime();
    EXPECT_EQ(reads, afterFirst);
    values.WroteChips(250);
    values.WroteExp(9);
    values.WroteExtraConf(Json::array());  // not an object: read as none
    EXPECT_EQ(values.Chips(), 250);
    EXPECT_EQ(values.Exp(), 9);
    EXPECT_EQ(values.ExtraConf(), nullptr);
    values.Clear();
    EXPECT_EQ(values.Chips(), 5);
    EXPECT_EQ(values.Exp(), 5);
}

TEST(PlayerValuesState, WithoutARecordNothingIsCached) {
    std::optional<UserData> record;
    PlayerValues values([&] { return record; });
    EXPECT_EQ(values.Chips(), 0);
    EXPECT_EQ(values.Exp(), 0);
    EXPECT_FALSE(values.curChipCached);
    EXPECT_EQ(values.ExtraConf(), nullptr);
    EXPECT_FALSE(values.ShieldTime());
    record = Player(42, 3);
    EXPECT_EQ(values.Chips(), 42);      // the record written later is read
    EXPECT_FALSE(values.ShieldTime());  // read once, as none
    PlayerValues empty(nullptr);
    EXPECT_EQ(empty.Chips(), 0);
}

TEST(PlayerValuesState, OneUploadAtATimeAndALateAnswerKeepsTheNewerFlag) {
    PlayerValues values(nullptr);
    const auto first = values.BeginUpload();
    ASSERT_TRUE(first);
    EXPECT_TRUE(values.flushingLogToServer);
    EXPECT_FALSE(values.BeginUpload());  // busy
    values.LineSent(10.0f);
    values.ReleaseIfStale(10.0f + 3.0f + 12.0f, 3.0f, 12.0f);  // at the limit: the answer may come
    EXPECT_TRUE(values.flushingLogToServer);
    values.ReleaseIfStale(25.5f, 3.0f, 12.0f);
    EXPECT_FALSE(values.flushingLogToServer);
    const auto second = values.BeginUpload();
    ASSERT_TRUE(second);
    EXPECT_FALSE(values.IsLatest(*first));
    values.EndUpload(*first);  // the lost answer arrives after all
    EXPECT_TRUE(values.flushingLogToServer);
    values.EndUpload(*second);
    EXPECT_FALSE(values.flushingLogToServer);

    EXPECT_FALSE(values.TakeReloadWait());
    values.needReloadAfterFlushDone = true;
    EXPECT_TRUE(values.TakeReloadWait());
    EXPECT_FALSE(values.TakeReloadWait());
}

}  // namespace
