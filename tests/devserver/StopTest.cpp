// Stopping the server always ends, whatever its clients do, and a client that never reads is
// closed rather than held.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <future>

#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;
using DevserverTest::SocketClient;

// A stop that has not ended by then is hanging, however loaded the machine.
constexpr auto kStopDeadline = std::chrono::seconds(20);

std::unique_ptr<SocketClient> Verified(Server& server, const DevserverTest::Session& s) {
    auto c = std::make_unique<SocketClient>(server.socketPort());
    pc::VerifyReq verify;
    verify.set_userid(s.uid);
    verify.set_sessionkey(s.skey);
    c->Send(pc::MSGID_VERIFY_REQ, &verify);
    EXPECT_TRUE(c->Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK));
    return c;
}

// Frames a client that never reads piles up: many small requests, each answered.
std::string Burst(int requests) {
    std::string bytes;
    ps::SlotTestReq req;
    req.set_userid("x");
    for (int i = 0; i < requests; ++i)
        bytes += EncodeFrame(ps::MSGID_TEST_REQ, &req, i + 2);
    return bytes;
}

bool StopsInTime(std::unique_ptr<Server>& server) {
    auto done = std::async(std::launch::async, [&] { server->Stop(); });
    return done.wait_for(kStopDeadline) == std::future_status::ready;
}

struct StopCase {
    const char* name;
    bool midFrame;    // the client leaves a frame half sent
    bool neverReads;  // the client floods requests and reads nothing
};

class StopWithClients : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopWithClients, EndsPromptly) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    auto idle = Verified(*server, *me);  // one more client that just sits there
    auto c = Verified(*server, *me);
    if (GetParam().midFrame) {
        const std::string frame = Burst(1);
        c->SendRaw(frame.substr(0, frame.size() / 2));
    }
    if (GetParam().neverReads) {
        int small = 4096;
        ::setsockopt(c->fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        c->SendRawNonBlocking(Burst(20000));
    }
    EXPECT_TRUE(StopsInTime(server));
}

INSTANTIATE_TEST_SUITE_P(Clients, StopWithClients,
                         ::testing::Values(StopCase{"MidFrame", true, false},
                                           StopCase{"NeverReads", false, true}, StopCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A client that sends a burst and then neither sends nor reads: its replies cannot leave, yet the
// idle timer closes it and frees its seat.
TEST(SocketIdle, AClientThatNeverReadsIsClosedWithAWritePending) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                             std::make_unique<FixedSpinnerFactory>(), 300);
    ASSERT_TRUE(server);
    const auto a = DevserverTest::Login(server->httpPort(), "phone-a");
    const auto b = DevserverTest::Login(server->httpPort(), "phone-b");
    ASSERT_TRUE(a && b);
    const auto seat = [&](const DevserverTest::Session& s) {
        auto c = Verified(*server, s);
        pc::InitGameReq init;
        init.set_type("slot_" + s.uid);
        init.set_name("s3");
        c->Send(pc::MSGID_INIT_GAME_REQ, &init);
        EXPECT_TRUE(c->Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK));
        return c;
    };
    auto ca = seat(*a);
    auto cb = seat(*b);
    int small = 4096;
    ::setsockopt(cb->fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    // Large replies, fewer than the queue limit and more than the socket buffers hold.
    ASSERT_TRUE(
        server->store().SetMachineData(std::stoll(b->uid), "s3", "\"" + std::string(60000, 'x') + "\""));
    ps::SlotGetDataReq get;
    get.set_slotid("s3");
    std::string burst;
    for (int i = 0; i < 200; ++i)
        burst += EncodeFrame(ps::MSGID_GET_DATA_REQ, &get, i + 3);
    cb->SendRawNonBlocking(burst);
    std::optional<ps::SlotQuitTableNtf> left;
    const auto deadline = std::chrono::steady_clock::now() + kStopDeadline;
    while (!left && std::chrono::steady_clock::now() < deadline) {
        ca->Send(pc::MSGID_HEARTBEAT_NTF, nullptr);
        left = ca->Expect<ps::SlotQuitTableNtf>(ps::MSGID_QUIT_TABLE_NTF, 100);
    }
    ASSERT_TRUE(left);
    EXPECT_TRUE(StopsInTime(server));
}

}  // namespace
}  // namespace Devserver
