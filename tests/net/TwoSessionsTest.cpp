// Two client sessions in one process against the local game server: each verifies with its own
// login, takes its own seat, counts its own spins and queues what the table tells it, while the
// static facade's front session stays untouched; and the front itself can be replaced.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/ChatProtoHandler.h"
#include "net/SlotProtoHandler.h"
#include "net/SocketSession.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/support/TestPeer.h"

namespace {

using namespace std::chrono_literals;
using Zeph::Net::SessionIdentity;
using Zeph::Net::SlotProtoHandler;
using Zeph::Net::SocketSession;
using Zeph::Net::StarmoorCasinoSDK;

constexpr int kBetLines = 20;
constexpr int kBetUnit = 5;

class TwoSessions : public ::testing::Test {
  protected:
    void SetUp() override {
        // The heartbeat check runs at the first frame of each session, then not again.
        Zeph::Net::SetClockSource([this] { return clock_.load(); });
        server_ = DevserverTest::StartServer(dir_.File("players.db"), dir_.File("static"),
                                             {Devserver::ScriptedSpin{.lineMultiple = 3}});
        ASSERT_TRUE(server_);
    }
    void TearDown() override { Zeph::Net::SetClockSource(nullptr); }

    DevserverTest::Session Login(const std::string& device) {
        const auto s = DevserverTest::Login(server_->httpPort(), device);
        EXPECT_TRUE(s);
        return s.value_or(DevserverTest::Session{});
    }
    void Open(SocketSession& session, const DevserverTest::Session& login, const std::string& nick) {
        session.Identity().SetSource([login, nick] { return SessionIdentity{login.uid, login.skey, nick}; });
        session.SetServer("127.0.0.1", server_->socketPort());
        session.Init();
    }
    // Frames of both sessions until `done`, within a deadline a loaded machine meets.
    bool Pump(SocketSession& a, SocketSession& b, const std::function<bool()>& done) {
        return TestSupport::WaitUntil(
            [&] {
                a.Update();
                b.Update();
                return done();
            },
            30s);
    }
    // One spin of `session`, its reply waited for; the reply's starting balance, or -1.
    std::int64_t Spin(SocketSession& session, SocketSession& other) {
        auto& slots = session.Slots();
        slots.ClearSlotSpinData();
        slots.SendSpinReq({.lines = kBetLines, .perLine = kBetUnit});
        if (!Pump(session, other, [&] { return slots.SpinAck() != nullptr; })) return -1;
        const auto ack = slots.SpinAck();
        EXPECT_EQ(ack->result(), 0);
        EXPECT_EQ(ack->spinid(), slots.LastSpinId());
        return ack->playercoins();
    }

    std::atomic<double> clock_{100.0};
    DevserverTest::TempDir dir_;
    std::unique_ptr<Devserver::Server> server_;
};

TEST_F(TwoSessions, JoinAndSpinIndependently) {
    const auto frontSpins = SlotProtoHandler::LastSpinId();
    const auto alice = Login("phone-a");
    const auto bob = Login("phone-b");
    SocketSession a;
    SocketSession b;
    Open(a, alice, "Alice");
    Open(b, bob, "Bob");
    ASSERT_TRUE(Pump(a, b, [&] { return a.Flags().verifyOK && b.Flags().verifyOK; }));

    a.SendInitGameReq("slot", "s1");
    b.SendInitGameReq("slot", "s1");
    ASSERT_TRUE(Pump(a, b, [&] { return a.Slots().IsJoinTableAck() && b.Slots().IsJoinTableAck(); }));
    // One table of the machine, two seats: each finds itself at its own, and the other in its
    // room once the other's join notice reached it.
    for (const auto* s : {&a, &b}) {
        const auto me = s->Slots().GetPlayerInfoBySeatNO(s->Slots().SeatNo());
        ASSERT_TRUE(me);
        EXPECT_EQ(me->userid(), s == &a ? alice.uid : bob.uid);
    }
    EXPECT_EQ(a.Slots().TableId(), b.Slots().TableId());
    EXPECT_NE(a.Slots().SeatNo(), b.Slots().SeatNo());
    EXPECT_TRUE(Pump(a, b, [&] {
        return a.Slots().GetUsersInRoom(0)->Size() == 2 && b.Slots().GetUsersInRoom(0)->Size() == 2;
    }));

    // Alice spins three times, Bob once in between: each counts its own spins, and each reply
    // starts from its own player's balance.
    const std::int64_t cost = kBetLines * kBetUnit;
    const std::int64_t win = 3 * kBetUnit;
    EXPECT_EQ(Spin(a, b), Devserver::Rules::kStartChips);
    EXPECT_EQ(Spin(b, a), Devserver::Rules::kStartChips);
    EXPECT_EQ(Spin(a, b), Devserver::Rules::kStartChips - cost + win);
    EXPECT_EQ(Spin(a, b), Devserver::Rules::kStartChips - 2 * (cost - win));
    EXPECT_EQ(a.Slots().LastSpinId(), 3);
    EXPECT_EQ(b.Slots().LastSpinId(), 1);
    // The table tells each of the other's spins, on the other's own queue.
    const auto seatOf = [](SocketSession& s) {
        std::lock_guard lock(s.Slots().SpinResultNtfs().mutex);
        const auto& items = s.Slots().SpinResultNtfs().items;
        return items.empty() ? -1 : items.front()->seatno();
    };
    EXPECT_TRUE(Pump(a, b, [&] { return seatOf(a) >= 0 && seatOf(b) >= 0; }));
    EXPECT_EQ(seatOf(a), b.Slots().SeatNo());
    EXPECT_EQ(seatOf(b), a.Slots().SeatNo());
    // A line Alice says at the table through the facade, with her session as its front, reaches
    // Bob's queue only.
    const auto frontChat = Zeph::Net::ChatProtoHandler::GetChatMessageCount();
    SocketSession::SetFront(&a);
    Zeph::Net::ChatProtoHandler::ChatPublicReq(alice.uid, 1, "hello table");
    SocketSession::SetFront(nullptr);
    ASSERT_TRUE(Pump(a, b, [&] { return b.Notices().chatPublic.Size() == 1; }));
    {
        std::lock_guard lock(b.Notices().chatPublic.mutex);
        EXPECT_EQ(b.Notices().chatPublic.items.front()->fromuserid(), alice.uid);
        EXPECT_EQ(b.Notices().chatPublic.items.front()->chatinfo().content(), "hello table");
    }
    EXPECT_EQ(a.Notices().chatPublic.Size(), 0u);
    EXPECT_EQ(Zeph::Net::ChatProtoHandler::GetChatMessageCount(), frontChat);

    EXPECT_EQ(server_->store().Find(std::stoll(alice.uid))->chips,
              Devserver::Rules::kStartChips - 3 * (cost - win));
    EXPECT_EQ(server_->store().Find(std::stoll(bob.uid))->chips,
              Devserver::Rules::kStartChips - (cost - win));

    // The facade's front session saw none of it.
    EXPECT_FALSE(SlotProtoHandler::IsJoinTableAck());
    EXPECT_EQ(SlotProtoHandler::LastSpinId(), frontSpins);
    EXPECT_EQ(StarmoorCasinoSDK::Client(), nullptr);
    a.CloseSocket();
    b.CloseSocket();
}

TEST(SessionFront, TheFacadeActsOnTheSessionSetAsFront) {
    const auto defaultSpins = SlotProtoHandler::LastSpinId();
    {
        SocketSession mine;
        SocketSession::SetFront(&mine);
        // Without a connection the request is lost at once, on the front's own table.
        SlotProtoHandler::SendSpinReq({.lines = kBetLines, .perLine = kBetUnit});
        EXPECT_EQ(mine.Slots().LastSpinId(), 1);
        EXPECT_TRUE(mine.Slots().IsSpinRequestLost());
        StarmoorCasinoSDK::_isRatePopup = true;
        EXPECT_TRUE(mine.Flags().ratePopup);
        SocketSession::SetFront(nullptr);
        EXPECT_FALSE(StarmoorCasinoSDK::_isRatePopup);
        EXPECT_FALSE(SlotProtoHandler::IsSpinRequestLost());
        SocketSession::SetFront(&mine);
    }
    // A front that ends gives the default back.
    EXPECT_EQ(&SocketSession::Front(), &SocketSession::Current());
    EXPECT_EQ(SlotProtoHandler::LastSpinId(), defaultSpins);
    EXPECT_FALSE(StarmoorCasinoSDK::_isRatePopup);
}

}  // namespace
