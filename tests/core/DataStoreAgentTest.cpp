/*
 * Checks what the data agent keeps only in memory, what it puts through the local store to disk,
 * and what it returns when a stored record does not load. The agent is reached through Instance(),
 * while LocalStorageHelper and the files in the data directory serve to look at stored state, or
 * spoil it, without going through the agent. The last two tests concern a delayed action instead:
 * it must follow scaled game time and end with the object that runs it. Time passes only as the
 * tests step frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/lobby/SmallRecords.h"
#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using TestSupport::LogCapture;

class DataAgent : public TestSupport::EngineTest {};

UserData SampleUser() {
    UserData u;
    u.id = "u-7";
    u.shortId = "77";
    u.chips = 1500;
    u.exp = 12;
    u.nick = "Bo";
    u.lastClaimFreeTime = DateTime(2026, 12, 20, 2, 6, 34, DateTimeKind::Utc);
    return u;
}

TEST_F(DataAgent, IsMadeOnceThroughTheRegistryAndAgainAfterItsDestruction) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(DataStoreAgent::Instance(), agent);
    EXPECT_TRUE(GameSingleton::IsCreatedInstance("DataStoreAgent"));
    EXPECT_EQ(agent->gameObject(), GameSingleton::Container());
    EXPECT_TRUE(agent->IsFirstLoadInLaunch);
    EXPECT_FALSE(agent->LoginStreakDay);
    EXPECT_TRUE(agent->daily7Bonus.empty());

    // Uid marks the old object. An empty value after the removal proves that a new agent was
    // built; comparing pointers would not, since a new object may get the old address.
    agent->Uid = "kept only in memory";
    GameSingleton::RemoveInstance("DataStoreAgent");
    Step();
    DataStoreAgent* fresh = DataStoreAgent::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Uid, "");
}

TEST_F(DataAgent, PlayerRecordRoundTripsThroughConfUsr) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    EXPECT_FALSE(agent->GetLocalUserData());
    UserData u = SampleUser();
    // "z" stands before "a" on purpose: the exact text comparison below fails if the keys are
    // sorted on the way to the store.
    u.extraConf = Json::parse(R"({"z":1,"a":"x"})");
    agent->UpdateUserData(u);
    const auto stored = LocalStorageHelper::GetConf(StoreKeys::USER);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, R"({"id":"u-7","shortId":"77","chips":1500,"exp":12,"nick":"Bo",)"
                       R"("lastClaimFreeTime":"2026-12-20T02:06:34.0000000Z","extraConf":{"z":1,"a":"x"}})");
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "conf_usr"));
    EXPECT_EQ(agent->GetLocalUserData(), u);
}

TEST_F(DataAgent, StoredRecordsThatDoNotLoadGiveNoneAndStayOnDisk) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    struct Case {
        const char* stored;
        const char* errorLog;
    };
    // The rows are a missing date, text in a number field, a JSON array, text that is no JSON, and
    // a bare JSON string. A null errorLog means that no message is checked, not that none may
    // appear.
    for (const Case& c :
         {Case{R"({"id":"a","chips":1,"exp":2})", "parse lastClaimFreeTime time failed "},
          Case{R"({"id":"a","chips":"abc","exp":2,"lastClaimFreeTime":"2026-01-01"})", "parse int64 err "},
          Case{"[1,2]", nullptr}, Case{"not json", nullptr}, Case{"\"text\"", nullptr}}) {
        ASSERT_TRUE(LocalStorageHelper::UpdateConf(StoreKeys::USER, c.stored));
        // Made anew for each row, so a message logged for one record cannot satisfy the check of
        // the next.
        LogCapture log;
        EXPECT_FALSE(agent->GetLocalUserData()) << c.stored;
        if (c.errorLog) {
            EXPECT_TRUE(log.Contains(Channel::Error, c.errorLog)) << c.stored;
        }
        EXPECT_TRUE(LocalStorageHelper::GetConf(StoreKeys::USER)) << "nothing is repaired or deleted";
    }
    // A truncated Base64 file: the store drops it and the record reads as none.
    std::ofstream(dataDir() / "conf_usr") << "eyJpZCI6";
    // The stream above is a temporary, closed at the end of its statement, so the file is
    // completely written before this read.
    EXPECT_FALSE(agent->GetLocalUserData());
}

TEST_F(DataAgent, GenericConfAccessForOtherRecords) {
    SocialConnectConf conf;
    conf.reward = 250;
    ASSERT_TRUE(DataStoreAgent::UpdateConfRecord("social", conf));
    const auto loaded = DataStoreAgent::GetConfRecord<SocialConnectConf>("social");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->reward, 250);
    EXPECT_FALSE(DataStoreAgent::GetConfRecord<SocialConnectConf>("missing"));
    // Well-formed JSON with text where a number belongs gives none, just as an absent key does, so
    // a caller cannot tell the two apart by the result.
    LocalStorageHelper::UpdateConf("social", R"({"reward":"many"})");
    EXPECT_FALSE(DataStoreAgent::GetConfRecord<SocialConnectConf>("social"));
}

TEST_F(DataAgent, InterSceneParameters) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    EXPECT_EQ(agent->GetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FLAG), std::nullopt);
    agent->ClearInterSceneParamInt(StoreKeys::KEY_NEW_USER_FLAG);  // nothing to clear
    agent->SetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT, 5);
    // The second value replaces the first: 6 is read back, neither 5 nor a sum.
    agent->SetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT, 6);
    EXPECT_EQ(agent->GetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT), 6);
    agent->ClearInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT);
    EXPECT_EQ(agent->GetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT), std::nullopt);
}

TEST_F(DataAgent, StoreFollowsTheEnginesPersistentDirectory) {
    ASSERT_TRUE(LocalStorageHelper::UpdateConf(StoreKeys::LOBBY, "{}"));
    std::ifstream in(dataDir() / "conf_lb");
    std::string content((std::istreambuf_iterator<char>(in)), {});
    // The file holds the Base64 form of "{}" and a newline. The stream buffer iterators skip no
    // white space, so the newline is part of the comparison.
    EXPECT_EQ(content, "e30=\n");
}

class DelayHost : public Engine::Component {};

class DelayedAction : public TestSupport::EngineTest {};

TEST_F(DelayedAction, RunsAfterScaledGameTime) {
    auto* host = Engine::GameObject::Create("host")->AddComponent<DelayHost>();
    int runs = 0;
    // At half speed the 2 s delay takes 4 s of stepped time.
    ASSERT_TRUE(Engine::Time::SetTimeScale(0.5f));
    host->StartCoroutine(Utilities::DelayAction(2, [&runs] { ++runs; }));
    Step(39, 0.1);  // 3.9 s real, 1.95 s game time
    EXPECT_EQ(runs, 0);
    // This makes 41 steps, 2.05 s of game time. Stopping at 40 would land on the 2 s limit itself,
    // where rounding could decide the result.
    Step(2, 0.1);
    EXPECT_EQ(runs, 1);
    Step(50, 0.1);
    EXPECT_EQ(runs, 1) << "once only";
}

TEST_F(DelayedAction, PausedClockAndDestroyedOwnerNeverRunIt) {
    auto* object = Engine::GameObject::Create("host");
    auto* host = object->AddComponent<DelayHost>();
    int runs = 0;
    ASSERT_TRUE(Engine::Time::SetTimeScale(0));
    host->StartCoroutine(Utilities::DelayAction(1, [&runs] { ++runs; }));
    Step(30, 0.1);
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(Engine::Time::SetTimeScale(1));
    // Only 0.5 s of the 1 s delay passes here, so the action is still pending when its object is
    // destroyed.
    Step(5, 0.1);
    Engine::Destroy(object);
    // Another 2 s at full speed goes well past the 0.5 s that was left, so a count of 0 shows that
    // the routine ended with its object and was not merely late.
    Step(20, 0.1);
    EXPECT_EQ(runs, 0);
}

}  // namespace
