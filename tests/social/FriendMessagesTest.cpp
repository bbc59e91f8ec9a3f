// In-game friends over the local game server's socket, between two verified players: search,
// invitation with its notice, acceptance, the list on both sides, refusal and removal; the acting
// player is always the connection's own, and the names in notices are the server's.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "net/ChatProtoHandler.h"
#include "net/FriendsProtoHandler.h"
#include "net/SessionSource.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/friend.pb.h"
#include "net/support/TestPeer.h"
#include "support/LogCapture.h"

namespace {

namespace pc = Zeph::Protocol::connect;
namespace pf = Zeph::Protocol::friend_;
using DevserverTest::Session;
using DevserverTest::SocketClient;

// Every test starts with a running server and two players on verified connections: a is Alice on
// ca, b is Bob on cb. A request sent on ca therefore acts as Alice, whatever its body says.
class FriendMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        ASSERT_TRUE(server);
        a = Login("phone-a", "Alice");
        b = Login("phone-b", "Bob");
        ca = Verified(a);
        cb = Verified(b);
    }
    // Logs a device in over HTTP and writes the nickname straight into the server's store, which
    // gives the tests a known name to expect in notices and lists. A failed login is recorded and
    // yields an empty session, because a fatal assertion cannot be used in a function that returns
    // a value.
    Session Login(const std::string& device, const std::string& nick) {
        auto s = DevserverTest::Login(server->httpPort(), device);
        EXPECT_TRUE(s);
        if (!s) return {};
        auto p = server->store().Find(std::stoll(s->uid));
        EXPECT_TRUE(p);
        server->store().SetProfile(p->uid, nick, 0, 0, "", "");
        return *s;
    }
    // Opens a new connection and waits for the verify acknowledgement before handing it out, so a
    // friend request sent next cannot overtake the verification. Calling it again for the same
    // session gives that player a further connection.
    std::unique_ptr<SocketClient> Verified(const Session& s) {
        auto c = std::make_unique<SocketClient>(server->socketPort());
        pc::VerifyReq verify;
        verify.set_userid(s.uid);
        verify.set_sessionkey(s.skey);
        c->Send(pc::MSGID_VERIFY_REQ, &verify);
        const auto ack = c->Expect<pc::VerifyAck>(pc::MSGID_VERIFY_ACK);
        EXPECT_TRUE(ack && ack->result() == 0);
        return c;
    }
    template <class Req>
    static Req Request(const std::string& dst, const std::string& nick = "Claimed Name") {
        // The default nickname matches neither player's stored name, so a notice shows whether the
        // server used its own name or the claimed one.
        Req req;
        req.set_dstuserid(dst);
        req.set_mynickname(nick);
        return req;
    }
    // One request of the given kind; the result of its acknowledgement (-1 for none).
    template <class Req>
    static int Act(SocketClient& c, uint32_t id, const std::string& dst) {
        // The acknowledgement of a request has the next message id. It is read as a
        // FriendInviteAck for all four kinds of request, since the result is the one field needed
        // here.
        const Req req = Request<Req>(dst);
        c.Send(id, &req);
        const auto ack = c.Expect<pf::FriendInviteAck>(id + 1);
        return ack ? ack->result() : -1;
    }
    // Turns each friend into "id:nickname:online", so a whole list can be compared in one check;
    // Bob with id 12 and connected reads "12:Bob:1". The named id goes into the request as it is,
    // which lets a test name someone other than the connection's player.
    static std::vector<std::string> List(SocketClient& c, const std::string& named) {
        pf::FriendSearchReq req;
        req.set_dstuserid(named);
        c.Send(pf::MSGID_FRIEND_LIST_REQ, &req);
        const auto ack = c.Expect<pf::FriendListAck>(pf::MSGID_FRIEND_LIST_ACK);
        EXPECT_TRUE(ack && ack->result() == 0);
        std::vector<std::string> out;
        if (ack)
            for (const auto& u : ack->users())
                out.push_back(u.userid() + ":" + u.nickname() + ":" + std::to_string(u.online()));
        return out;
    }
    // Waits for a notice the server pushes on this connection without a request from it; nullopt
    // when none comes.
    static std::optional<pf::MessageInfo> Notice(SocketClient& c) {
        const auto ntf = c.Expect<pf::FriendMessageNtf>(pf::MSGID_FRIEND_MSG_NTF);
        if (!ntf) return std::nullopt;
        return ntf->info();
    }

    // Members are destroyed from the last to the first: the connections close before the server
    // goes, and the directory with its database is removed last.
    DevserverTest::TempDir dir;
    std::unique_ptr<Devserver::Server> server;
    Session a, b;
    std::unique_ptr<SocketClient> ca, cb;
};

TEST_F(FriendMessages, SearchInviteAndAcceptMakeTwoPlayersFriends) {
    pf::FriendSearchReq search;
    search.set_dstuserid(b.uid);
    ca->Send(pf::MSGID_FRIEND_SEARCH_REQ, &search);
    const auto found = ca->Expect<pf::FriendSearchAck>(pf::MSGID_FRIEND_SEARCH_ACK);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->result(), 0);
    EXPECT_EQ(found->user().userid(), b.uid);
    EXPECT_EQ(found->user().nickname(), "Bob");
    EXPECT_EQ(found->user().online(), 1);

    EXPECT_EQ(Act<pf::FriendInviteReq>(*ca, pf::MSGID_FRIEND_INVITE_REQ, b.uid), 0);
    // Alice sent the invitation, but the notice is read from Bob's connection.
    const auto invited = Notice(*cb);
    ASSERT_TRUE(invited);
    EXPECT_EQ(invited->userid(), a.uid);
    EXPECT_EQ(invited->nickname(), "Alice");  // the server's name, not the one the message claimed
    EXPECT_EQ(invited->msgtype(), pf::FRIEND_MSG_INVITED);
    // The first invitation is still open, so a second one is refused instead of replacing it.
    EXPECT_EQ(Act<pf::FriendInviteReq>(*ca, pf::MSGID_FRIEND_INVITE_REQ, b.uid),
              pf::FRIEND_ERR_ALREADY_INVITED);
    // Only the invited player can accept: the inviter accepting finds no invitation to it.
    EXPECT_EQ(Act<pf::FriendAcceptReq>(*ca, pf::MSGID_FRIEND_ACCEPT_REQ, b.uid), pf::FRIEND_ERR_NOT_INVITED);

    // Accepting names the inviter, so Bob passes Alice's id, and the notice goes back to her.
    EXPECT_EQ(Act<pf::FriendAcceptReq>(*cb, pf::MSGID_FRIEND_ACCEPT_REQ, a.uid), 0);
    const auto accepted = Notice(*ca);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->userid(), b.uid);
    EXPECT_EQ(accepted->msgtype(), pf::FRIEND_MSG_ACCEPTED);
    // Each sees the other, whichever id the list request names.
    EXPECT_EQ(List(*ca, a.uid), std::vector<std::string>{b.uid + ":Bob:1"});
    EXPECT_EQ(List(*cb, a.uid), std::vector<std::string>{a.uid + ":Alice:1"});
    // Friendship counts both ways: Bob never invited Alice, yet his invitation is refused as well.
    EXPECT_EQ(Act<pf::FriendInviteReq>(*cb, pf::MSGID_FRIEND_INVITE_REQ, a.uid),
              pf::FRIEND_ERR_ALREADY_FRIENDS);

    // Friends are kept by the server's store: a new connection finds them; one gone is offline.
    cb.reset();
    // A second connection for Alice, opened while ca is still up.
    auto again = Verified(a);
    // The server sees the closed connection a moment later: asked until then, with a deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<std::string> seen;
    // The list is asked for at least once, even on a slow machine. The loop may also end by the
    // deadline, so the check after it decides the outcome.
    do {
        seen = List(*again, "");
    } while (seen != std::vector<std::string>{b.uid + ":Bob:0"} &&
             std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(seen, std::vector<std::string>{b.uid + ":Bob:0"});

    // Removing takes effect at once, and a repeat is answered with its own error instead of a
    // second success.
    EXPECT_EQ(Act<pf::FriendRemoveReq>(*again, pf::MSGID_FRIEND_REMOVE_REQ, b.uid), 0);
    EXPECT_TRUE(List(*again, a.uid).empty());
    EXPECT_EQ(Act<pf::FriendRemoveReq>(*again, pf::MSGID_FRIEND_REMOVE_REQ, b.uid),
              pf::FRIEND_ERR_NOT_FRIENDS);
}

TEST_F(FriendMessages, ARefusedInvitationLeavesNoFriendship) {
    EXPECT_EQ(Act<pf::FriendInviteReq>(*ca, pf::MSGID_FRIEND_INVITE_REQ, b.uid), 0);
    ASSERT_TRUE(Notice(*cb));
    // Refusing uses up the invitation: Alice gets a notice of it, and Bob's later attempt to
    // accept finds nothing to accept.
    EXPECT_EQ(Act<pf::FriendRefuseReq>(*cb, pf::MSGID_FRIEND_REFUSE_REQ, a.uid), 0);
    const auto refused = Notice(*ca);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->msgtype(), pf::FRIEND_MSG_REFUSED);
    EXPECT_EQ(Act<pf::FriendAcceptReq>(*cb, pf::MSGID_FRIEND_ACCEPT_REQ, a.uid), pf::FRIEND_ERR_NOT_INVITED);
    EXPECT_TRUE(List(*ca, a.uid).empty());
    EXPECT_TRUE(List(*cb, b.uid).empty());
}

TEST_F(FriendMessages, BadTargetsAndBodiesAreRefusedAndChangeNothing) {
    // An id that does not parse gets the same result as a well-formed id nobody has. Only inviting
    // oneself has an error of its own.
    const struct {
        const char* what;
        std::string dst;
        int result;
    } cases[] = {
        {"oneself", a.uid, pf::FRIEND_ERR_SELF},
        {"an unknown player", "999999", 101},
        {"not a number", "bob", 101},
        {"empty", "", 101},
        {"negative", "-5", 101},
    };
    // All rows use one connection, so each row also shows that the refusal before it left the
    // connection working.
    for (const auto& c : cases)
        EXPECT_EQ(Act<pf::FriendInviteReq>(*ca, pf::MSGID_FRIEND_INVITE_REQ, c.dst), c.result) << c.what;
    // A body that is no request: a protocol error, and the connection goes on.
    ca->Send(pf::MSGID_FRIEND_INVITE_REQ, nullptr);
    // The missing body still gets an acknowledgement, so a client waiting for its answer is not
    // left hanging.
    const auto bare = ca->Expect<pf::FriendInviteAck>(pf::MSGID_FRIEND_INVITE_ACK);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->result(), 1);
    pf::FriendSearchReq search;
    search.set_dstuserid("nobody");
    ca->Send(pf::MSGID_FRIEND_SEARCH_REQ, &search);
    const auto missing = ca->Expect<pf::FriendSearchAck>(pf::MSGID_FRIEND_SEARCH_ACK);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->result(), 101);
    // A failed search carries no user at all, not an empty one.
    EXPECT_FALSE(missing->has_user());
    EXPECT_TRUE(List(*ca, a.uid).empty());
    // An unverified connection gets nothing about anyone.
    SocketClient stranger(server->socketPort());
    stranger.Send(pf::MSGID_FRIEND_SEARCH_REQ, &search);
    // Silence is what is expected here, so the wait is kept short.
    EXPECT_FALSE(stranger.Expect<pf::FriendSearchAck>(pf::MSGID_FRIEND_SEARCH_ACK, 300));
}

TEST_F(FriendMessages, PendingInvitationsToOnePlayerAreBounded) {
    auto& store = server->store();
    const int64_t target = std::stoll(b.uid);
    // Fills Bob's pending invitations up to the limit. Each one comes from a different player,
    // because a repeat from the same player would be refused as already invited and would not add
    // to the count. They go directly into the store, which spares a socket for each player.
    for (int i = 0; i < Devserver::PlayerStore::kMaxPendingInvites; ++i) {
        const auto s = DevserverTest::Login(server->httpPort(), "bulk-" + std::to_string(i));
        ASSERT_TRUE(s);
        ASSERT_EQ(store.InviteFriend(std::stoll(s->uid), target), Devserver::FriendStatus::Done);
    }
    // Alice has no invitation open with Bob, so this refusal comes from the limit alone.
    EXPECT_EQ(Act<pf::FriendInviteReq>(*ca, pf::MSGID_FRIEND_INVITE_REQ, b.uid), pf::FRIEND_ERR_FULL);
}

// The game's own session as one of the two players: its friend requests reach the server, and
// the server's answers and the other player's notices reach its handlers.
TEST_F(FriendMessages, TheGameSessionSearchesIsInvitedAndAccepts) {
    using Zeph::Net::StarmoorCasinoSDK;
    // The kept notices are static and outlive a test, so the list is emptied at both ends; the
    // size check below counts on starting from zero.
    auto& kept = Zeph::Net::FriendsProtoHandler::_friendMsgNtfList();
    kept.Clear();
    TestSupport::LogCapture logs;
    // Nothing advances this clock, so session time stands still at 100 past the socket's start
    // while the pump below waits in real time.
    std::atomic<double> clock{StarmoorCasinoSDK::SocketStartTime() + 100.0};
    Zeph::Net::SetClockSource([&clock] { return clock.load(); });
    // The session verifies as Alice with the same key as ca, while Bob stays a plain test
    // connection. Identity, clock and server address are all set before Init.
    Zeph::Net::SetIdentitySource([this] { return Zeph::Net::SessionIdentity{a.uid, a.skey, "Alice"}; });
    StarmoorCasinoSDK::SetServer("127.0.0.1", server->socketPort());
    StarmoorCasinoSDK::Init();
    // The session's main-thread work until `done`, within a deadline a loaded machine meets.
    const auto pump = [](const std::function<bool()>& done) {
        // Each round runs one Update and then looks at the condition, so the session moves forward
        // only while the test pumps it.
        return TestSupport::WaitUntil(
            [&] {
                StarmoorCasinoSDK::Update();
                return done();
            },
            std::chrono::seconds(30));
    };
    ASSERT_TRUE(pump([] { return StarmoorCasinoSDK::_isVerifyOK.load(); }));

    Zeph::Net::ChatProtoHandler::FriendSearchReq(b.uid);
    // The search answer is kept nowhere the test can read, so the log line is what shows that it
    // arrived.
    EXPECT_TRUE(pump(
        [&] { return logs.Contains("FriendSearchAck, userId: " + b.uid + " nickname: Bob online: 1"); }));
    EXPECT_EQ(Act<pf::FriendInviteReq>(*cb, pf::MSGID_FRIEND_INVITE_REQ, a.uid), 0);
    ASSERT_TRUE(pump([&] { return kept.Size() == 1; }));
    {
        // The items are read directly, which needs the list's mutex. The inner block lets go of it
        // before the session is pumped again, as its notice handler adds to the same list.
        std::lock_guard lock(kept.mutex);
        EXPECT_EQ(kept.items[0]->info().userid(), b.uid);
        EXPECT_EQ(kept.items[0]->info().nickname(), "Bob");
        EXPECT_EQ(kept.items[0]->info().msgtype(), pf::FRIEND_MSG_INVITED);
    }
    Zeph::Net::ChatProtoHandler::FriendAcceptReq(b.uid, "Alice");
    // Requests leave with the session's frames.
    EXPECT_TRUE(pump([&] {
        // Looks in the server's store, which proves that the acceptance arrived and took effect,
        // not just that it was sent.
        const auto friends = server->store().Friends(std::stoll(a.uid));
        return friends && friends->size() == 1;
    }));
    const auto accepted = Notice(*cb);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->userid(), a.uid);
    EXPECT_EQ(accepted->msgtype(), pf::FRIEND_MSG_ACCEPTED);
    EXPECT_EQ(List(*cb, b.uid), std::vector<std::string>{a.uid + ":Alice:1"});
    EXPECT_FALSE(logs.Contains(a.skey));  // the session key is never logged
    // The socket is closed before the list is emptied, so a late notice does not stay behind for
    // the next test.
    StarmoorCasinoSDK::CloseSocket();
    kept.Clear();
}

// The client's side: notices are kept in arrival order; answers that do not decode, or say the
// search failed, leave nothing.
TEST(FriendAnswers, NoticesAreKeptInOrderAndBadBodiesAreDropped) {
    using Zeph::Net::FriendsProtoHandler;
    // No server takes part here: serialized bodies are passed straight to the handlers, and the
    // shared list is emptied first because other tests use it too.
    auto& kept = FriendsProtoHandler::_friendMsgNtfList();
    kept.Clear();
    TestSupport::LogCapture logs;
    for (const char* who : {"A", "B"}) {
        pf::FriendMessageNtf ntf;
        ntf.mutable_info()->set_userid(who);
        ntf.mutable_info()->set_nickname(std::string("Nick ") + who);
        ntf.mutable_info()->set_msgtype(pf::FRIEND_MSG_INVITED);
        FriendsProtoHandler::FriendMessageNtf(pf::MSGID_FRIEND_MSG_NTF, ntf.SerializeAsString());
    }
    FriendsProtoHandler::FriendMessageNtf(pf::MSGID_FRIEND_MSG_NTF, "\x0a\x05garbage");
    FriendsProtoHandler::FriendMessageNtf(pf::MSGID_FRIEND_MSG_NTF, "");  // the required info is missing
    // Four bodies went in and two are kept, so a bad body neither adds an empty entry nor removes
    // a good one.
    ASSERT_EQ(kept.Size(), 2u);
    {
        std::lock_guard lock(kept.mutex);
        EXPECT_EQ(kept.items[0]->info().userid(), "A");
        EXPECT_EQ(kept.items[1]->info().userid(), "B");
    }
    EXPECT_TRUE(logs.Contains("FriendMessageNtf, userId: B nickname: Nick B msgType: 1"));

    // The answer carries a complete user, so the nonzero result is the only reason to drop it. The
    // same message with result 0 is then reported, with online as 0 because it was never set.
    pf::FriendSearchAck failed;
    failed.set_result(3);
    failed.mutable_user()->set_userid("7");
    failed.mutable_user()->set_nickname("Seven");
    logs.Clear();
    FriendsProtoHandler::FriendSearchAck(pf::MSGID_FRIEND_SEARCH_ACK, failed.SerializeAsString());
    EXPECT_FALSE(logs.Contains("FriendSearchAck"));
    failed.set_result(0);
    FriendsProtoHandler::FriendSearchAck(pf::MSGID_FRIEND_SEARCH_ACK, failed.SerializeAsString());
    EXPECT_TRUE(logs.Contains("FriendSearchAck, userId: 7 nickname: Seven online: 0"));

    // A flood of notices keeps only the newest.
    for (std::size_t i = 0; i < FriendsProtoHandler::kMaxKeptNotices + 10; ++i) {
        // Each notice has its own id and is complete, so none of them is dropped for its body.
        pf::FriendMessageNtf ntf;
        ntf.mutable_info()->set_userid(std::to_string(i));
        ntf.mutable_info()->set_nickname("n");
        ntf.mutable_info()->set_msgtype(2);
        FriendsProtoHandler::FriendMessageNtf(pf::MSGID_FRIEND_MSG_NTF, ntf.SerializeAsString());
    }
    // A and B were already in the list, so kMaxKeptNotices + 12 valid notices came in all and 12
    // had to make room.
    EXPECT_EQ(kept.Size(), FriendsProtoHandler::kMaxKeptNotices);
    kept.Clear();
}

}  // namespace
