// The start-up links: each one left unwired is named, and an engine reset unwires them all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ClientLinks.h"
#include "core/store/DataStoreAgent.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

struct Session : IGameSession {
    void SendInitGameReq(const std::string&, const std::string&) override {}
    void Update() override { ++updates; }
    void Close() override {}
    int updates = 0;
};
struct Sound : ISoundReset {
    void ResetSound() override {}
};
struct Notifier : INotificationSender {
    void SendNotification(std::int32_t, std::int64_t, const std::string&) override {}
};

struct Dialogs : IDialogAnimation {
    void ShowWithPunch(Engine::GameObject*, Engine::Vector3, Engine::Vector3, Engine::Vector3,
                       const std::string&, bool) override {}
    void ScaleFade(Engine::GameObject*, Engine::Vector3, const std::string&) override {}
};

TEST(ClientLinksTest, NamesEveryMissingLinkUntilWired) {
    Engine::Reset();
    EXPECT_EQ(ClientLinks::Missing(),
              (std::vector<std::string>{"session", "sound", "notifications", "dialogs"}));
    // The null in the second place leaves that link unwired. The dialogs link has a call of its
    // own, so after both calls "sound" alone must remain in the list.
    ClientLinks::Wire({std::make_shared<Session>(), nullptr, std::make_shared<Notifier>()});
    ClientLinks::WireDialogAnimation(std::make_shared<Dialogs>());
    EXPECT_EQ(ClientLinks::Missing(), (std::vector<std::string>{"sound"}));
    // Dialogs are not wired again here, yet nothing may be missing afterwards: Wire() must leave
    // the link set by WireDialogAnimation() in place.
    ClientLinks::Wire({std::make_shared<Session>(), std::make_shared<Sound>(), std::make_shared<Notifier>()});
    EXPECT_TRUE(ClientLinks::Missing().empty());
    ASSERT_NE(ClientLinks::Session(), nullptr);

    Engine::Reset();
    EXPECT_EQ(ClientLinks::Session(), nullptr);
    EXPECT_EQ(ClientLinks::DialogAnimation(), nullptr);
    EXPECT_EQ(ClientLinks::Missing().size(), 4u);
}

// The socket session is ticked by the data agent every frame, in every run that wired it (not
// only the unattended one).
class ClientLinksAgentTest : public TestSupport::EngineTest {};

TEST_F(ClientLinksAgentTest, TheDataAgentTicksTheWiredSessionEachFrame) {
    // The test keeps its own shared pointer so that it can read the count after handing the
    // session over.
    auto session = std::make_shared<Session>();
    ClientLinks::Wire({session, std::make_shared<Sound>(), std::make_shared<Notifier>()});
    // The agent does the ticking, so it must exist before the first step. Exactly three updates
    // for three steps also means that neither wiring nor creating the agent may tick the session.
    ASSERT_NE(DataStoreAgent::Instance(), nullptr);
    Step(3);
    EXPECT_EQ(session->updates, 3);
}

}  // namespace
