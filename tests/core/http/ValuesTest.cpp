// Chips, experience and the extra configuration of the data agent, with their change logs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "core/http/SessionFixture.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"

namespace {

// The records' contents, each checked to carry the player's uid (1001) and its place in the order
// of changes: "<chip>;<exp>" of "<chip>;<exp>;1001;<seq>", the JSON of "@1001;<seq>;<JSON>".
std::vector<std::string> LogRecords(const char* key) {
    std::vector<std::string> out;
    std::int64_t lastSeq = 0;
    const auto seqAfter = [&](const std::string& r, std::size_t at) {
        const std::int64_t seq = std::stoll(r.substr(at));
        EXPECT_GT(seq, lastSeq) << r;
        lastSeq = seq;
    };
    if (const auto records = LocalStorageHelper::readLog(key)) {
        for (const auto& r : *records) {
            const std::string record = r.value_or("<undecodable>");
            if (record.starts_with("@1001;")) {
                const auto end = record.find(';', 6);
                seqAfter(record, 6);
                out.push_back(record.substr(end + 1));
                continue;
            }
            const auto owner = record.find(";1001;");
            EXPECT_NE(owner, std::string::npos) << record;
            if (owner == std::string::npos) continue;
            seqAfter(record, owner + 6);
            out.push_back(record.substr(0, owner));
        }
    }
    return out;
}

// The extra-configuration records among the change log's records (their JSON texts).
std::vector<std::string> ExtraRecords() {
    std::vector<std::string> out;
    for (std::string& r : LogRecords(StoreKeys::LOG_KEY_CHIP_EXP)) {
        if (r.starts_with('{')) out.push_back(std::move(r));
    }
    return out;
}

class ValuesTest : public TestSupport::SessionFixture {
  protected:
    void SetUp() override {
        SessionFixture::SetUp();
        agent = DataStoreAgent::Instance();
        ASSERT_NE(agent, nullptr);
        UserData user;
        user.id = "1001";
        user.chips = 100;
        user.exp = 10;
        user.lastClaimFreeTime = DateTime(2026, 12, 25, 8, 0, 0, DateTimeKind::Utc);
        agent->UpdateUserData(user);
    }
    DataStoreAgent* agent = nullptr;
};

TEST_F(ValuesTest, ChipChangesAreSavedAndLogged) {
    agent->modifyUserChip(300, true);
    agent->modifyUserChip(-50, false);  // saved, not logged
    agent->SetUserChip(999, true);      // the machine screen's balance: never logged
    agent->modifyUserChip(1, true);
    EXPECT_EQ(agent->getUserChip(), 1000);
    EXPECT_EQ(agent->GetLocalUserData()->chips, 1000);
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP), (std::vector<std::string>{"300;0", "1;0"}));
    EXPECT_EQ(agent->UnsentChips(), 301);  // what the server is yet to be sent
}

// Chips, experience and the extra configuration reach the disk as change records; the record on
// file follows at the next forced flush (a line built, a pause, quit), while a change that leaves
// no record is written at once.
TEST_F(ValuesTest, LoggedChangesWaitInTheLogWhileOtherFieldsAreWrittenAtOnce) {
    const auto onFile = [] { return DataStoreAgent::GetConfRecord<UserData>(StoreKeys::USER).value(); };
    agent->modifyUserChip(300, true);
    agent->incUserExp(7);
    agent->SetUserChip(555, false);
    Frames(3);
    EXPECT_EQ(onFile().chips, 100);
    EXPECT_EQ(onFile().exp, 10);
    EXPECT_EQ(agent->GetLocalUserData()->chips, 555);
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP), (std::vector<std::string>{"300;0", "0;7"}));

    agent->SetUserExtraConf("k", 3);
    EXPECT_FALSE(onFile().extraConf);
    EXPECT_EQ(agent->GetLocalUserData()->extraConf, Json::parse(R"({"k":3})"));
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP),
              (std::vector<std::string>{"300;0", "0;7", R"({"k":3})"}));
    EXPECT_FALSE(LocalStorageHelper::readLog(StoreKeys::LOG_KEY_EXTRA_CONF));

    agent->SetUserLastClaimTime(DateTime(2026, 12, 26, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(onFile().extraConf, Json::parse(R"({"k":3})"));
    EXPECT_EQ(onFile().chips, 555);

    agent->incUserExp(1);
    agent->OnApplicationPause(true);
    EXPECT_EQ(onFile().exp, 18);
    agent->OnApplicationPause(false);
}

// The process dies between two spins or inside one (after its experience, before its statistics),
// with the player record written last before the first spin: the record read afresh from the file
// carries the latest logged extra configuration, and the log every experience change once.
TEST_F(ValuesTest, AfterACrashTheRecordAndTheLogHoldEveryChange) {
    const struct {
        int spins;     // whole spins before the death
        bool midSpin;  // one more begun
    } cases[] = {{1, false}, {3, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.spins) + (c.midSpin ? " and a half" : ""));
        LocalStorageHelper::purgeLog(StoreKeys::LOG_KEY_CHIP_EXP);
        UserData start = *agent->GetLocalUserData();
        start.extraConf.reset();
        agent->UpdateUserData(start);
        agent->ClearCurUserCachedData();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int spin = 1; spin <= c.spins + (c.midSpin ? 1 : 0); ++spin) {
                agent->SetUserChip(agent->getUserChip() + 2, false);
                agent->incUserExp(5);
                if (spin > c.spins) break;
                agent->SetUserExtraConf("spins", spin);
                Frames(1);
            }
            ::_exit(0);  // no flush, no destructor: as a kill
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // As the next run reads it: the record from its file.
        ASSERT_TRUE(
            LocalStorageHelper::UpdateConf(StoreKeys::USER, *LocalStorageHelper::GetConf(StoreKeys::USER)));
        agent->ClearCurUserCachedData();
        EXPECT_EQ(agent->GetUserExtraConf("spins"), c.spins);
        EXPECT_EQ(agent->GetLocalUserData()->extraConf,
                  Json::parse(R"({"spins":)" + std::to_string(c.spins) + "}"));
        const auto records = LogRecords(StoreKeys::LOG_KEY_CHIP_EXP);
        EXPECT_EQ(std::count(records.begin(), records.end(), "0;5"), c.spins + (c.midSpin ? 1 : 0));
        EXPECT_EQ(ExtraRecords().size(), static_cast<std::size_t>(c.spins));
        // Nothing but the record was written to it: it is as it was before the first spin.
        EXPECT_EQ(DataStoreAgent::GetConfRecord<UserData>(StoreKeys::USER)->exp, start.exp);
    }
}

// The login's record from the server lacks what the server has not been sent yet: the player's
// logged configuration stays; another player's record takes none of it.
TEST_F(ValuesTest, ALoginRecordKeepsItsPlayersUnsentConfiguration) {
    agent->SetUserExtraConf("spins", 4);
    UserData fromServer = *agent->GetLocalUserData();
    fromServer.extraConf = Json::parse(R"({"spins":1,"vip":2})");
    agent->UpdateUserData(fromServer);
    EXPECT_EQ(agent->GetLocalUserData()->extraConf, Json::parse(R"({"spins":4})"));
    EXPECT_EQ(DataStoreAgent::GetConfRecord<UserData>(StoreKeys::USER)->extraConf,
              Json::parse(R"({"spins":4})"));

    fromServer.id = "2002";
    agent->UpdateUserData(fromServer);
    EXPECT_EQ(agent->GetLocalUserData()->extraConf, Json::parse(R"({"spins":1,"vip":2})"));
}

TEST_F(ValuesTest, ClampedChangesLogWhatWasReallyApplied) {
    agent->modifyUserChip(-500, true);
    EXPECT_EQ(agent->getUserChip(), 0);
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Warning, "user has chip:100 delta: -500"));
    agent->incUserExp(-25);
    EXPECT_EQ(agent->getUserExp(), 0);
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Warning, "user has exp:10 delta: -25"));
    agent->incUserExp(120);
    // The server, applying these records, reaches the same balance as the client.
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP),
              (std::vector<std::string>{"-100;0", "0;-10", "0;120"}));
    EXPECT_EQ(agent->GetLocalUserData()->exp, 120);
}

TEST_F(ValuesTest, ReadsAreCachedUntilCleared) {
    EXPECT_EQ(agent->getUserChip(), 100);
    UserData changed = *agent->GetLocalUserData();
    changed.chips = 5;
    changed.exp = 6;
    agent->UpdateUserData(changed);  // as the login writes the record: the cache stays
    EXPECT_EQ(agent->getUserChip(), 100);
    agent->ClearCurUserCachedData();
    EXPECT_EQ(agent->getUserChip(), 5);
    EXPECT_EQ(agent->getUserExp(), 6);
}

TEST_F(ValuesTest, ExtraConfigurationValuesAndTheirLog) {
    agent->SetUserExtraConf("spins", 5);
    agent->SetUserExtraConfLong("big", 5000000000LL);
    agent->SetUserExtraConfString("name", "abc");
    EXPECT_EQ(agent->GetUserExtraConf("spins"), 5);
    EXPECT_EQ(agent->GetUserExtraConfLong("big"), 5000000000LL);
    EXPECT_EQ(agent->GetUserExtraConfString("name"), "abc");
    EXPECT_EQ(agent->GetUserExtraConfString("spins"), "5");
    EXPECT_FALSE(agent->GetUserExtraConf("missing"));
    EXPECT_FALSE(agent->GetUserExtraConfString("missing"));

    logs.Clear();
    EXPECT_FALSE(agent->GetUserExtraConf("name"));
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, "parse int err "));

    const auto records = ExtraRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.back(), R"({"spins":5,"big":5000000000,"name":"abc"})");
    EXPECT_EQ(agent->GetLocalUserData()->extraConf, Json::parse(records.back()));

    agent->UnsetUserExtraConf("spins");
    EXPECT_FALSE(agent->GetUserExtraConf("spins"));
    EXPECT_EQ(ExtraRecords().back(), R"({"big":5000000000,"name":"abc"})");
}

TEST_F(ValuesTest, PrefixRemovalLogsOnlyWhenAsked) {
    agent->SetUserExtraConf("p_a", 1);
    agent->SetUserExtraConf("p_b", 2);
    agent->SetUserExtraConf("keep", 3);
    const std::size_t before = ExtraRecords().size();
    agent->UnSetUserExtraConfWithPrefix("p_", false);
    EXPECT_EQ(agent->GetLocalUserData()->extraConf, Json::parse(R"({"keep":3})"));
    EXPECT_FALSE(agent->GetUserExtraConf("p_a"));
    EXPECT_EQ(ExtraRecords().size(), before);
    // Read again from the file (as after a restart), the keys stay gone.
    ASSERT_TRUE(
        LocalStorageHelper::UpdateConf(StoreKeys::USER, *LocalStorageHelper::GetConf(StoreKeys::USER)));
    EXPECT_EQ(agent->GetLocalUserData()->extraConf, Json::parse(R"({"keep":3})"));
    agent->UnSetUserExtraConfWithPrefix("ke", true);
    EXPECT_EQ(ExtraRecords().back(), "{}");
}

TEST_F(ValuesTest, PlayedSlotsListEachMachineOnce) {
    agent->SetPlayedSlots("s1");
    agent->SetPlayedSlots("s3");
    agent->SetPlayedSlots("s3");
    agent->SetPlayedSlots("s1");
    EXPECT_EQ(agent->GetUserExtraConfString("played_slot"), "s1,s3");
}

TEST_F(ValuesTest, ValuesWithoutStoredRecordChangeNothing) {
    LocalStorageHelper::PurgeConf(StoreKeys::USER);
    agent->ClearCurUserCachedData();
    agent->modifyUserChip(10, true);
    agent->SetUserExtraConf("a", 1);
    EXPECT_FALSE(agent->GetLocalUserData());
    EXPECT_TRUE(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP).empty());
    EXPECT_EQ(agent->getUserChip(), 0);
}

TEST_F(ValuesTest, PendingWork) {
    EXPECT_FALSE(agent->needFlushLocalLogToServer());
    const struct {
        const char* key;
        const char* record;
        bool pending;
    } cases[] = {
        {StoreKeys::LOG_KEY_CHIP_EXP, "7", false},         {StoreKeys::LOG_KEY_MERGED, "1;2", false},
        {StoreKeys::LOG_KEY_EXTRA_CONF, "", false},        {StoreKeys::LOG_KEY_CHIP_EXP, "5;0", true},
        {StoreKeys::LOG_KEY_MERGED, "1;2;3", true},        {StoreKeys::LOG_KEY_EXTRA_CONF, "{}", true},
        {StoreKeys::LOG_KEY_CHIP_EXP, "@1001;4;{}", true}, {StoreKeys::LOG_KEY_CHIP_EXP, "@1002;4;{}", false},
    };
    for (const auto& c : cases) {
        for (const char* key :
             {StoreKeys::LOG_KEY_CHIP_EXP, StoreKeys::LOG_KEY_MERGED, StoreKeys::LOG_KEY_EXTRA_CONF}) {
            LocalStorageHelper::purgeLog(key);
        }
        ASSERT_TRUE(LocalStorageHelper::appendLog(c.key, c.record));
        EXPECT_EQ(agent->needFlushLocalLogToServer(), c.pending) << c.key << " " << c.record;
    }
}

}  // namespace
