// The change log on its own: owners, the one-step switch into the merged line, records of the
// previous version, and a process cut at each step of a merge and of a confirmation.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <charconv>

#include "StoreFixture.h"
#include "core/store/ChangeLog.h"
#include "core/store/StoreKeys.h"

namespace {

std::int64_t DeltaOf(const std::string& line) {
    std::int64_t v = 0;
    std::from_chars(line.data(), line.data() + line.find(';'), v);
    return v;
}

ChangeLog::LineBuilder Builder(std::string id) {
    return [id](const ChangeLog::Sums& sums, const std::optional<std::string>& extra) {
        return std::to_string(sums.chips) + ";" + id + ";0;" + std::to_string(sums.exp) +
               (extra ? ";" + *extra : "");
    };
}

class ChangeLogTest : public CoreTest::StoreFixture {
  protected:
    void TearDown() override {
        ChangeLog::stepHook = nullptr;
        StoreFixture::TearDown();
    }
    std::string storedPlayer = "7";
    ChangeLog Fresh() {
        return ChangeLog([this] { return storedPlayer; });
    }
};

TEST_F(ChangeLogTest, APlayersChangesNeverGoOutInAnotherPlayersLine) {
    ChangeLog log = Fresh();
    log.AppendChange("A", 4000, 0);
    log.AppendExtraConf("A", R"({"a":1})");
    bool stored = false;
    // A's upload failed: A's line stays stored.
    ASSERT_EQ(log.Merge("A", Builder("1"), &stored), R"(4000;1;0;0;{"a":1})");
    EXPECT_TRUE(stored);
    log.AppendChange("A", 5, 0);

    // B logs in on the same device: nothing of A's is B's.
    EXPECT_FALSE(log.NeedsUpload("B"));
    EXPECT_EQ(log.PendingSums("B", false).chips, 0);
    EXPECT_FALSE(log.StoredLine("B"));
    log.AppendChange("B", -30, 12);
    EXPECT_EQ(log.Merge("B", Builder("2"), &stored), "-30;2;0;12");
    log.Settle("B", "-30;2;0;12");

    // A comes back: A's stored line goes first, then A's later change.
    ChangeLog again = Fresh();
    EXPECT_TRUE(again.NeedsUpload("A"));
    EXPECT_EQ(again.StoredLine("A"), R"(4000;1;0;0;{"a":1})");
    EXPECT_EQ(again.Merge("A", Builder("3"), &stored), R"(4000;1;0;0;{"a":1})");
    again.Settle("A", R"(4000;1;0;0;{"a":1})");
    EXPECT_EQ(again.Merge("A", Builder("4"), &stored), "5;4;0;0");
    again.Settle("A", "5;4;0;0");
    EXPECT_FALSE(again.NeedsUpload("A"));
    EXPECT_FALSE(again.NeedsUpload("B"));
}

TEST_F(ChangeLogTest, RecordsOfThePreviousVersionAreTheStoredPlayers) {
    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, "500;0");
    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_CHIP_EXP, "0;35");
    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_EXTRA_CONF, R"({"x":2})");
    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_MERGED, "-5;2026122610203047;100;3");
    ChangeLog log = Fresh();
    EXPECT_EQ(log.StoredLine("7"), "-5;2026122610203047;100;3");
    EXPECT_FALSE(log.NeedsUpload("8"));
    const ChangeLog::Sums sums = log.PendingSums("7", false);
    EXPECT_EQ(sums.chips, 500);
    EXPECT_EQ(sums.exp, 35);
    EXPECT_EQ(log.PendingExtraConf("7"), R"({"x":2})");
    // The old line held none of the old records: they follow in the next line.
    bool stored = false;
    log.Settle("7", "-5;2026122610203047;100;3");
    EXPECT_EQ(log.Merge("7", Builder("9"), &stored), R"(500;9;0;35;{"x":2})");
    log.Settle("7", R"(500;9;0;35;{"x":2})");
    EXPECT_FALSE(log.NeedsUpload("7"));
    EXPECT_FALSE(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP));
}

// Extra-configuration records lie in the change log beside the change records; those an earlier
// run left in log "extra_conf" still count, the latest by number wherever it lies.
TEST_F(ChangeLogTest, TheLatestExtraConfigurationWinsInEitherLog) {
    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_EXTRA_CONF, R"({"old":1})");  // no number: oldest
    ChangeLog log = Fresh();
    log.AppendChange("7", 0, 5);
    log.AppendExtraConf("7", R"({"a":"x;y"})");
    EXPECT_EQ(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_EXTRA_CONF)->size(), 1u);
    EXPECT_EQ(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP)->size(), 2u);
    EXPECT_EQ(log.PendingExtraConf("7"), R"({"a":"x;y"})");
    // The JSON text may hold ";": the record is still no change record.
    EXPECT_EQ(log.PendingSums("7", true).exp, 5);
    EXPECT_EQ(log.PendingSums("7", true).chips, 0);

    LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_EXTRA_CONF, "@7;99;{\"b\":2}");
    EXPECT_EQ(log.PendingExtraConf("7"), R"({"b":2})");
    EXPECT_FALSE(log.PendingExtraConf("8"));

    bool stored = false;
    const auto line = log.Merge("7", Builder("1"), &stored);
    EXPECT_EQ(line, R"(0;1;0;5;{"b":2})");
    EXPECT_TRUE(stored);
    EXPECT_FALSE(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_EXTRA_CONF));
    EXPECT_FALSE(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP));
    EXPECT_FALSE(log.PendingExtraConf("7"));
    // After a restart, numbering goes on after the highest number of any log.
    ChangeLog again = Fresh();
    again.AppendExtraConf("7", "{}");
    EXPECT_EQ(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_CHIP_EXP)->back(), "@7;100;{}");
}

// The process dies at one step; after the restart every delta reaches the server exactly once
// (a line sent again under its id is applied once).
TEST_F(ChangeLogTest, ACutAtAnyStepCountsEveryChangeExactlyOnce) {
    const struct {
        const char* step;
        bool inSettle;  // the server had confirmed the line when the cut came
    } cases[] = {
        {"merged line stored", false}, {"change log compacted", false}, {"logs compacted", false},
        {"settle compacted", true},    {"line settled", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        LocalStorageHelper::ClearAll();
        {
            ChangeLog log = Fresh();
            log.AppendChange("A", 500, 0);
            log.AppendChange("A", 600, 0);
            log.AppendChange("B", 77, 0);  // another player's, untouched throughout
            log.AppendExtraConf("A", R"({"k":1})");
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string step = c.step;
            ChangeLog::stepHook = [step](std::string_view at) {
                if (at == step) ::_exit(0);
            };
            ChangeLog log = Fresh();
            bool stored = false;
            const auto line = log.Merge("A", Builder("100"), &stored);
            if (line) log.Settle("A", *line);
            ::_exit(3);  // the step was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "step not reached";

        ChangeLog log = Fresh();
        std::int64_t applied = c.inSettle ? 1100 : 0;
        bool stored = false;
        for (int round = 0; round < 3 && log.NeedsUpload("A"); ++round) {
            const auto line = log.Merge("A", Builder(std::to_string(200 + round)), &stored);
            ASSERT_TRUE(line);
            // The line confirmed before the cut comes back under its own id: applied once.
            if (!(c.inSettle && line->find(";100;") != std::string::npos)) applied += DeltaOf(*line);
            log.Settle("A", *line);
        }
        EXPECT_EQ(applied, 1100);
        EXPECT_FALSE(log.NeedsUpload("A"));
        EXPECT_EQ(log.PendingSums("B", false).chips, 77);
    }
}

}  // namespace
