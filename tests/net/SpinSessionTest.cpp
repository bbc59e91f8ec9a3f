// The road of one spin against the loopback peer: connect, verify, init-game, the join
// acknowledgement with the room, a spin request and its reply found by the 0.8 s poll.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

#include "net/SpinExchange.h"
#include "net/SpinResultFromAck.h"
#include "net/support/SessionFixture.h"
#include "net/support/SessionStart.h"
#include "net/support/SpinReplies.h"
#include "support/LogCapture.h"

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
    // The player at seat 0 and a neighbour at seat 1.
    static slot::SlotJoinTableAck Join() {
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
        return join;
    }
    void Answer(TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        if (TestSupport::AnswerSessionStart(p, f, join_)) return;
        if (f.msgId == slot::MSGID_SPIN_REQ) {
            lastSpin.ParseFromString(f.message.body());
            ++spinRequests;
            if (!TestSupport::WaitUntil([this] { return releaseSpin.load(); }, 5s)) return;
            const auto reply = TestSupport::MakeSpinReply();
            p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &reply);
        }
    }

    const slot::SlotJoinTableAck join_ = Join();
};

class SpinSessionTest : public TestSupport::SessionFixture {};

TEST_F(SpinSessionTest, JoinThenSpinAndFindTheReplyAtAPoll) {
    const auto server = TableServer::Attach(peer_);
    StartSession();
    StarmoorCasinoSDK::SendInitGameReq("slot", "s1");
    ASSERT_TRUE(PumpUntil([] { return SlotProtoHandler::IsJoinTableAck(); }));
    // The event is raised on the receiving thread just after the flag is set.
    EXPECT_TRUE(PumpUntil([this] { return joinTableAckEvents_ >= 1; }));
    EXPECT_TRUE(StarmoorCasinoSDK::_isVerifyOK ||
                PumpUntil([] { return StarmoorCasinoSDK::_isVerifyOK.load(); }));
    EXPECT_EQ(SlotProtoHandler::GetUsersInRoom(0)->Size(), 2u);
    ASSERT_TRUE(SlotProtoHandler::GetPlayerInfoBySeatNO(1));
    EXPECT_EQ(SlotProtoHandler::GetPlayerInfoBySeatNO(1)->nickname(), "Neighbour");

    // The reply comes after the first look: found at a later 0.8 s poll, frames at 30 per second.
    server->releaseSpin = false;
    SpinExchange spin;
    spin.Start(clock_, {.lines = 25, .perLine = 100});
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
    const auto result = SpinResultFromAck(*reply, {.lines = 25, .perLine = 100});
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
    spin.Start(clock_, {.lines = 25, .perLine = 100});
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

// The seat the scripted servers below give: verify and init-game answered, the join with one
// player.
void AnswerSeating(TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
    slot::SlotJoinTableAck join;
    join.set_result(0);
    join.set_tableid("t1");
    join.set_seatno(0);
    auto* player = join.add_players();
    player->set_seatno(0);
    player->set_userid("1234");
    player->set_nickname("Tester");
    join.mutable_slotdata()->set_result(0);
    TestSupport::AnswerSessionStart(p, f, join);
}

slot::SlotSpinAck SpinReply(std::optional<std::int32_t> spinId, std::int64_t coins) {
    slot::SlotSpinAck ack;
    ack.set_result(0);
    ack.set_matrix("[[1]]");
    ack.set_playercoins(coins);
    if (spinId) ack.set_spinid(*spinId);
    return ack;
}

class SpinReplyTest : public TestSupport::SessionFixture {
  protected:
    void SetUp() override {
        SessionFixture::SetUp();
        peer_.SetResponder(&AnswerSeating);
    }
    void Seat() {
        StarmoorCasinoSDK::SendInitGameReq("slot", "s1");
        ASSERT_TRUE(PumpUntil([] { return SlotProtoHandler::IsJoinTableAck(); }));
    }
    // Runs frames at 30 per second on the hand clock until the spin ends; the clock moves only
    // once the reply is stored (or the server is known to hold it), so no wait depends on speed.
    SpinExchange::Status Finish(SpinExchange& spin, bool replyExpected) {
        if (replyExpected && !PumpUntil([] { return SlotProtoHandler::_spinAck() != nullptr; })) {
            ADD_FAILURE() << "no spin reply stored";
            return spin.State();
        }
        for (int frame = 0; frame < 12 * 30 && spin.State() == SpinExchange::Status::Waiting; ++frame) {
            Advance(1.0 / 30.0);
            StarmoorCasinoSDK::Update();
            spin.Poll(clock_);
        }
        return spin.State();
    }
};

// Replies handed to the receive thread's handler one after another, while one spin waits.
TEST_F(SpinReplyTest, OnlyTheAwaitedSpinsReplyIsTakenAndOnlyOnce) {
    StartSession();
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::isConnected(); }));
    struct Reply {
        int spinOffset;  // the id relative to the waiting spin's; kNoId for none
        std::int64_t coins;
    };
    constexpr int kNoId = 1000;
    struct Case {
        const char* what;
        std::vector<Reply> replies;
        std::optional<std::int64_t> taken;  // the coins of the stored reply
        int dropped;
    };
    const Case cases[] = {
        {"its own reply", {{0, 10}}, 10, 0},
        {"an earlier spin's reply", {{-1, 10}}, std::nullopt, 1},
        {"an earlier spin's, then its own", {{-1, 10}, {0, 20}}, 20, 1},
        {"its own, sent three times", {{0, 10}, {0, 20}, {0, 30}}, 10, 2},
        {"a later id", {{1, 10}}, std::nullopt, 1},
        {"no id while it waits", {{kNoId, 10}}, 10, 0},
        {"no id, twice", {{kNoId, 10}, {kNoId, 20}}, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log;
        SlotProtoHandler::ClearSlotSpinData();
        SlotProtoHandler::SendSpinReq({.lines = 25, .perLine = 100});
        const std::int32_t id = SlotProtoHandler::LastSpinId();
        EXPECT_EQ(SlotProtoHandler::AwaitedSpinId(), id);
        for (const auto& r : c.replies) {
            const auto reply = SpinReply(
                r.spinOffset == kNoId ? std::nullopt : std::optional<std::int32_t>(id + r.spinOffset),
                r.coins);
            SlotProtoHandler::SlotSpinAck(108, reply.SerializeAsString());
        }
        const auto stored = SlotProtoHandler::_spinAck();
        EXPECT_EQ(stored ? std::optional<std::int64_t>(stored->playercoins()) : std::nullopt, c.taken);
        int dropped = 0;
        for (const auto& line : log.Lines())
            if (line.text.find("spin reply for") != std::string::npos) ++dropped;
        EXPECT_EQ(dropped, c.dropped);
    }
    // Nothing waits any more once the spin is cleared: every reply is dropped.
    SlotProtoHandler::ClearSlotSpinData();
    TestSupport::LogCapture log;
    SlotProtoHandler::SlotSpinAck(108, SpinReply(SlotProtoHandler::LastSpinId(), 5).SerializeAsString());
    EXPECT_FALSE(SlotProtoHandler::_spinAck());
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "dropped: no spin is waiting"));
}

// A server that answers every spin three times: once at once, and twice more after the next
// request, ahead of that request's own reply. Each spin still gets its own reply, so the balance
// the client ends with is the server's.
TEST_F(SpinReplyTest, EveryReplySentThreeTimesStillGivesEachSpinItsOwn) {
    struct Server {
        std::mutex mutex;
        std::int64_t balance = 100'000;
        std::optional<slot::SlotSpinAck> previous;
        int requests = 0;
    };
    auto server = std::make_shared<Server>();
    peer_.SetResponder([server](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        if (f.msgId != slot::MSGID_SPIN_REQ) return AnswerSeating(p, f);
        slot::SlotSpinReq req;
        ASSERT_TRUE(req.ParseFromString(f.message.body()));
        std::lock_guard lock(server->mutex);
        if (server->previous) {
            p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &*server->previous);
            p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &*server->previous);
        }
        const std::int64_t bet = std::int64_t{req.betlines()} * req.betunit();
        const std::int64_t win = ++server->requests % 3 == 0 ? 250 : 0;
        auto reply = SpinReply(req.spinid(), server->balance);
        reply.set_paytoken(bet);
        reply.set_totallinepayout(win);
        server->balance += win - bet;
        p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &reply);
        server->previous = reply;
    });
    StartSession();
    Seat();
    std::int64_t shown = 0;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        SpinExchange spin;
        spin.Start(clock_, {.lines = 10, .perLine = 10});
        ASSERT_EQ(Finish(spin, true), SpinExchange::Status::Arrived);
        const auto reply = spin.Reply();
        EXPECT_EQ(reply->spinid(), SlotProtoHandler::LastSpinId());
        shown = reply->playercoins() - reply->paytoken() + reply->totallinepayout();
    }
    std::lock_guard lock(server->mutex);
    EXPECT_EQ(server->requests, 50);
    EXPECT_EQ(shown, server->balance);
    EXPECT_EQ(shown, 100'000 - 50 * 100 + 16 * 250);
}

// A spin whose reply does not come in time ends the connection it was sent on; the next spin goes
// out on a new one, and a reply to the old spin that still turns up is not taken for it.
TEST_F(SpinReplyTest, SpinTimedOutReopensTheConnectionAndItsLateReplyIsDropped) {
    struct Server {
        std::mutex mutex;
        std::vector<std::pair<int, std::int32_t>> spins;  // connection, spin id
    };
    auto server = std::make_shared<Server>();
    peer_.SetResponder([server](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        if (f.msgId != slot::MSGID_SPIN_REQ) return AnswerSeating(p, f);
        slot::SlotSpinReq req;
        ASSERT_TRUE(req.ParseFromString(f.message.body()));
        std::lock_guard lock(server->mutex);
        server->spins.emplace_back(f.connection, req.spinid());
        if (server->spins.size() == 1) return;  // the first spin is never answered in time
        // The late reply of the first spin comes first, on the connection now in use.
        const auto late = SpinReply(server->spins.front().second, 1);
        p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &late);
        const auto own = SpinReply(req.spinid(), 2);
        p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &own);
    });
    TestSupport::LogCapture log;
    StartSession();
    Seat();
    SpinExchange first;
    first.Start(clock_, {.lines = 10, .perLine = 10});
    const std::int32_t firstId = SlotProtoHandler::LastSpinId();
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard lock(server->mutex);
        return server->spins.size() == 1;
    }));
    EXPECT_EQ(Finish(first, false), SpinExchange::Status::Failed);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning,
                             "spin " + std::to_string(firstId) + " had no reply in time"));
    EXPECT_EQ(SlotProtoHandler::AwaitedSpinId(), 0);
    // The table was left with the connection: the screen joins again on the new one.
    EXPECT_FALSE(SlotProtoHandler::IsJoinTableAck());
    ASSERT_TRUE(peer_.WaitForAccepted(2));
    ASSERT_TRUE(peer_.WaitForLive(1));
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::isConnected(); }));
    Seat();

    SpinExchange second;
    second.Start(clock_, {.lines = 10, .perLine = 10});
    ASSERT_EQ(Finish(second, true), SpinExchange::Status::Arrived);
    EXPECT_EQ(second.Reply()->playercoins(), 2);
    EXPECT_EQ(second.Reply()->spinid(), SlotProtoHandler::LastSpinId());
    EXPECT_TRUE(
        log.Contains(Engine::Log::Channel::Warning, "spin reply for spin " + std::to_string(firstId) +
                                                        " dropped: waiting for spin " +
                                                        std::to_string(SlotProtoHandler::LastSpinId())));
    std::lock_guard lock(server->mutex);
    ASSERT_EQ(server->spins.size(), 2u);
    EXPECT_EQ(server->spins[0].first, 0);
    EXPECT_EQ(server->spins[1].first, 1);  // sent on the new connection
}

TEST_F(SpinSessionTest, ReplyWithoutMatrixFailsTheSpin) {
    StartSession();
    SpinExchange spin;
    spin.Start(clock_, {.lines = 10, .perLine = 8});
    slot::SlotSpinAck refused;
    refused.set_result(0);
    SlotProtoHandler::SlotSpinAck(108, refused.SerializeAsString());
    EXPECT_EQ(spin.Poll(clock_), SpinExchange::Status::Failed);
}

}  // namespace
