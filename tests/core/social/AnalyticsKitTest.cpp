/*
 * Checks that the registry yields a single analytics kit with its session started, that error
 * lines of the engine log reach a kit's LogError, and that the base operations merely log a
 * complaint. The kits are components, so the tests add their own variants to a game object and
 * then write to the log or call the kit directly.
 */
#include <gtest/gtest.h>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameSingleton.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;

class AnalyticsKit : public TestSupport::EngineTest {};

// Sees what the kit's log hook passes on.
class RecordingKit : public ZephAnalyticsKitFlurry {
  public:
    // Overriding LogError puts the recorder at the end of the hook's path, so a test sees the id
    // and the final message together.
    void LogError(const std::string& id, const std::string& message) override {
        errors.push_back(id + "|" + message);
    }
    std::vector<std::string> errors;
};

// A kit that overrides nothing reaches the base behaviour.
class BareKit : public ZephAnalyticsKitBase {};

TEST_F(AnalyticsKit, OneKitThroughTheRegistryWithItsSessionStarted) {
    ZephAnalyticsKitBase* kit = ZephAnalyticsKitBase::Instace();
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(ZephAnalyticsKitBase::Instace(), kit);
    EXPECT_TRUE(GameSingleton::IsCreatedInstance("ZephAnalyticsKitFlurry"));
    auto* flurry = dynamic_cast<ZephAnalyticsKitFlurry*>(kit);
    ASSERT_NE(flurry, nullptr);
    EXPECT_TRUE(flurry->m_IsSessionStarted);
    // Starting a session that is already running must leave it running.
    flurry->StartSession();
    EXPECT_TRUE(flurry->m_IsSessionStarted);

    TestSupport::LogCapture log;
    kit->LogEvent("open_shop", ZephAnalyticsKitBase::Parameters{{"from", "lobby"}});
    // Unlisted events, null or empty parameters, a negative age and a gender outside the enum must
    // all pass without a log line.
    kit->LogEvent("not_listed", nullptr);
    kit->LogEvent("x", ZephAnalyticsKitBase::Parameters{});
    kit->BeginLogEvent("rateDlgPopup_onRate");
    kit->LogUserAge(-1);
    kit->LogUserGender(static_cast<UserGender>(7));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnalyticsKit, ErrorEntriesReachLogErrorOnceWithMessageAndStackJoined) {
    Engine::GameObject* holder = Engine::GameObject::Create("kit");
    auto* kit = holder->AddComponent<RecordingKit>();
    Engine::Log::Warning("just a warning");
    Engine::Log::Info("a plain line");
    Engine::Log::Error("boom");
    Engine::Log::Exception("thrown", "at frame 3");
    // Of the four lines only the one from Error arrives; warnings, plain lines and exceptions are
    // left out.
    ASSERT_EQ(kit->errors.size(), 1u);
    EXPECT_EQ(kit->errors[0], std::string(ZephAnalyticsKitFlurry::kUncaughtErrorId) + "|boom");
}

TEST_F(AnalyticsKit, DestroyedKitDropsItsLogHook) {
    Engine::GameObject* holder = Engine::GameObject::Create("kit");
    auto* first = holder->AddComponent<RecordingKit>();
    // The first kit is destroyed before the second is added. A hook left behind would still call
    // into the destroyed component when the next error is logged.
    Engine::DestroyImmediate(first);
    auto* second = holder->AddComponent<RecordingKit>();
    Engine::Log::Error("once");
    EXPECT_EQ(second->errors.size(), 1u);
}

TEST_F(AnalyticsKit, BaseOperationsOnlyComplain) {
    Engine::GameObject* holder = Engine::GameObject::Create("kit");
    ZephAnalyticsKitBase* kit = holder->AddComponent<BareKit>();
    TestSupport::LogCapture log;
    kit->LogEvent("e");
    kit->EndLogEvent("e", nullptr);
    kit->LogUserID("u");
    // One line for each of the three calls, with or without parameters.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains(Channel::Error, "do NOT invoke Base class method"));
}

}  // namespace
