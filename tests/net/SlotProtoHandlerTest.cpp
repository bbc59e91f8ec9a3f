// The slot-table handlers fed with encoded bodies, as the dispatcher hands them over.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <string>
#include <vector>

#include "net/GameNotificationMsgHandler.h"
#include "net/ProtoHandler.h"
#include "net/SlotProtoHandler.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/protocol/sysmsg.pb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

namespace {

using namespace Zeph::Net;
using namespace Zeph::Protocol;
using namespace Zeph::Protocol::slot;

// The handlers keep what they receive in static state, so the fixture holds only the listeners'
// counters. Each helper encodes one message, passes the bytes to the matching handler on the
// test's own thread, and the tests read the outcome back through the handler's getters.
class SlotProtoHandlerTest : public ::testing::Test {
  protected:
    // State is reset here as well as in TearDown, since an earlier test in the process may have
    // used the same static handlers. The listeners capture this, so none of them may be raised
    // once the fixture is gone.
    void SetUp() override {
        SlotProtoHandler::ResetState();
        Events::Messenger::AddListener<>("JoinTableAck", [this] { ++joinEvents; });
        Events::Messenger::AddListener<>("UpdateNetNTF", [this] { ++updateEvents; });
        Events::Messenger::AddListener<std::int32_t>("MSG_ON_ERROR",
                                                     [this](std::int32_t c) { lastError = c; });
    }
    void TearDown() override {
        Engine::Reset();
        SlotProtoHandler::ResetState();
    }

    static PlayerInfo Player(int seat, const std::string& uid, std::int64_t chips = 1000) {
        PlayerInfo p;
        p.set_seatno(seat);
        p.set_userid(uid);
        p.set_nickname("nick" + uid);
        p.set_chips(chips);
        return p;
    }
    // The result argument changes only the outer acknowledgement: players and slot data, with its
    // own result of 0, are sent even with a refusal. A refused join therefore shows that the
    // handler leaves this content aside, not that it was absent. The own seat is 2; seat 3 is
    // another player.
    void Join(const std::string& table, int result = 0) {
        SlotJoinTableAck ack;
        ack.set_result(result);
        ack.set_tableid(table);
        ack.set_seatno(2);
        *ack.add_players() = Player(2, "me", 5'000'000'000LL);
        *ack.add_players() = Player(3, "other");
        ack.mutable_slotdata()->set_result(0);
        ack.mutable_slotdata()->set_persistdata(R"({"bonusStar":3})");
        SlotProtoHandler::JoinTableAck(102, ack.SerializeAsString());
    }
    static void SpinNtf(const std::string& table, int seat, std::int64_t bet, std::int64_t win) {
        SlotSpinResultNtf n;
        n.set_tableid(table);
        n.set_seatno(seat);
        n.set_betchips(bet);
        n.set_winchips(win);
        // The unqualified name above is the message type, the qualified one here is the handler
        // function of the same name.
        SlotProtoHandler::SlotSpinResultNtf(163, n.SerializeAsString());
    }
    static void JoinNtf(const std::string& table, int seat, const std::string& uid) {
        SlotJoinTableNtf n;
        n.set_tableid(table);
        *n.mutable_player() = Player(seat, uid);
        SlotProtoHandler::SlotJoinTableNtf(161, n.SerializeAsString());
    }
    static void QuitNtf(const std::string& table, int seat) {
        SlotQuitTableNtf n;
        n.set_tableid(table);
        n.set_seatno(seat);
        SlotProtoHandler::SlotQuitTableNtf(162, n.SerializeAsString());
    }

    std::atomic<int> joinEvents{0};
    std::atomic<int> updateEvents{0};
    // Starts at -1 so that a raised code of 0 could be told from no error at all.
    std::atomic<int> lastError{-1};
};

TEST_F(SlotProtoHandlerTest, SuccessfulJoinFillsTheRoomAndPersistedData) {
    Join("t1");
    EXPECT_TRUE(SlotProtoHandler::IsJoinTableAck());
    EXPECT_EQ(joinEvents, 1);
    EXPECT_EQ(SlotProtoHandler::TableId(), "t1");
    EXPECT_EQ(SlotProtoHandler::SeatNo(), 2);
    EXPECT_EQ(SlotProtoHandler::PlayersCount(), 2);
    const auto me = SlotProtoHandler::GetPlayerInfoByUID("me");
    ASSERT_TRUE(me);
    EXPECT_EQ(me->chips(), 5'000'000'000LL);  // a balance above 2^31 is not cut
    EXPECT_EQ(SlotProtoHandler::GetPlayerInfoBySeatNO(3)->userid(), "other");
    ASSERT_TRUE(SlotProtoHandler::_getDataAck());
    EXPECT_EQ(SlotProtoHandler::_getDataAck()->persistdata(), R"({"bonusStar":3})");
    // Another room number gives a new empty list and leaves the room alone.
    EXPECT_EQ(SlotProtoHandler::GetUsersInRoom(1)->Size(), 0u);
    // Room 0 is the joined table's own list and must still hold both players after the lookup of
    // room 1.
    EXPECT_EQ(SlotProtoHandler::GetUsersInRoom(0)->Size(), 2u);
}

// A successful join comes first so that there is slot data to lose. The room is then cleared, so
// any player or joined flag found afterwards could only come from the refused acknowledgement.
TEST_F(SlotProtoHandlerTest, RefusedJoinIsStoredAndRaisedAsAnErrorOnly) {
    Join("t1");
    const auto dataBefore = SlotProtoHandler::_getDataAck();
    SlotProtoHandler::ClearRoomPlayerInfo();
    joinEvents = 0;
    Join("t9", 102);
    ASSERT_TRUE(SlotProtoHandler::_joinTableAck());
    EXPECT_EQ(SlotProtoHandler::_joinTableAck()->result(), 102);
    EXPECT_FALSE(SlotProtoHandler::IsJoinTableAck());
    // Compares pointers: the very object stored by the first join must still be there, not an
    // equal copy.
    EXPECT_EQ(SlotProtoHandler::_getDataAck(), dataBefore);
    EXPECT_EQ(SlotProtoHandler::GetUsersInRoom(0)->Size(), 0u);
    // Listeners get 105 while the stored acknowledgement keeps its result of 102, so the raised
    // code is not simply the result passed on.
    EXPECT_EQ(lastError, 105);
    EXPECT_EQ(joinEvents, 0);
}

TEST_F(SlotProtoHandlerTest, JoinNotifications) {
    // Before any join acknowledgement: nothing at all.
    JoinNtf("t1", 4, "early");
    EXPECT_EQ(SlotProtoHandler::GetSlotJoinTableNtf().Size(), 0u);
    EXPECT_EQ(updateEvents + joinEvents, 0);

    Join("t1");
    // The join itself raised one event; clearing the count leaves only what the notifications
    // raise. The update count needs no clearing, because a join raises no UpdateNetNTF.
    joinEvents = 0;
    // Another table: nothing queued, the room unchanged, but both events raised.
    JoinNtf("t2", 4, "elsewhere");
    EXPECT_EQ(SlotProtoHandler::GetSlotJoinTableNtf().Size(), 0u);
    EXPECT_FALSE(SlotProtoHandler::GetPlayerInfoByUID("elsewhere"));
    EXPECT_EQ(updateEvents, 1);
    EXPECT_EQ(joinEvents, 1);

    // The own table: queued, and the room shares the notification's player record.
    JoinNtf("t1", 4, "newcomer");
    const auto ntf = SlotProtoHandler::GetSlotJoinTableNtf().TryPop();
    ASSERT_TRUE(ntf);
    // Compares addresses, so a copied player record would fail even with equal fields. A change
    // made through either one is seen through the other.
    EXPECT_EQ(SlotProtoHandler::GetPlayerInfoByUID("newcomer").get(), &ntf->player());
}

TEST_F(SlotProtoHandlerTest, QuitAndSpinNotificationsOfAnotherTableAreIgnored) {
    Join("t1");
    updateEvents = 0;
    QuitNtf("t2", 3);
    SpinNtf("t2", 2, 100, 0);
    EXPECT_EQ(SlotProtoHandler::GetSlotQuitTableNtf().Size(), 0u);
    EXPECT_EQ(SlotProtoHandler::GetSlotSpinResultNtf().Size(), 0u);
    EXPECT_EQ(updateEvents, 0);

    // The own table's quit is queued; the player who left stays in the room.
    QuitNtf("t1", 3);
    EXPECT_EQ(SlotProtoHandler::GetSlotQuitTableNtf().Size(), 1u);
    EXPECT_EQ(updateEvents, 1);
    EXPECT_EQ(SlotProtoHandler::GetPlayerInfoBySeatNO(3)->userid(), "other");
}

// Spins of a seat are added into the entry that still waits in the queue. In the third case seat 2
// bets 100 + 100 + 50 = 250 and wins 0 + 500 + 5,000,000,000. In the fourth, seat 3's spin comes
// in between, yet seat 2's second spin still finds its own entry rather than just the newest one.
// In the last, kMax + 10 stays at kMax instead of overflowing, while the bet still grows to 2.
TEST_F(SlotProtoHandlerTest, SpinResultsKeepOneEntryPerSeatAddingItsSpins) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Spin {
        std::int32_t seat;
        std::int64_t bet, win;
    };
    struct Case {
        const char* what;
        std::vector<Spin> spins;
        std::size_t entries;
        std::int64_t bet, win;  // of the first entry
    };
    const Case cases[] = {
        {"one spin", {{2, 100, 500}}, 1, 100, 500},
        {"two spins of a seat add up", {{2, 100, 0}, {2, 100, 500}}, 1, 200, 500},
        {"three spins", {{2, 100, 0}, {2, 100, 500}, {2, 50, 5'000'000'000LL}}, 1, 250, 5'000'000'500LL},
        {"other seats apart", {{2, 100, 0}, {3, 50, 70}, {2, 100, 500}}, 2, 200, 500},
        {"held at the limit", {{2, 1, kMax}, {2, 1, 10}}, 1, 2, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The queue is static, so without a reset a case would add its spins to entries left by
        // the case before.
        SlotProtoHandler::ResetState();
        Join("t1");
        updateEvents = 0;
        for (const auto& s : c.spins)
            SpinNtf("t1", s.seat, s.bet, s.win);
        auto& queue = SlotProtoHandler::GetSlotSpinResultNtf();
        ASSERT_EQ(queue.Size(), c.entries);
        EXPECT_EQ(updateEvents, static_cast<int>(c.entries));  // raised for a new entry only
        const auto first = queue.TryPop();
        EXPECT_EQ(first->seatno(), 2);
        EXPECT_EQ(first->betchips(), c.bet);
        EXPECT_EQ(first->winchips(), c.win);
    }
}

// Another thread may look at the flag at any moment while the acknowledgement is taken in: at
// every point the handler lets others see (each log line, the event), a set flag must come with
// the whole table.
TEST_F(SlotProtoHandlerTest, JoinedOnlyOnceTheWholeTableIsThere) {
    std::vector<std::string> seenEarly;
    // An unset flag is fine at any point, so the check returns early. Once it is set, table, seat,
    // player count, room list and slot data must all be present. The place is copied into a string
    // because the viewed log text need not outlive the call.
    const auto check = [&seenEarly](std::string_view where) {
        if (!SlotProtoHandler::IsJoinTableAck()) return;
        const auto room = SlotProtoHandler::GetUsersInRoom(0);
        if (SlotProtoHandler::TableId() != "t1" || SlotProtoHandler::SeatNo() != 2 ||
            SlotProtoHandler::PlayersCount() != 2 || room->Size() != 2 || !SlotProtoHandler::_getDataAck())
            seenEarly.emplace_back(where);
    };
    auto previous = Engine::Log::SetSink([&](Engine::Log::Channel, std::string_view text) { check(text); });
    Events::Messenger::AddListener<>("JoinTableAck", [&] { check("JoinTableAck event"); });
    Join("t1");
    // The sink refers to locals of this test, so the previous one has to be back before they go
    // out of scope.
    Engine::Log::SetSink(std::move(previous));
    EXPECT_TRUE(SlotProtoHandler::IsJoinTableAck());
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(seenEarly.empty()) << "joined before the table was filled, at: " << seenEarly.front();
}

// Clearing the room drops the players and the joined flag, but notifications still waiting and the
// slot data survive.
TEST_F(SlotProtoHandlerTest, ClearRoomKeepsTheQueues) {
    Join("t1");
    QuitNtf("t1", 3);
    SlotProtoHandler::ClearRoomPlayerInfo();
    EXPECT_FALSE(SlotProtoHandler::IsJoinTableAck());
    EXPECT_FALSE(SlotProtoHandler::GetPlayerInfoBySeatNO(2));
    EXPECT_EQ(SlotProtoHandler::GetSlotQuitTableNtf().Size(), 1u);
    EXPECT_TRUE(SlotProtoHandler::_getDataAck());
}

// With no spin waiting (the spin was given up, or never sent), a reply belongs to nothing.
TEST_F(SlotProtoHandlerTest, SpinAcknowledgementWithoutAWaitingSpinIsDropped) {
    SlotSpinAck ack;
    ack.set_result(0);
    ack.set_matrix("[[1]]");
    SlotProtoHandler::SlotSpinAck(108, ack.SerializeAsString());
    EXPECT_FALSE(SlotProtoHandler::_spinAck());
    // These bytes do not decode: 0xff announces a further varint byte that never comes. Nothing
    // may be stored from them either.
    SlotProtoHandler::SlotSpinAck(108, "\xff");
    EXPECT_FALSE(SlotProtoHandler::_spinAck());
    // Without a session the request cannot leave: the spin fails at once and waits for nothing.
    SlotProtoHandler::SendSpinReq({.lines = 25, .perLine = 100});
    EXPECT_TRUE(SlotProtoHandler::IsSpinRequestLost());
    EXPECT_EQ(SlotProtoHandler::AwaitedSpinId(), 0);
    // Clearing the spin data also takes back the lost mark, which would otherwise still stand for
    // the next spin.
    SlotProtoHandler::ClearSlotSpinData();
    EXPECT_FALSE(SlotProtoHandler::IsSpinRequestLost());
}

TEST_F(SlotProtoHandlerTest, SystemNotificationsAreQueued) {
    sysmsg::SysUserWinLargeChipsNtf win;
    win.set_nickname("lucky");
    win.set_gamename("Pirate");
    win.set_viplevel(1);
    // Above 2^31 - 1, so a win narrowed to 32 bits on its way through the queue would show.
    win.set_winchips(3'000'000'000LL);
    GameNotificationMsgHandler::WinLargeChipsNtf(1051, win.SerializeAsString());
    const auto got = GameNotificationMsgHandler::GetWinLargeChipsNtf().TryPop();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->winchips(), 3'000'000'000LL);

    sysmsg::SysPopupMessageNtf pop;
    pop.set_msg("hello");
    auto& popups = GameNotificationMsgHandler::GetPopupMessageNtf();
    popups.Clear();
    // Five more than the queue may hold; the size must stop at the limit. All carry the same text,
    // so the test does not settle which ones are dropped.
    for (std::size_t i = 0; i < GameNotificationMsgHandler::kMaxPopupMessages + 5; ++i)
        GameNotificationMsgHandler::SysPopupMessageNtf(1052, pop.SerializeAsString());
    EXPECT_EQ(popups.Size(), GameNotificationMsgHandler::kMaxPopupMessages);
}

TEST(ProtoHandlerDispatch, TableAndFailureRules) {
    std::vector<std::uint32_t> seen;
    ASSERT_TRUE(ProtoHandler::RegisterHandler(
        5001, [&](std::uint32_t id, const std::string&) { seen.push_back(id); }));
    // A second handler for a taken id is refused and the first stays in place, which the single
    // entry in seen confirms further down.
    EXPECT_FALSE(ProtoHandler::RegisterHandler(5001, [](std::uint32_t, const std::string&) {}));
    ASSERT_TRUE(ProtoHandler::RegisterHandler(
        5002, [](std::uint32_t, const std::string&) { throw std::runtime_error("handler fault"); }));

    Message withBody;
    withBody.mutable_head()->set_version(1);
    withBody.mutable_head()->set_sequence(1);
    withBody.mutable_head()->set_timestamp(0);
    withBody.set_body("");
    // Differs from withBody only in that the body field is absent, which Dispatch must tell from a
    // body that is present.
    Message bodiless = withBody;
    bodiless.clear_body();

    ProtoHandler::Dispatch(20, &withBody);    // no handler: dropped
    // The exception must end inside Dispatch; if it escaped, the calls below would not run.
    ProtoHandler::Dispatch(5002, &withBody);  // a failing handler is cut short
    ProtoHandler::Dispatch(5001, nullptr);    // no decoded envelope
    ProtoHandler::Dispatch(5001, &bodiless);  // no body
    ProtoHandler::Dispatch(5001, &withBody);  // the first handler still gets its frames
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{5001}));

    // The handler table outlives this test and the handler of 5001 refers to the local seen, so
    // both ids are removed before returning. A second removal of the same id reports false.
    EXPECT_TRUE(ProtoHandler::UnRegisterHandler(5001));
    EXPECT_FALSE(ProtoHandler::UnRegisterHandler(5001));
    ProtoHandler::UnRegisterHandler(5002);
}

TEST(ProtoHandlerReadMessage, RangesAndFailures) {
    SlotSpinReq req;
    req.set_betlines(25);
    req.set_betunit(100);
    // Two filler bytes put the message at offset 2. Values 25 and 100 each fit one varint byte, so
    // with their tags the request takes 4 bytes: length 4 covers it whole, while length 2 ends
    // after the first field.
    const std::string bytes = "xx" + req.SerializeAsString();
    const auto whole = ProtoHandler::ReadMessage<SlotSpinReq>(bytes, 2);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->betunit(), 100);
    EXPECT_TRUE(ProtoHandler::ReadMessage<SlotSpinReq>(bytes, 2, 4));
    EXPECT_FALSE(ProtoHandler::ReadMessage<SlotSpinReq>(bytes, 2, 2));  // betUnit missing
    // The buffer is only 6 bytes long, so 40 bytes from offset 2 run past its end. A negative
    // offset and one beyond the end must likewise give no message rather than read outside the
    // buffer.
    EXPECT_FALSE(ProtoHandler::ReadMessage<SlotSpinReq>(bytes, 2, 40));
    EXPECT_FALSE(ProtoHandler::ReadMessage<SlotSpinReq>(bytes, -1));
    EXPECT_FALSE(ProtoHandler::ReadMessage<SlotSpinReq>(bytes, 99));
}

}  // namespace
