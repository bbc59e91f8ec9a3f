// The login session as the receive thread sees it: a snapshot of the data agent's user id,
// session key and nickname, taken on the main thread when the session starts and after each
// login, while the main thread goes on writing the agent's fields.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/store/DataStoreAgent.h"
#include "net/ChatProtoHandler.h"
#include "net/SessionSource.h"
#include "net/SlotProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/protocol/chat.pb.h"
#include "net/protocol/connect.pb.h"
#include "net/support/TableBodies.h"
#include "net/support/TestPeer.h"
#include "support/EngineTest.h"

namespace {

using namespace Zeph::Net;
using namespace Zeph::Protocol;
using TestSupport::WaitUntil;

class IdentitySnapshotTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetIdentitySource(nullptr);  // the data agent's own fields
        clock_ = StarmoorCasinoSDK::SocketStartTime() + 100.0;
        SetClockSource([this] { return clock_.load(); });
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
    }
    void TearDown() override {
        StarmoorCasinoSDK::CloseSocket();
        SlotProtoHandler::ResetState();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        SetClockSource(nullptr);
        EngineTest::TearDown();
    }
    // What a login writes, on the main thread.
    static void LogIn(const std::string& uid, const std::string& key, const std::string& nick) {
        auto* agent = DataStoreAgent::Instance();
        agent->Uid = uid;
        agent->Skey = key;
        agent->nickName = nick;
    }
    bool Pump(const std::function<bool()>& condition) {
        return WaitUntil([&] {
            StarmoorCasinoSDK::Update();
            return condition();
        });
    }
    std::optional<connect::VerifyReq> NextVerify() {
        const auto f = peer_.NextFrameWithId(connect::MSGID_VERIFY_REQ);
        if (!f) return std::nullopt;
        connect::VerifyReq req;
        if (!req.ParseFromString(f->message.body())) return std::nullopt;
        return req;
    }

    std::atomic<double> clock_{0.0};
    TestSupport::TestPeer peer_;
};

TEST_F(IdentitySnapshotTest, ReceiveThreadSeesTheLoginOfTheLastFrame) {
    LogIn("A1", "key-a", "Ann");
    StarmoorCasinoSDK::SetServer("127.0.0.1", peer_.Port());
    StarmoorCasinoSDK::Init();
    EXPECT_EQ(StarmoorCasinoSDK::_uid(), "A1");
    ASSERT_TRUE(Pump([] { return StarmoorCasinoSDK::isConnected(); }));
    const auto first = NextVerify();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userid(), "A1");
    EXPECT_EQ(first->sessionkey(), "key-a");

    // Chat lines keep the receive thread reading the own user id while the main thread logs in
    // again and again (the thread sanitizer watches this part).
    std::atomic<bool> stop{false};
    std::thread talker([&] {
        const auto line = TestSupport::ChatLine("someone", "hi");
        while (!stop) {
            if (!peer_.SendFrame(chat::MSGID_PUBLIC_CHAT_NTF, &line)) break;
            ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        }
    });
    for (int i = 0; i < 200; ++i) {
        LogIn("A" + std::to_string(i), "key-" + std::to_string(i), "Nick" + std::to_string(i));
        StarmoorCasinoSDK::Update();
    }
    stop = true;
    talker.join();
    // Lines of the burst may still be on their way: a last marker line tells when all are read.
    const auto marker = TestSupport::ChatLine("marker", "end");
    ASSERT_TRUE(peer_.SendFrame(chat::MSGID_PUBLIC_CHAT_NTF, &marker));
    ASSERT_TRUE(WaitUntil([] {
        while (auto line = ChatProtoHandler::GetChatPublicNtfMsgList().TryPop())
            if (line->fromuserid() == "marker") return true;
        return false;
    }));

    // After the frame of a login, lines from the new user id are the player's own.
    LogIn("B2", "key-b", "Bob");
    StarmoorCasinoSDK::Update();
    EXPECT_EQ(StarmoorCasinoSDK::_uid(), "B2");
    EXPECT_EQ(StarmoorCasinoSDK::_myNickName(), "Bob");
    ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
    const auto own = TestSupport::ChatLine("B2", "mine");
    const auto other = TestSupport::ChatLine("A1", "theirs");
    ASSERT_TRUE(peer_.SendFrame(chat::MSGID_PUBLIC_CHAT_NTF, &own));
    ASSERT_TRUE(peer_.SendFrame(chat::MSGID_PUBLIC_CHAT_NTF, &other));
    ASSERT_TRUE(WaitUntil([] { return ChatProtoHandler::GetChatMessageCount() == 1; }));
    EXPECT_EQ(ChatProtoHandler::GetChatPublicNtfMsgList().TryPop()->fromuserid(), "A1");

    // The next connection verifies with the new session.
    StarmoorCasinoSDK::Reconnect();
    ASSERT_TRUE(peer_.WaitForAccepted(2));
    ASSERT_TRUE(Pump([] { return StarmoorCasinoSDK::isConnected(); }));
    std::optional<connect::VerifyReq> next;
    ASSERT_TRUE(Pump([&] {
        next = NextVerify();
        return next && next->userid() == "B2";
    }));
    EXPECT_EQ(next->sessionkey(), "key-b");
}

}  // namespace
