// The road of one spin against the loopback peer: connect, verify, init-game, the join
// acknowledgement with the room, a spin request and its reply found by the 0.8 s poll.
#include <gtest/gtest.h>

#include "net/SpinExchange.h"
#include "net/SpinResultFromAck.h"
#include "net/protocol/connect.pb.h"
#include "net/support/SessionFixture.h"
#include "net/support/SpinReplies.h"

namespace {

using namespace std::chrono_literals;
using namespace Zeph::Net;
using namespace Zeph::Protocol;

// Answers as the game server does; holds the spin reply back until the test releases it. The
// peer's thread shares it, so it lives as long as the peer's responder.
class TableServer {
  public:
    static std::shared_ptr<TableServer> Attach(TestSupport::TestPeer& peer) {
        auto server = std::make_shared<TableServer>();
        peer.SetResponder(
            [server](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) { server->Answer(p, f); });
        return server;
    }
    std::atomic<bool> releaseSpin{true};
    std::atomic<int> spinRequests{0};
    slot::SlotSpinReq lastSpin;

  private:
    void Answer(TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        if (f.msgId == connect::MSGID_VERIFY_REQ) {
            connect::VerifyAck ack;
            ack.set_result(0);
            p.ReplyFrame(f.connection, connect::MSGID_VERIFY_ACK, &ack);
        } else if (f.msgId == connect::MSGID_INIT_GAME_REQ) {
            connect::InitGameAck ack;
            ack.set_result(0);
            p.ReplyFrame(f.connection, connect::MSGID_INIT_GAME_ACK, &ack);
            slot::SlotJoinTableAck join;
            join.set_result(0);
            join.set_tableid("t1");
            join.set_seatno(0);
            for (int seat : {0, 1}) {
                auto* player = join.add_players();
                player->set_seatno(seat);
                player->set_userid(seat == 0 ? "1234" : "777");
                player->set_nickname(seat == 0 ? "Tester" : "Neighbour");
                player->set_chips(5'000'000'000LL);
            }
            join.mutable_slotdata()->set_result(0);
            p.ReplyFrame(f.connection, slot::MSGID_JOIN_TABLE_ACK, &join);
        } else if (f.msgId == slot::MSGID_SPIN_REQ) {
            lastSpin.ParseFromString(f.message.body());
            ++spinRequests;
            if (!TestSupport::WaitUntil([this] { return releaseSpin.load(); }, 5s)) return;
            const auto reply = TestSupport::MakeSpinReply();
            p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &reply);
        }
    }
};

class SpinSessionTest : public TestSupport::SessionFixture {};

TEST_F(SpinSessionTest, JoinThenSpinAndFindTheReplyAtAPoll) {
    const auto server = TableServer::Attach(peer_);
    StartSession();
    StarmoorCasinoSDK::SendInitGameReq("slot", "s1");
    ASSERT_TRUE(PumpUntil([] { return SlotProtoHandler::IsJoinTableAck(); }));
    EXPECT_GE(joinTableAckEvents_, 1);
    EXPECT_TRUE(StarmoorCasinoSDK::_isVerifyOK ||
                PumpUntil([] { return StarmoorCasinoSDK::_isVerifyOK.load(); }));
    EXPECT_EQ(SlotProtoHandler::GetUsersInRoom(0)->Size(), 2u);
    ASSERT_TRUE(SlotProtoHandler::GetPlayerInfoBySeatNO(1));
    EXPECT_EQ(SlotProtoHandler::GetPlayerInfoBySeatNO(1)->nickname(), "Neighbour");

    // The reply comes after the first look: found at a later 0.8 s poll, frames at 30 per second.
    server->releaseSpin = false;
    SpinExchange spin;
    spin.Start(clock_, 25, 100);
    ASSERT_TRUE(PumpUntil([&] { return server->spinRequests == 1; }));
    EXPECT_EQ(spin.Poll(clock_), SpinExchange::Status::Waiting);
    server->releaseSpin = true;
    ASSERT_TRUE(TestSupport::WaitUntil([] { return SlotProtoHandler::_spinAck() != nullptr; }));
    const double start = clock_;
    double foundAt = -1;
    for (int frame = 0; frame < 30 && foundAt < 0; ++frame) {
        Advance(1.0 / 30.0);
        StarmoorCasinoSDK::Update();
        if (spin.Poll(clock_) == SpinExchange::Status::Arrived) foundAt = clock_ - start;
    }
    EXPECT_NEAR(foundAt, 0.8, 1.0 / 30.0 + 1e-9);
    EXPECT_EQ(server->lastSpin.betlines(), 25);
    EXPECT_EQ(server->lastSpin.betunit(), 100);

    const auto reply = spin.Reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->playercoins(), 5'000'000'000LL);
    const auto result = SpinResultFromAck(*reply, 100, 25);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->TotalLine(), 25);
    EXPECT_EQ(result->TotalLinePayout(), reply->totallinepayout());
    EXPECT_EQ(result->TotalPayout(), reply->totallinepayout() + reply->totalminigamepayout());
    EXPECT_EQ(result->MiniGameResults()->size(), 3u);
}

TEST_F(SpinSessionTest, NoReplyGivesUpAfterTenSeconds) {
    const auto server = TableServer::Attach(peer_);
    server->releaseSpin = false;
    StartSession();
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::isConnected(); }));
    SpinExchange spin;
    spin.Start(clock_, 25, 100);
    const double start = clock_;
    double failedAt = -1;
    for (int frame = 0; frame < 12 * 30 && failedAt < 0; ++frame) {
        Advance(1.0 / 30.0);
        StarmoorCasinoSDK::Update();
        if (spin.Poll(clock_) == SpinExchange::Status::Failed) failedAt = clock_ - start;
    }
    // Looks at 0, 0.8, ... 9.6 find nothing; the look at 10.4 s is past the limit.
    EXPECT_NEAR(failedAt, 10.4, 1.0 / 30.0 + 1e-9);
    server->releaseSpin = true;
}

TEST_F(SpinSessionTest, ReplyWithoutMatrixFailsTheSpin) {
    StartSession();
    SpinExchange spin;
    spin.Start(clock_, 10, 8);
    slot::SlotSpinAck refused;
    refused.set_result(0);
    SlotProtoHandler::SlotSpinAck(108, refused.SerializeAsString());
    EXPECT_EQ(spin.Poll(clock_), SpinExchange::Status::Failed);
}

}  // namespace
