// The socket test screen in its developer scene against the local game server (in process): its
// buttons pressed through the pointer path verify, enter a machine, open the chat and spin; the
// request buttons stay shut until a reply opened them.
#include <gtest/gtest.h>

#include <filesystem>

#include "devserver/TestServer.h"
#include "devtools/DevScenesFixture.h"
#include "devtools/DevSettings.h"
#include "devtools/SocketTest.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/FramesUntil.h"
#include "support/LogCapture.h"

namespace {

using DevScenesBase = DevScenesTesting::Fixture;

// Drives the socket test screen against a game server that each test starts in its own process, on
// files in a temporary folder. SetUp starts the server and points the SDK at its socket port. A
// test logs in over HTTP for a user id and session key, puts them in the developer settings, then
// presses buttons and runs frames until the status text shows the reply. The order counts: connect
// first, then verify, and only then the other requests.
class DevScenesAgainstServer : public DevScenesBase {
  protected:
    void SetUp() override {
        DevScenesBase::SetUp();
        server_ = DevserverTest::StartServer(dir_.File("players.db"), dir_.File("static"));
        ASSERT_NE(server_, nullptr);
        Zeph::Net::StarmoorCasinoSDK::SetServer("127.0.0.1", server_->socketPort());
    }
    void TearDown() override {
        // The scene is dropped while the server it talks to is still up. The null check covers a
        // SetUp that failed to start one.
        Engine::Reset();
        if (server_) server_->Stop();
        DevScenesBase::TearDown();
    }
    // Declared before the server so that it is destroyed after it: the folder outlives the server
    // that uses its files.
    DevserverTest::TempDir dir_;
    std::unique_ptr<Devserver::Server> server_;
};

TEST_F(DevScenesAgainstServer, SocketTestVerifiesThenEntersAMachineOpensTheChatAndSpins) {
    const auto me = DevserverTest::Login(server_->httpPort(), "dev-socket-test");
    ASSERT_TRUE(me);
    DevTools::SetDevSettings({.testUserId = me->uid, .testSessionKey = me->skey});
    Open("SocketTest");
    auto* screen =
        Engine::GameObject::Find("UI Root/DebugGui/SocketTest")->GetComponent<DevTools::SocketTest>();
    ASSERT_NE(screen, nullptr);
    // A press returns before its answer arrives, so each step runs frames until the status names
    // the reply it expects.
    const auto replied = [&](const std::string& text) {
        return TestSupport::FramesUntil([&] { return screen->Status().find(text) != std::string::npos; });
    };

    // The gate is shut: a request button draws and does nothing.
    ASSERT_TRUE(Press("Connect Server"));
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return screen->IsConnected(); }));
    ASSERT_TRUE(Press("Send SPIN Msg"));
    EXPECT_FALSE(screen->isVerifyOK());
    EXPECT_EQ(screen->Status().find("sent message 107"), std::string::npos);

    ASSERT_TRUE(Press("Send VERIFY_REQ Msg"));
    ASSERT_TRUE(replied("last reply 12 result 0")) << screen->Status();
    EXPECT_TRUE(screen->isVerifyOK());
    ASSERT_TRUE(Press("Send INIT_GAME_REQ Msg"));
    ASSERT_TRUE(replied("last reply 102 result 0")) << screen->Status();
    ASSERT_TRUE(Press("Send INIT_APP_REQ Msg"));
    ASSERT_TRUE(replied("last reply 18 result 0")) << screen->Status();
    // This request is refused even with the gate open, and the status says so without a wait for
    // any reply.
    ASSERT_TRUE(Press("Send JOIN_TABLE_REQ Msg"));
    EXPECT_NE(screen->Status().find("not sent"), std::string::npos);
    ASSERT_TRUE(Press("Send SPIN Msg"));
    ASSERT_TRUE(replied("last reply 108 result 0")) << screen->Status();
    EXPECT_NE(LabelText().find("verified"), std::string::npos);
}

TEST_F(DevScenesAgainstServer, SocketTestWithoutAUserIdSendsNoVerifyAndAWrongKeyKeepsTheGateShut) {
    Open("SocketTest");
    auto* screen =
        Engine::GameObject::Find("UI Root/DebugGui/SocketTest")->GetComponent<DevTools::SocketTest>();
    ASSERT_TRUE(Press("Connect Server"));
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return screen->IsConnected(); }));
    ASSERT_TRUE(Press("Send VERIFY_REQ Msg"));
    EXPECT_TRUE(logs_.Contains("SendVerifyReq: userId == null"));

    const auto me = DevserverTest::Login(server_->httpPort(), "dev-socket-wrong");
    ASSERT_TRUE(me);
    // Set after the scene was opened and after a first press: the next press has to pick up the
    // new values.
    DevTools::SetDevSettings({.testUserId = me->uid, .testSessionKey = "not-the-key"});
    ASSERT_TRUE(Press("Send VERIFY_REQ Msg"));
    // Waiting for the reply matters: without it the gate would be found shut merely because no
    // answer had come yet. The result code is left open.
    ASSERT_TRUE(TestSupport::FramesUntil(
        [&] { return screen->Status().find("last reply 12") != std::string::npos; }));
    EXPECT_FALSE(screen->isVerifyOK());
    ASSERT_TRUE(Press("Send INIT_GAME_REQ Msg"));
    EXPECT_EQ(screen->Status().find("sent message 13"), std::string::npos);
}

}  // namespace
