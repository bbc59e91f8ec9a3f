/*
 * Plays a client against a running server: it logs in over HTTP for a uid and session key, then
 * sends protobuf frames over the socket. A connection has to be verified first and seated at a
 * machine second before a spin is accepted. Spin results come from a fixed script that moves on
 * with each accepted spin, so expected wins depend on the order of spins within a test. Balances
 * are read from the server's own store and compared with the replies. Two tests outside the
 * fixture start servers of their own, for a spin that yields no result and for a connection that
 * goes silent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/protocol/chat.pb.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/protocol/sysmsg.pb.h"

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;
using DevserverTest::Session;
using DevserverTest::SocketClient;

// Every spin of the script pays 5 bets per line on line 1; every third pays 100 (a big win).
std::vector<ScriptedSpin> Script() {
    // At the usual bet of 100 per line these entries pay 500, 0 and 10000 chips, against a cost of
    // 2500 for 25 lines.
    return {ScriptedSpin{5}, ScriptedSpin{0}, ScriptedSpin{100}};
}

class SocketProtocolTest : public ::testing::Test {
  protected:
    // A new server for each test also means a script that starts at its first entry, which the
    // tests count on when they expect 500 from the first spin.
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"), Script());
        ASSERT_TRUE(server);
    }

    // The check is EXPECT and not ASSERT because a fatal assertion returns without a value and so
    // does not compile in a function that returns one. The same holds for the other helpers here.
    std::unique_ptr<SocketClient> Connect() {
        auto c = std::make_unique<SocketClient>(server->socketPort());
        EXPECT_TRUE(c->connected());
        return c;
    }

    // Connected, verified and seated at machine s3.
    std::unique_ptr<SocketClient> Seated(const Session& s, ps::SlotJoinTableAck* joined = nullptr) {
        auto c = Connect();
        // Verification has to be answered before the game is opened, because the server ties the
        // game's type string to the verified player.
        pc::VerifyReq verify;
        verify.set_userid(s.uid);
        verify.set_sessionkey(s.skey);
        c->Send(pc::MSGID_VERIFY_REQ, &verify);
        const auto ack = c->Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK);
        EXPECT_TRUE(ack && ack->result() == 0);
        pc::InitGameReq init;
        init.set_type("slot_" + s.uid);
        init.set_name("s3");
        c->Send(pc::MSGID_INIT_GAME_REQ, &init);
        const auto initAck = c->Expect<pc::InitGameAck>(pc::MSGID_INIT_GAME_ACK);
        EXPECT_TRUE(initAck && initAck->result() == 0);
        // One request brings two acknowledgements: the first says that the machine was opened,
        // this one carries the seat, the players at the table and the machine's data.
        const auto join = c->Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK);
        EXPECT_TRUE(join && join->result() == 0);
        // Filled in only when the acknowledgement came; otherwise the caller's message stays empty
        // and its own checks fail.
        if (joined && join) *joined = *join;
        return c;
    }

    // The cost is lines times unit, so 25 lines at 100 cost 2500. A refused spin is answered with
    // the same message and a nonzero result; an empty optional means that no acknowledgement
    // arrived.
    std::optional<ps::SlotSpinAck> Spin(SocketClient& c, int lines, int unit) {
        ps::SlotSpinReq req;
        req.set_betlines(lines);
        req.set_betunit(unit);
        c.Send(ps::MSGID_SPIN_REQ, &req);
        return c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
    }

    // Reads the stored balance rather than one from a reply, so that it shows what was committed.
    // The player must exist, as the lookup is dereferenced unchecked.
    int64_t Chips(const Session& s) { return server->store().Find(std::stoll(s.uid))->chips; }

    Session LoginAs(const std::string& device) {
        auto s = DevserverTest::Login(server->httpPort(), device);
        EXPECT_TRUE(s);
        // After a failed login the test goes on with an empty session, the failure being recorded
        // already.
        return s.value_or(Session{});
    }

    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
};

TEST_F(SocketProtocolTest, UnverifiedConnectionsAreRefusedEverythingButVerify) {
    const Session me = LoginAs("phone-1");
    auto c = Connect();
    pc::InitGameReq init;
    init.set_type("slot_" + me.uid);
    init.set_name("s3");
    c->Send(pc::MSGID_INIT_GAME_REQ, &init);
    auto initAck = c->Expect<pc::InitGameAck>(pc::MSGID_INIT_GAME_ACK);
    ASSERT_TRUE(initAck);
    EXPECT_NE(initAck->result(), 0);
    // A spin before verification is still answered, with an error and no symbol window, so a
    // client does not wait for a reply in vain.
    const auto spin = Spin(*c, 25, 100);
    ASSERT_TRUE(spin);
    EXPECT_NE(spin->result(), 0);
    EXPECT_FALSE(spin->has_matrix());

    // The last key is the right one with a character added, which a comparison of only the leading
    // part would let through.
    for (const std::string& key : {std::string("wrong"), std::string(), me.skey + "x"}) {
        pc::VerifyReq verify;
        verify.set_userid(me.uid);
        verify.set_sessionkey(key);
        c->Send(pc::MSGID_VERIFY_REQ, &verify);
        const auto ack = c->Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK);
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->result(), 101) << key;
    }
    // Three failed attempts must leave the connection open but still unverified, so the same
    // request is refused again.
    c->Send(pc::MSGID_INIT_GAME_REQ, &init);
    initAck = c->Expect<pc::InitGameAck>(pc::MSGID_INIT_GAME_ACK);
    ASSERT_TRUE(initAck);
    EXPECT_NE(initAck->result(), 0);
    EXPECT_EQ(Chips(me), Rules::kStartChips);
}

TEST_F(SocketProtocolTest, InitGameAnswersBothAcknowledgementsAndRefusesAnotherPlayersType) {
    const Session me = LoginAs("phone-1");
    ps::SlotJoinTableAck joined;
    auto c = Seated(me, &joined);
    EXPECT_FALSE(joined.tableid().empty());
    ASSERT_EQ(joined.players_size(), 1);
    EXPECT_EQ(joined.players(0).userid(), me.uid);
    EXPECT_EQ(joined.players(0).chips(), Rules::kStartChips);
    EXPECT_EQ(joined.slotdata().result(), 0);
    // The machine's data travels as JSON text inside the protobuf message and must be an object
    // even for a player who has never spun.
    EXPECT_TRUE(nlohmann::ordered_json::parse(joined.slotdata().persistdata()).is_object());

    pc::InitGameReq init;
    // The uid in the type is not the verified one, which gives 101. The second request below has
    // the right uid but a machine that does not exist, which gives 102. Both are sent on a
    // connection that is already seated.
    init.set_type("slot_999999");
    init.set_name("s3");
    c->Send(pc::MSGID_INIT_GAME_REQ, &init);
    auto ack = c->Expect<pc::InitGameAck>(pc::MSGID_INIT_GAME_ACK);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 101);
    init.set_type("slot_" + me.uid);
    init.set_name("s99");
    c->Send(pc::MSGID_INIT_GAME_REQ, &init);
    ack = c->Expect<pc::InitGameAck>(pc::MSGID_INIT_GAME_ACK);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 102);
}

TEST_F(SocketProtocolTest, SpinChargesTheBetPaysTheWinAndStoresTheBalanceBeforeReplying) {
    const Session me = LoginAs("phone-1");
    auto c = Seated(me);
    const auto ack = Spin(*c, 25, 100);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 0);
    EXPECT_EQ(ack->playercoins(), Rules::kStartChips);  // the balance before cost and payout
    EXPECT_EQ(ack->paytoken(), 2500);
    EXPECT_EQ(ack->totallinepayout(), 500);
    const auto matrix = nlohmann::ordered_json::parse(ack->matrix());
    // The window is three arrays of five symbols, and the wins hold one entry for each of the 25
    // lines bet.
    ASSERT_EQ(matrix.size(), 3u);
    EXPECT_EQ(matrix[0].size(), 5u);
    const auto wins = nlohmann::ordered_json::parse(ack->longwins());
    ASSERT_EQ(wins.size(), 25u);
    // Compact JSON text, as a JSON writer puts it.
    EXPECT_EQ(ack->matrix(), matrix.dump());
    EXPECT_EQ(ack->longwins(), wins.dump());
    // The low 32 bits of a win entry hold the multiplier of the line, here the 5 of the script's
    // first entry. The mask keeps whatever the upper half carries out of the comparison.
    EXPECT_EQ(wins[0].get<int64_t>() & 0xffffffff, 5);
    // The client's view: playerCoins - payToken + total payout.
    const int64_t shown =
        ack->playercoins() - ack->paytoken() + ack->totallinepayout() + ack->totalminigamepayout();
    // The client computes its balance from the reply, so the store has to reach the same figure:
    // start - 2500 + 500, plus any minigame payout. The next spin's reply must begin from it as
    // well.
    EXPECT_EQ(Chips(me), shown);
    // Experience grows by the chips bet, not by the chips won.
    EXPECT_EQ(server->store().Find(std::stoll(me.uid))->exp, 2500);

    const auto next = Spin(*c, 25, 100);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->playercoins(), shown);
}

// Frames that arrive in one piece behind a spin wait for its commit and are answered after it, in
// order; an oversize header behind a spin ends the connection once the spin is stored (its reply
// is dropped with the connection).
TEST_F(SocketProtocolTest, FramesBehindASpinAreAnsweredAfterItInOrder) {
    const Session me = LoginAs("phone-1");
    ps::SlotSpinReq req;
    req.set_betlines(25);
    req.set_betunit(100);
    const ps::SlotQuitTableReq quit;
    {
        auto c = Seated(me);
        // All three frames leave in one write, so the server has the second spin and the quit in
        // hand while the first spin is still being stored. Handling the quit early would leave the
        // second spin without a table.
        c->SendRaw(EncodeFrame(ps::MSGID_SPIN_REQ, &req, 7) + EncodeFrame(ps::MSGID_SPIN_REQ, &req, 8) +
                   EncodeFrame(ps::MSGID_QUIT_TABLE_REQ, &quit, 9));
        const auto first = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
        const auto second = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
        const auto left = c->Expect<ps::SlotQuitTableAck>(ps::MSGID_QUIT_TABLE_ACK);
        ASSERT_TRUE(first && second && left);
        EXPECT_EQ(first->result(), 0);
        EXPECT_EQ(second->result(), 0);
        EXPECT_EQ(left->result(), 0);
        EXPECT_EQ(first->playercoins(), Rules::kStartChips);
        // The second spin must start from the balance the first one left: start - 2500 + 500. Were
        // both to read the balance at the same time, one charge would be lost.
        EXPECT_EQ(second->playercoins(), Rules::kStartChips - 2500 + first->totallinepayout());
        EXPECT_EQ(Chips(me), second->playercoins() - 2500 + second->totallinepayout());
    }
    const int64_t before = Chips(me);
    auto c = Seated(me);
    // The first four bytes are a big-endian length, 0x00010001 = 65537. The explicit size of 8 is
    // needed because the literal contains zero bytes, at which a plain conversion to string would
    // stop.
    c->SendRaw(EncodeFrame(ps::MSGID_SPIN_REQ, &req, 7) + std::string("\0\1\0\1\0\0\0\x6b", 8));
    EXPECT_TRUE(c->WaitClosed());
    // Takes the cost out again so that only the win is left. Had the spin not been stored, the
    // balance would still be at its old value and this would give 2500, which is none of the
    // accepted wins.
    const int64_t paid = Chips(me) - (before - 2500);
    EXPECT_TRUE(paid == 0 || paid == 500 || paid == 10000) << paid;  // one spin of the script
}

TEST_F(SocketProtocolTest, BadBetsAreRefusedAndChangeNothing) {
    const Session me = LoginAs("phone-1");
    auto c = Seated(me);
    // Each row is a bet and the result it must give: 106 for lines or a unit out of range, 208 for
    // a valid bet the player cannot pay. 25 times INT32_MAX is 53687091175, far beyond 32 bits, so
    // the unit has to be refused before a narrow product could wrap to a small cost.
    const struct {
        int lines;
        int unit;
        int result;
    } cases[] = {
        {25, -100, 106},      {-1, 100, 106},   {0, 100, 106},
        {25, 0, 106},         {1000, 100, 106}, {25, Rules::kMaxBetPerLine + 1, 106},
        {25, INT32_MAX, 106}, {25, 5000, 208},  // 125000 chips: more than the balance
    };
    for (const auto& bet : cases) {
        const auto ack = Spin(*c, bet.lines, bet.unit);
        ASSERT_TRUE(ack) << bet.lines << " x " << bet.unit;
        EXPECT_EQ(ack->result(), bet.result) << bet.lines << " x " << bet.unit;
        EXPECT_EQ(ack->playercoins(), Rules::kStartChips);
        // A refusal for lack of chips carries a window, as the client needs one to read it.
        EXPECT_EQ(!ack->matrix().empty(), bet.result == 208);
        // Checked after each bet and against the same starting value, so a single wrong charge
        // shows at the row that caused it.
        EXPECT_EQ(Chips(me), Rules::kStartChips);
    }
    // The script was not advanced by the refusals: the first real spin pays its 5 bets.
    const auto ack = Spin(*c, 25, 100);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->totallinepayout(), 500);
}

TEST_F(SocketProtocolTest, MalformedInputIsDroppedAndTheConnectionGoesOn) {
    const Session me = LoginAs("phone-1");
    auto c = Seated(me);
    // A frame whose payload is not a Message, a frame of an unknown id, a spin body missing a
    // required field, and a bodiless spin.
    c->SendRaw(std::string("\0\0\0\3\0\0\0\x6b\xff\xff\xff", 11));
    c->Send(4242, nullptr);
    ps::SlotGetDataReq wrong;
    wrong.set_slotid("s3");
    c->Send(ps::MSGID_SPIN_REQ, &wrong);  // decodes as a spin without betLines/betUnit
    auto ack = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 1);
    // Sent without any body, the spin gets result 1 just like the one whose fields are missing.
    c->Send(ps::MSGID_SPIN_REQ, nullptr);
    ack = c->Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 1);
    EXPECT_EQ(Chips(me), Rules::kStartChips);
    // An ordinary spin at the end shows that the reader is still in step with the frame borders
    // and that the seat was kept.
    ack = Spin(*c, 25, 100);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 0);
}

TEST_F(SocketProtocolTest, OversizeAndTruncatedFramesEndOnlyTheirConnection) {
    const Session me = LoginAs("phone-1");
    const Session other = LoginAs("phone-2");
    // A second player at the same table, whose connection must survive and who is told when the
    // first one's seat is freed.
    auto watcher = Seated(other);
    {
        ps::SlotJoinTableAck joined;
        auto c = Seated(me, &joined);
        c->SendRaw(std::string("\0\1\0\1\0\0\0\x6b", 8));  // 65537 bytes declared
        EXPECT_TRUE(c->WaitClosed());
        // The seat is given up with the connection.
        const auto left = watcher->Expect<ps::SlotQuitTableNtf>(ps::MSGID_QUIT_TABLE_NTF);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->seatno(), joined.seatno());
    }
    {
        auto c = Seated(me);
        ps::SlotSpinReq req;
        req.set_betlines(25);
        req.set_betunit(100);
        const std::string frame = EncodeFrame(ps::MSGID_SPIN_REQ, &req, 9);
        // The frame is two bytes short and then the sending side is closed, so the rest can never
        // come. The server has to close the connection and must not run the incomplete spin, which
        // the balance below confirms.
        c->SendRaw(frame.substr(0, frame.size() - 2));
        c->CloseWrite();
        EXPECT_TRUE(c->WaitClosed());
    }
    EXPECT_EQ(Chips(me), Rules::kStartChips);
    // The player can come back and spin at once, so neither broken connection left a seat or a
    // pending spin behind.
    auto c = Seated(me);
    const auto ack = Spin(*c, 25, 100);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 0);
}

TEST_F(SocketProtocolTest, TablePlayersHearJoinsSpinsChatAndQuitsAndEveryoneHearsBigWins) {
    const Session a = LoginAs("phone-a");
    const Session b = LoginAs("phone-b");
    ps::SlotJoinTableAck joinedA, joinedB;
    // The order matters: a sits down first and so hears of b's arrival, while b learns of a from
    // the player list of its own join, which then has two entries.
    auto ca = Seated(a, &joinedA);
    auto cb = Seated(b, &joinedB);
    EXPECT_EQ(joinedA.tableid(), joinedB.tableid());
    EXPECT_EQ(joinedB.players_size(), 2);

    const auto ntf = ca->Expect<ps::SlotJoinTableNtf>(ps::MSGID_JOIN_TABLE_NTF);
    ASSERT_TRUE(ntf);
    EXPECT_EQ(ntf->player().userid(), b.uid);
    EXPECT_EQ(ntf->player().seatno(), joinedB.seatno());

    ASSERT_TRUE(Spin(*cb, 25, 100));
    const auto spun = ca->Expect<ps::SlotSpinResultNtf>(ps::MSGID_SPIN_RESULT_NTF);
    ASSERT_TRUE(spun);
    EXPECT_EQ(spun->seatno(), joinedB.seatno());
    EXPECT_EQ(spun->betchips(), 2500);
    EXPECT_EQ(spun->winchips(), 500);

    ps::TableChatNtf chat;
    chat.set_fromuserid(a.uid);  // a forged sender is replaced by the verified one
    chat.mutable_chatinfo()->set_type(2);
    chat.mutable_chatinfo()->set_content("hello");
    // Chat goes up as a table message and reaches the others as a public chat message, which is
    // why a different type is awaited.
    cb->Send(ps::MSGID_TABLE_CHAT_NTF, &chat);
    const auto heard =
        ca->Expect<Zeph::Protocol::chat::ChatPublicNtf>(Zeph::Protocol::chat::MSGID_PUBLIC_CHAT_NTF);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->fromuserid(), b.uid);
    EXPECT_EQ(heard->chatinfo().content(), "hello");

    ASSERT_TRUE(Spin(*cb, 25, 100));  // pays nothing
    ASSERT_TRUE(Spin(*cb, 25, 100));  // 100 bets per line: a banner for everyone
    // The third script entry pays 100 times the bet of 100, so 10000 chips. The winner's own
    // connection gets the banner too.
    for (SocketClient* c : {ca.get(), cb.get()}) {
        const auto banner = c->Expect<Zeph::Protocol::sysmsg::SysUserWinLargeChipsNtf>(
            Zeph::Protocol::sysmsg::MSGID_WIN_LARGE_CHIPS_NTF);
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->winchips(), 10000);
        EXPECT_EQ(banner->gamename(), "s3");
    }

    cb->Send(ps::MSGID_QUIT_TABLE_REQ, nullptr);
    const Zeph::Protocol::slot::SlotQuitTableReq quit;
    cb->Send(ps::MSGID_QUIT_TABLE_REQ, &quit);
    const auto quitAck = cb->Expect<ps::SlotQuitTableAck>(ps::MSGID_QUIT_TABLE_ACK);
    ASSERT_TRUE(quitAck);
    EXPECT_EQ(quitAck->result(), 0);
    const auto left = ca->Expect<ps::SlotQuitTableNtf>(ps::MSGID_QUIT_TABLE_NTF);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->seatno(), joinedB.seatno());
    // After quitting, a spin has no table.
    const auto ack = Spin(*cb, 25, 100);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 102);
}

TEST_F(SocketProtocolTest, ClosingTheConnectionFreesTheSeatForTheOthers) {
    const Session a = LoginAs("phone-a");
    const Session b = LoginAs("phone-b");
    auto ca = Seated(a);
    ps::SlotJoinTableAck joinedB;
    { auto cb = Seated(b, &joinedB); }
    // The client of b went out of scope without a quit request. The others get the same notice as
    // for a proper quit, with the seat number saved from the join.
    const auto left = ca->Expect<ps::SlotQuitTableNtf>(ps::MSGID_QUIT_TABLE_NTF);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->seatno(), joinedB.seatno());
}

}  // namespace
}  // namespace Devserver

namespace Devserver {
namespace {

// When the game engine gives no result for a spin, the player is told so with 108 and keeps every
// chip. The script's first entry is such a spin and the second an ordinary one.
TEST(SocketEngineFault, ASpinWithoutAResultChargesNothing) {
    DevserverTest::TempDir dir;
    ScriptedSpin broken;
    broken.noResult = true;
    auto server =
        DevserverTest::StartServer(dir.File("players.db"), dir.File("static"), {broken, ScriptedSpin{5}});
    ASSERT_TRUE(server);
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    SocketClient c(server->socketPort());
    pc::VerifyReq verify;
    verify.set_userid(me->uid);
    verify.set_sessionkey(me->skey);
    c.Send(pc::MSGID_VERIFY_REQ, &verify);
    pc::InitGameReq init;
    init.set_type("slot_" + me->uid);
    init.set_name("s3");
    c.Send(pc::MSGID_INIT_GAME_REQ, &init);
    // The requests above are sent without waiting for their answers. The join acknowledgement
    // comes last and is enough to know that verification and opening both worked.
    ASSERT_TRUE(c.Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK));
    ps::SlotSpinReq spin;
    spin.set_betlines(25);
    spin.set_betunit(100);
    c.Send(ps::MSGID_SPIN_REQ, &spin);
    auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 108);
    EXPECT_TRUE(ack->matrix().empty());  // the client ends the spin as failed
    EXPECT_EQ(server->store().Find(std::stoll(me->uid))->chips, Rules::kStartChips);
    // The same bet on the same connection now takes the second entry. Its reply starts from the
    // full starting balance, so the failed spin left no charge and no lock behind.
    c.Send(ps::MSGID_SPIN_REQ, &spin);
    ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->result(), 0);
    EXPECT_EQ(ack->playercoins(), Rules::kStartChips);
}

TEST(SocketIdle, ASilentConnectionIsClosedAndItsSeatFreed) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"),
                                             std::make_unique<FixedSpinnerFactory>(), 300);
    ASSERT_TRUE(server);
    const auto a = DevserverTest::Login(server->httpPort(), "phone-a");
    const auto b = DevserverTest::Login(server->httpPort(), "phone-b");
    ASSERT_TRUE(a && b);
    // Does the work of the fixture's Seated for a test that is not part of the fixture.
    const auto seat = [&](const Session& s) {
        auto c = std::make_unique<SocketClient>(server->socketPort());
        pc::VerifyReq verify;
        verify.set_userid(s.uid);
        verify.set_sessionkey(s.skey);
        c->Send(pc::MSGID_VERIFY_REQ, &verify);
        pc::InitGameReq init;
        init.set_type("slot_" + s.uid);
        init.set_name("s3");
        c->Send(pc::MSGID_INIT_GAME_REQ, &init);
        EXPECT_TRUE(c->Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK));
        return c;
    };
    auto ca = seat(*a);
    auto cb = seat(*b);
    // a keeps talking, b falls silent.
    std::optional<ps::SlotQuitTableNtf> left;
    // Each round sends one heartbeat and then waits briefly for the notice. The heartbeats keep
    // a's own connection from going idle, and the bound of 20 rounds makes the test fail rather
    // than hang when b's seat is never freed.
    for (int i = 0; i < 20 && !left; ++i) {
        ca->Send(pc::MSGID_HEARTBEAT_NTF, nullptr);
        left = ca->Expect<ps::SlotQuitTableNtf>(ps::MSGID_QUIT_TABLE_NTF, 100);
    }
    ASSERT_TRUE(left);
    // The client of b is alive up to here, so the seat was freed by the server closing the
    // connection and not by the client going away.
    EXPECT_TRUE(cb->WaitClosed());
}

}  // namespace
}  // namespace Devserver
