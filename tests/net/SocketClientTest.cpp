// The socket client against a real peer on loopback: connecting, framing both ways, the reader's
// failure paths and the one-connection-at-a-time rule.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "net/SocketClient.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/support/TestPeer.h"
#include "support/LogCapture.h"
#include "support/RefusingPort.h"

namespace {

using namespace std::chrono_literals;
using namespace Zeph::Net;
using namespace Zeph::Protocol;
using TestSupport::TestPeer;
using TestSupport::WaitUntil;

// Everything a client told its subscribers, in order.
struct Recorder {
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, std::optional<std::string>>> data;  // id, body (none: no message)
    std::vector<std::pair<std::int32_t, std::string>> notes;
    std::vector<std::int32_t> lost;

    void Attach(SocketClient& client) {
        client.SubscribeData([this](SocketClient&, const DataEventArgs& e) {
            std::lock_guard lock(mutex);
            data.emplace_back(e.MsgId(), e.Data ? std::optional<std::string>(e.Data->body()) : std::nullopt);
        });
        client.SubscribeNotify([this](SocketClient&, const NotifyEventArgs& e) {
            std::lock_guard lock(mutex);
            notes.emplace_back(e.Notify, e.Message);
        });
        client.SetSendFailedHandler([this](std::int32_t id) {
            std::lock_guard lock(mutex);
            lost.push_back(id);
        });
    }
    std::size_t DataCount() {
        std::lock_guard lock(mutex);
        return data.size();
    }
    std::size_t NoteCount() {
        std::lock_guard lock(mutex);
        return notes.size();
    }
};

class SocketClientTest : public ::testing::Test {
  protected:
    void ConnectTo(TestPeer& server) {
        client = std::make_unique<SocketClient>("127.0.0.1", server.Port());
        recorder.Attach(*client);
        client->Connect();
        ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
        ASSERT_TRUE(server.WaitForAccepted(1));
    }
    TestPeer peer;
    Recorder recorder;
    std::unique_ptr<SocketClient> client;
};

TEST_F(SocketClientTest, ConnectsAndReportsItOnce) {
    ConnectTo(peer);
    ASSERT_EQ(recorder.NoteCount(), 1u);
    EXPECT_EQ(recorder.notes[0], std::make_pair(0, std::string("SocketConnected")));
}

TEST_F(SocketClientTest, FramesSplitAnyhowArriveOnceEachAndInOrder) {
    ConnectTo(peer);
    connect::VerifyAck ack;
    ack.set_result(7);
    const auto first = TestSupport::MakeFrame(12, &ack);
    const auto second = TestSupport::MakeFrame(14, &ack);
    // Header in 3 + 5 bytes, the body in two pieces, then a second frame and a bodiless header
    // in one burst with a third frame.
    // Separate writes: the reader may get them apart or coalesced, and both must decode alike.
    ASSERT_TRUE(peer.SendRaw({first.begin(), first.begin() + 3}));
    ASSERT_TRUE(peer.SendRaw({first.begin() + 3, first.begin() + 8}));
    ASSERT_TRUE(peer.SendRaw({first.begin() + 8, first.begin() + 12}));
    std::vector<std::uint8_t> burst(first.begin() + 12, first.end());
    burst.insert(burst.end(), second.begin(), second.end());
    for (int b : {0, 0, 0, 0, 0, 0, 0, 10})
        burst.push_back(std::uint8_t(b));
    burst.insert(burst.end(), first.begin(), first.end());
    ASSERT_TRUE(peer.SendRaw(burst));
    // Frames arrive in order, so once the marker is in, nothing of the burst can still come.
    ASSERT_TRUE(peer.SendFrame(99, nullptr));

    ASSERT_TRUE(WaitUntil([&] { return recorder.DataCount() >= 4; }));
    std::lock_guard lock(recorder.mutex);
    ASSERT_EQ(recorder.data.size(), 4u);
    EXPECT_EQ(recorder.data[3].first, 99u);
    EXPECT_EQ(recorder.data[0].first, 12u);
    EXPECT_EQ(recorder.data[1].first, 14u);
    EXPECT_EQ(recorder.data[2].first, 12u);
    EXPECT_EQ(recorder.data[0].second, ack.SerializeAsString());
}

TEST_F(SocketClientTest, UndecodableBodyIsDeliveredAsNoMessageAndReadingGoesOn) {
    ConnectTo(peer);
    ASSERT_TRUE(peer.SendRaw({0, 0, 0, 2, 0, 0, 0, 108, 0xff, 0xff}));
    ASSERT_TRUE(peer.SendFrame(104, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return recorder.DataCount() >= 2; }));
    std::lock_guard lock(recorder.mutex);
    EXPECT_EQ(recorder.data[0].first, 108u);
    EXPECT_FALSE(recorder.data[0].second.has_value());
    EXPECT_EQ(recorder.data[1].first, 104u);
    EXPECT_TRUE(recorder.data[1].second.has_value());
}

TEST_F(SocketClientTest, ServerClosingMidFrameEndsTheConnectionSilently) {
    ConnectTo(peer);
    ASSERT_TRUE(peer.SendRaw({0, 0, 0, 20, 0, 0, 0, 108, 1, 2, 3}));
    peer.CloseConnections();
    ASSERT_TRUE(WaitUntil([&] { return !client->IsConnected(); }));
    // Connect again and take one frame: callbacks run in order, so anything the broken
    // connection still delivered would come before it.
    client->Connect();
    ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
    ASSERT_TRUE(peer.WaitForAccepted(2));
    ASSERT_TRUE(peer.SendFrame(104, nullptr));
    ASSERT_TRUE(WaitUntil([&] { return recorder.DataCount() >= 1; }));
    std::lock_guard lock(recorder.mutex);
    ASSERT_EQ(recorder.data.size(), 1u);
    EXPECT_EQ(recorder.data[0].first, 104u);
    ASSERT_EQ(recorder.notes.size(), 2u);  // the two connects, no error for the broken frame
    EXPECT_EQ(recorder.notes[1].second, recorder.notes[0].second);
}

// A header declaring more than 65536 bytes (compared unsigned, so a negative length too) is no
// frame: nothing is delivered or raised, and the connection is dropped as a server close would.
TEST_F(SocketClientTest, OversizedHeaderDropsTheConnectionSilently) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> header;
        const char* logged;
    };
    const Case cases[] = {
        {"65537", {0, 1, 0, 1, 0, 0, 0, 108}, "frame length 65537"},
        {"2^31", {0x80, 0, 0, 0, 0, 0, 0, 108}, "frame length 2147483648"},
        {"-1 as written", {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 108}, "frame length 4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestPeer server;
        Recorder seen;
        TestSupport::LogCapture log;
        client = std::make_unique<SocketClient>("127.0.0.1", server.Port());
        seen.Attach(*client);
        client->Connect();
        ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
        ASSERT_TRUE(server.WaitForAccepted(1));
        ASSERT_TRUE(server.SendRaw(c.header));
        ASSERT_TRUE(server.WaitForLive(0));
        EXPECT_FALSE(client->IsConnected());
        EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, c.logged));
        {
            std::lock_guard lock(seen.mutex);
            EXPECT_TRUE(seen.data.empty());
            ASSERT_EQ(seen.notes.size(), 1u);  // the connect only
            EXPECT_EQ(seen.notes[0].first, 0);
        }
        // The client can open the next connection at once.
        client->Reconnect();
        ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
        ASSERT_TRUE(server.WaitForAccepted(2));
        client.reset();
    }
}

// The name is looked up beside the network thread, never on the caller's: a failed lookup is
// reported from the network thread, after Connect has returned.
TEST_F(SocketClientTest, NameLookupRunsOffTheCallersThread) {
    SocketClient unknown("a..b", 4000);  // an empty label fails without asking a name server
    std::mutex mutex;
    std::optional<std::thread::id> raisedOn;
    std::int32_t code = 0;
    unknown.SubscribeNotify([&](SocketClient&, const NotifyEventArgs& e) {
        std::lock_guard lock(mutex);
        raisedOn = std::this_thread::get_id();
        code = e.Notify;
    });
    unknown.Connect();
    ASSERT_TRUE(WaitUntil([&] { return !unknown.isConnecting(); }, 10s));
    std::lock_guard lock(mutex);
    ASSERT_TRUE(raisedOn);
    EXPECT_NE(*raisedOn, std::this_thread::get_id());
    EXPECT_GT(code, 0);
    EXPECT_FALSE(unknown.IsConnected());
}

// A client closed while its name is looked up opens nothing when the lookup ends.
TEST_F(SocketClientTest, CloseDuringTheLookupOpensNoConnection) {
    for (int i = 0; i < 20; ++i) {
        SocketClient c("localhost", peer.Port());
        c.Connect();
        c.Close();
        ASSERT_TRUE(WaitUntil([&] { return !c.isConnecting(); }));
        EXPECT_FALSE(c.IsConnected());
    }
    ASSERT_TRUE(peer.WaitForLive(0));
}

TEST_F(SocketClientTest, QueuedRequestsLeaveOnePerUpdateInOrderWithConsecutiveSequences) {
    client = std::make_unique<SocketClient>("127.0.0.1", peer.Port());
    recorder.Attach(*client);
    for (int lines : {1, 2, 3}) {
        auto req = std::make_shared<slot::SlotSpinReq>();
        req->set_betlines(lines);
        req->set_betunit(100);
        client->EnqueueMessage(107, req);
    }
    client->Update();  // not connected: the queue keeps its requests
    EXPECT_EQ(client->QueuedCount(), 3u);
    client->Connect();
    ASSERT_TRUE(WaitUntil([&] { return client->IsConnected(); }));
    client->Update();
    EXPECT_EQ(client->QueuedCount(), 2u);  // one per call
    client->Update();
    client->Update();

    std::vector<int> lines, sequences;
    for (int i = 0; i < 3; ++i) {
        const auto f = peer.NextFrame();
        ASSERT_TRUE(f && f->decoded);
        EXPECT_EQ(f->msgId, 107u);
        slot::SlotSpinReq req;
        ASSERT_TRUE(req.ParseFromString(f->message.body()));
        lines.push_back(req.betlines());
        sequences.push_back(f->message.head().sequence());
        EXPECT_EQ(f->message.head().version(), 1);
        EXPECT_EQ(f->message.head().timestamp(), 0);
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sequences[1], sequences[0] + 1);
    EXPECT_EQ(sequences[2], sequences[1] + 1);
}

TEST_F(SocketClientTest, SendWithoutConnectionFailsReportsAndUsesUpASequence) {
    SocketClient offline("127.0.0.1", peer.Port());
    recorder.Attach(offline);
    const auto before = SocketClient::NextSequence();
    EXPECT_FALSE(offline.SendPBMessage(107, nullptr));
    EXPECT_EQ(SocketClient::NextSequence(), before + 1);
    EXPECT_EQ(recorder.lost, (std::vector<std::int32_t>{107}));

    ConnectTo(peer);
    ASSERT_TRUE(client->SendPBMessage(10, nullptr));
    const auto f = peer.NextFrame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->message.head().sequence(), before + 1);
    EXPECT_FALSE(f->message.has_body());
}

TEST_F(SocketClientTest, GreetingIsWrittenFirstOnEveryConnection) {
    client = std::make_unique<SocketClient>("127.0.0.1", peer.Port());
    recorder.Attach(*client);
    client->SetGreeting([] { return std::optional<SocketMsgDef>(SocketMsgDef{11, nullptr}); });
    client->EnqueueMessage(13, nullptr);
    client->EnqueueMessage(14, nullptr);
    client->Connect();
    ASSERT_TRUE(WaitUntil([&] { return client->IsConnected(); }));
    client->Update();
    client->Update();
    EXPECT_EQ(peer.NextFrame()->msgId, 11u);
    EXPECT_EQ(peer.NextFrame()->msgId, 13u);

    // A new connection greets again before the rest of the queue.
    client->Reconnect();
    ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
    ASSERT_TRUE(peer.WaitForAccepted(2));
    client->Update();
    client->Update();
    const auto g = peer.NextFrame();
    const auto h = peer.NextFrame();
    ASSERT_TRUE(g && h);
    EXPECT_EQ(std::make_pair(g->msgId, g->connection), std::make_pair(11u, 1));
    EXPECT_EQ(std::make_pair(h->msgId, h->connection), std::make_pair(14u, 1));
}

TEST_F(SocketClientTest, FailedAttemptReportsOnceAndEndsBeforeListenersReturnNothing) {
    const std::uint16_t closedPort = TestSupport::RefusingPort();
    auto failing = std::make_unique<SocketClient>("127.0.0.1", closedPort);
    std::atomic<bool> connectingSeenInListener{false};
    std::atomic<int> notes{0};
    std::atomic<int> code{1};
    failing->SubscribeNotify([&](SocketClient& c, const NotifyEventArgs& e) {
        connectingSeenInListener = c.isConnecting();
        code = e.Notify;
        // Both ignored: the attempt has not ended while its listeners run.
        c.Reconnect();
        c.Connect();
        ++notes;
    });
    failing->Connect();
    ASSERT_TRUE(WaitUntil([&] { return notes >= 1 && !failing->isConnecting(); }));
    // The calls in the listener found the attempt running, so they started none.
    EXPECT_TRUE(connectingSeenInListener);
    EXPECT_FALSE(failing->isConnecting());
    EXPECT_FALSE(failing->IsConnected());
    // Gone, the client raises nothing more (its end waits for a raise under way): the count is final.
    failing.reset();
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(code, -102);
}

TEST_F(SocketClientTest, ReconnectAfterServerRestartLeavesExactlyOneConnection) {
    auto server = std::make_unique<TestPeer>();
    const auto port = server->Port();
    ConnectTo(*server);
    server.reset();  // the server goes away
    ASSERT_TRUE(WaitUntil([&] { return !client->IsConnected(); }));
    server = std::make_unique<TestPeer>(port);
    // Several reconnects in a row, as the facade's check, the screen and the error listener do.
    for (int i = 0; i < 5; ++i)
        client->Reconnect();
    ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
    for (int i = 0; i < 3; ++i) {
        client->Reconnect();
        ASSERT_TRUE(WaitUntil([&] { return client->IsConnected() && !client->isConnecting(); }));
    }
    // Every connection the reconnects opened has reached the server; all but one are closed.
    ASSERT_TRUE(server->SettleAccepts());
    EXPECT_TRUE(server->WaitForLive(1)) << server->LiveConnections() << " open";
    ASSERT_TRUE(client->SendPBMessage(10, nullptr));
    EXPECT_TRUE(server->NextFrameWithId(10));
}

}  // namespace
