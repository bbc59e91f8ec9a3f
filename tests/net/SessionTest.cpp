// The session facade against a loopback peer: authentication first on every connection, the
// connect-group replies, the 6-second check on a hand-driven clock, and the dispatcher.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/ProtoHandler.h"
#include "net/SlotProtoHandler.h"
#include "net/SpinExchange.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/support/SessionFixture.h"
#include "net/support/SessionStart.h"
#include "support/LogCapture.h"
#include "support/RefusingPort.h"

namespace {

using namespace std::chrono_literals;
using namespace Zeph::Net;
using namespace Zeph::Protocol;
using TestSupport::LogCapture;
using Channel = Engine::Log::Channel;

class SessionTest : public TestSupport::SessionFixture {
  protected:
    // The server's answer to a verify request.
    void AnswerVerifyWith(int result) {
        peer_.SetResponder([result](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
            TestSupport::AnswerVerify(p, f, result);
        });
    }
    void ConnectSession() {
        StartSession();
        ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::isConnected(); }));
    }
};

TEST_F(SessionTest, VerifiesFirstThenWritesWhatWasQueued) {
    LogCapture log;
    StartSession();
    StarmoorCasinoSDK::SendInitGameReq("slot", "s3");
    EXPECT_TRUE(StarmoorCasinoSDK::_isSendInitGameReq);  // set when queued, before any reply

    ASSERT_TRUE(PumpUntil([&] { return peer_.PendingFrames() >= 2; }));
    const auto verify = peer_.NextFrame();
    ASSERT_TRUE(verify && verify->decoded);
    ASSERT_EQ(verify->msgId, 11u);
    connect::VerifyReq req;
    ASSERT_TRUE(req.ParseFromString(verify->message.body()));
    EXPECT_EQ(req.userid(), "1234");
    EXPECT_EQ(req.sessionkey(), "secret-key-77");

    const auto init = peer_.NextFrame();
    ASSERT_TRUE(init);
    ASSERT_EQ(init->msgId, 13u);
    connect::InitGameReq game;
    ASSERT_TRUE(game.ParseFromString(init->message.body()));
    EXPECT_EQ(game.type(), "slot_1234");
    EXPECT_EQ(game.name(), "s3");

    EXPECT_TRUE(log.Contains("SendVerifyReq: userId: 1234"));
    EXPECT_TRUE(log.Contains("SendInitGameReq: game type: slot name: s3"));
    EXPECT_FALSE(log.Contains("secret-key-77"));
}

TEST_F(SessionTest, AcceptedVerifyOpensTheChatApp) {
    AnswerVerifyWith(0);
    ConnectSession();
    std::optional<TestSupport::PeerFrame> app;
    ASSERT_TRUE(PumpUntil([&] {
        while (auto f = peer_.NextFrame(1ms))
            if (f->msgId == connect::MSGID_INIT_APP_REQ) app = f;
        return app.has_value();
    }));
    connect::InitAppReq req;
    ASSERT_TRUE(req.ParseFromString(app->message.body()));
    EXPECT_EQ(req.type(), "chat");
    EXPECT_EQ(req.name(), "ct01");
    EXPECT_TRUE(StarmoorCasinoSDK::_isVerifyOK);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SessionTest, RefusedVerifyIsLoggedAndRaisedAsAnError) {
    LogCapture log;
    AnswerVerifyWith(101);
    ConnectSession();
    ASSERT_TRUE(PumpUntil([&] { return !Errors().empty(); }));
    EXPECT_EQ(Errors(), (std::vector<std::int32_t>{106}));
    EXPECT_TRUE(log.Contains(Channel::Error, "VerifyReqAck: _isVerifyOK: False result: 101"));
    EXPECT_FALSE(StarmoorCasinoSDK::_isVerifyOK);
    // Nothing follows a refused verify.
    for (int i = 0; i < 5; ++i)
        StarmoorCasinoSDK::Update();
    EXPECT_FALSE(peer_.NextFrameWithId(connect::MSGID_INIT_APP_REQ, 100ms));
}

TEST_F(SessionTest, NoUserIdMeansNoVerifyRequest) {
    LogCapture log;
    {
        std::lock_guard lock(identityMutex_);
        identity_.uid.reset();
    }
    ConnectSession();
    StarmoorCasinoSDK::SendVerifyReq();
    for (int i = 0; i < 5; ++i)
        StarmoorCasinoSDK::Update();
    EXPECT_TRUE(log.Contains(Channel::Warning, "SendVerifyReq: userId == null"));
    EXPECT_FALSE(peer_.NextFrameWithId(connect::MSGID_VERIFY_REQ, 100ms));
}

TEST_F(SessionTest, OneHeartbeatPerSixSecondsWhileConnected) {
    ConnectSession();
    ASSERT_TRUE(peer_.NextFrameWithId(connect::MSGID_VERIFY_REQ));
    // The first check ran at the first frame (connected or not yet); from here on, frames at 30
    // per second for 19 s.
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::Client()->QueuedCount() == 0; }));
    while (peer_.NextFrame(50ms)) {
    }
    int heartbeats = 0;
    for (int frame = 0; frame < 19 * 30; ++frame) {
        Advance(1.0 / 30.0);
        StarmoorCasinoSDK::Update();
    }
    while (auto f = peer_.NextFrame(200ms)) {
        if (f->msgId != connect::MSGID_HEARTBEAT_NTF) continue;
        EXPECT_FALSE(f->message.has_body());
        ++heartbeats;
    }
    EXPECT_EQ(heartbeats, 3);  // at 6, 12 and 18 s
}

TEST_F(SessionTest, CheckWithoutConnectionLogsAndStartsOneAttempt) {
    LogCapture log;
    const std::uint16_t closedPort = TestSupport::RefusingPort();
    StarmoorCasinoSDK::SetServer("127.0.0.1", closedPort);
    StarmoorCasinoSDK::Init();
    ASSERT_TRUE(PumpUntil([] { return !StarmoorCasinoSDK::isConnecting(); }));
    log.Clear();
    Advance(6.0);
    StarmoorCasinoSDK::Update();
    EXPECT_TRUE(log.Contains(Channel::Info, "StarmoorCasinoSDK::Update, isSocketConnect call Reconnect()"));
    StarmoorCasinoSDK::Update();  // within the 6 s: no second check
    const auto lines = log.Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const auto& l) { return l.text.find("call Reconnect()") != std::string::npos; }),
        1);
}

TEST_F(SessionTest, ConnectGroupRepliesSetTheFlags) {
    StartSession();
    auto deliver = [](std::uint32_t id, const google::protobuf::MessageLite& body) {
        Message m;
        m.mutable_head()->set_version(1);
        m.mutable_head()->set_sequence(1);
        m.mutable_head()->set_timestamp(0);
        m.set_body(body.SerializeAsString());
        ProtoHandler::Dispatch(id, &m);
    };
    connect::InitGameAck game;
    game.set_result(0);
    StarmoorCasinoSDK::_isSendInitGameReq = false;
    deliver(14, game);
    EXPECT_TRUE(StarmoorCasinoSDK::_isSendInitGameReq);
    game.set_result(5);
    deliver(14, game);
    EXPECT_FALSE(StarmoorCasinoSDK::_isSendInitGameReq);

    connect::InitAppAck app;
    app.set_result(0);
    deliver(18, app);
    EXPECT_TRUE(StarmoorCasinoSDK::_isInitChat);
    app.set_result(3);
    deliver(18, app);
    EXPECT_FALSE(StarmoorCasinoSDK::_isInitChat);
}

TEST_F(SessionTest, RequestsBeforeTheSessionAreRefusedAndASpinFailsAtOnce) {
    LogCapture log;
    StarmoorCasinoSDK::SendProtoReq(13, nullptr);
    EXPECT_TRUE(log.Contains(Channel::Error, "can't send Proto REQ, call InitSocket First!"));

    SpinExchange spin;
    spin.Start(clock_, {.lines = 25, .perLine = 100});
    EXPECT_EQ(spin.Poll(clock_), SpinExchange::Status::Failed);

    // With a session that has no connection the spin fails at once too, and nothing is queued
    // to leave after the reconnect.
    const std::uint16_t closedPort = TestSupport::RefusingPort();
    StarmoorCasinoSDK::SetServer("127.0.0.1", closedPort);
    StarmoorCasinoSDK::Init();
    ASSERT_TRUE(PumpUntil([] { return !StarmoorCasinoSDK::isConnecting(); }));
    SpinExchange offline;
    offline.Start(clock_, {.lines = 25, .perLine = 100});
    EXPECT_EQ(offline.Poll(clock_), SpinExchange::Status::Failed);
    EXPECT_EQ(StarmoorCasinoSDK::Client()->QueuedCount(), 0u);
    EXPECT_TRUE(log.Contains(Channel::Warning, "SendSpinReq: not connected"));
}

TEST_F(SessionTest, ExactlyOneLiveConnectionAfterThePeerRestarts) {
    auto server = std::make_unique<TestSupport::TestPeer>();
    const auto port = server->Port();
    StarmoorCasinoSDK::SetServer("127.0.0.1", port);
    StarmoorCasinoSDK::Init();
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::isConnected(); }));
    server.reset();
    ASSERT_TRUE(PumpUntil([] { return !StarmoorCasinoSDK::isConnected(); }));
    server = std::make_unique<TestSupport::TestPeer>(port);
    // The 6-second checks and the screen's own reconnects (while not connected) race each other.
    ASSERT_TRUE(PumpUntil([&] {
        Advance(6.0);
        if (!StarmoorCasinoSDK::isConnected()) StarmoorCasinoSDK::Reconnect();
        return StarmoorCasinoSDK::isConnected();
    }));
    for (int i = 0; i < 10; ++i) {
        Advance(0.5);
        StarmoorCasinoSDK::Update();
    }
    // Every connection the checks and reconnects opened has reached the server; one stays open.
    ASSERT_TRUE(server->SettleAccepts());
    EXPECT_TRUE(server->WaitForLive(1)) << server->LiveConnections() << " open";
    // The new connection verified before anything else.
    const auto first = server->NextFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->msgId, 11u);
}

// Frames the client cannot take stay on the socket: no error reaches the screens, and the
// session goes on (on the same connection, or on a new one from the next check).
TEST_F(SessionTest, FrameFaultsStayLocal) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool dropsTheConnection;
    };
    const Case cases[] = {
        {"length above 65536", {0, 1, 0, 1, 0, 0, 0, 108}, true},
        {"negative length", {0xff, 0xff, 0xff, 0xfe, 0, 0, 0, 102}, true},
        {"body not a Message", {0, 0, 0, 2, 0, 0, 0, 108, 0xff, 0xff}, false},
        {"empty frame", {0, 0, 0, 0, 0, 0, 0, 108}, false},
        {"unknown id", TestSupport::MakeFrame(4242, nullptr), false},
    };
    StartSession();
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::isConnected(); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ASSERT_TRUE(peer_.WaitForLive(1));
        const int accepted = peer_.Accepted();
        while (peer_.NextFrame(1ms)) {
        }
        ASSERT_TRUE(peer_.SendRaw(c.bytes));
        if (c.dropsTheConnection) {
            ASSERT_TRUE(PumpUntil([] { return !StarmoorCasinoSDK::isConnected(); }));
            // Reopened by the next check, and verified first.
            Advance(StarmoorCasinoSDK::HEART_BEAT_SECOND);
            ASSERT_TRUE(PumpUntil(
                [&] { return peer_.Accepted() == accepted + 1 && StarmoorCasinoSDK::isConnected(); }));
            // An earlier connection's verify may still be queued on a loaded machine: skip it.
            auto verify = peer_.NextFrameWithId(connect::MSGID_VERIFY_REQ);
            while (verify && verify->connection != accepted)
                verify = peer_.NextFrameWithId(connect::MSGID_VERIFY_REQ);
            ASSERT_TRUE(verify);
            EXPECT_EQ(verify->connection, accepted);
        } else {
            // A frame behind it is read and handled on the same connection.
            StarmoorCasinoSDK::_isVerifyOK = false;
            connect::VerifyAck ack;
            ack.set_result(0);
            ASSERT_TRUE(peer_.SendFrame(connect::MSGID_VERIFY_ACK, &ack));
            ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::_isVerifyOK.load(); }));
            EXPECT_TRUE(StarmoorCasinoSDK::isConnected());
            EXPECT_EQ(peer_.Accepted(), accepted);
        }
        EXPECT_TRUE(Errors().empty());
        for (const auto& line : log.Lines()) {
            if (line.text.find("SocketError code: ") == std::string::npos) continue;
            EXPECT_EQ(line.text.rfind("SocketError code: 0 ", 0), 0u) << line.text;
        }
    }
}

// A machine screen that goes with the client's shutdown leaves its table after the session has
// closed: nothing is sent, and nothing is reported as a fault. With the session open the quit
// goes out as ever.
TEST_F(SessionTest, LeavingTheTableAfterTheSessionClosedSendsNothing) {
    ConnectSession();
    SlotProtoHandler::SlotQuitTableReq();
    bool quit = false;
    ASSERT_TRUE(PumpUntil([&] {
        while (auto f = peer_.NextFrame(1ms))
            quit = quit || f->msgId == slot::MSGID_QUIT_TABLE_REQ;
        return quit;
    })) << "the quit of an open session";

    LogCapture log;
    StarmoorCasinoSDK::CloseSocket();
    SlotProtoHandler::SlotQuitTableReq();
    EXPECT_FALSE(log.Contains(Channel::Error, "can't send"));
    EXPECT_FALSE(SlotProtoHandler::IsSpinRequestLost());
    StarmoorCasinoSDK::CloseSocket();  // a second close says nothing more
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text.find("CloseSocket") != std::string::npos; }),
              1);
}

}  // namespace
