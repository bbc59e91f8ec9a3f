// Invitation rewards granted by the server: a share pays only after a big win the server settled
// for the player, once per big win; invitations pay per friend, once a day per friend, under the
// day's quota, which the next UTC day renews. What is granted the change log may then carry.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::json;

// Recipient ids "<prefix>1" to "<prefix>n" as the form's JSON list.
std::string Friends(const std::string& prefix, int n) {
    json ids = json::array();
    for (int i = 1; i <= n; ++i)
        ids.push_back(prefix + std::to_string(i));
    return ids.dump();
}

class InviteRewardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A big win (90 bets per line), then a small one.
        server = DevserverTest::StartBigThenSmallWinServer(dir, [this] { return now.load(); });
        ASSERT_NE(server, nullptr);
        me = Join("phone-1");
    }
    Session Join(const std::string& device) {
        const auto s = DevserverTest::Login(server->httpPort(), device);
        EXPECT_TRUE(s);
        return s.value_or(Session{});
    }
    // Spins at s1 with one line of `unit`: the wins, as the server settled them.
    std::vector<int64_t> Spins(const Session& s, int count, int unit) {
        DevserverTest::SocketClient c(server->socketPort());
        EXPECT_TRUE(DevserverTest::SitDown(c, s, "s1"));
        std::vector<int64_t> wins;
        for (int i = 0; i < count; ++i) {
            const auto ack = DevserverTest::SpinOnce(c, 1, unit);
            EXPECT_TRUE(ack && ack->result() == 0);
            if (ack) wins.push_back(ack->totallinepayout() + ack->totalminigamepayout());
        }
        return wins;
    }
    json Report(const Session& s, const std::string& form) {
        return DevserverTest::Call(server->httpPort(), "POST", "/api/user/invitereward", form, s.cookie());
    }
    json Share(const Session& s, int64_t win, const std::string& to, int quota = 30) {
        return Report(s, "kind=share&win=" + std::to_string(win) + "&quota=" + std::to_string(quota) +
                             "&to=" + httplib::detail::encode_query_param(to));
    }
    json Invite(const Session& s, const std::string& to, int quota = 20) {
        return Report(s, "kind=friends&quota=" + std::to_string(quota) +
                             "&to=" + httplib::detail::encode_query_param(to));
    }
    int64_t Unclaimed(const Session& s) {
        return server->store().UnclaimedCredit(std::stoll(s.uid)).value_or(-1);
    }

    DevserverTest::TempDir dir;
    std::atomic<int64_t> now{1798588800};  // 2026-12-30T00:00:00Z
    std::unique_ptr<Server> server;
    Session me;
};

TEST_F(InviteRewardTest, AShareAfterABigWinPaysOncePerBigWin) {
    const int64_t before = Unclaimed(me);
    // No big win yet: nothing is granted.
    EXPECT_EQ(Share(me, 900, Friends("f", 6))["code"], 403);
    EXPECT_EQ(Unclaimed(me), before);

    const auto wins = Spins(me, 2, 10);
    ASSERT_EQ(wins, (std::vector<int64_t>{900, 50}));
    // The small win is none to share; another amount than the big win's neither.
    EXPECT_EQ(Share(me, 50, Friends("f", 6))["code"], 403);
    EXPECT_EQ(Share(me, 901, Friends("f", 6))["code"], 403);
    const json paid = Share(me, 900, Friends("f", 6));
    ASSERT_EQ(paid["code"], 0);
    EXPECT_EQ(paid["data"]["paid"], 6 * Rules::kShareInviteChips);
    EXPECT_EQ(paid["data"]["rewarded"], 6);
    EXPECT_EQ(paid["data"]["left"], Rules::kShareInvitesPerDay - 6);
    EXPECT_EQ(Unclaimed(me), before + 6 * Rules::kShareInviteChips);
    // The same share again, or with other friends: the big win was shared.
    EXPECT_EQ(Share(me, 900, Friends("f", 6))["code"], 403);
    EXPECT_EQ(Share(me, 900, Friends("g", 6))["code"], 403);
    EXPECT_EQ(Unclaimed(me), before + 6 * Rules::kShareInviteChips);

    // Another player cannot share my big win.
    const Session other = Join("phone-2");
    Spins(me, 2, 10);
    EXPECT_EQ(Share(other, 900, Friends("h", 3))["code"], 403);

    // A big win older than the share window is gone.
    now += Rules::kBigWinShareSeconds + 1;
    EXPECT_EQ(Share(me, 900, Friends("h", 3))["code"], 403);
}

TEST_F(InviteRewardTest, AFeedPostOfABigWinPaysTheServersDrawOnce) {
    const auto Feed = [&](const Session& s, int64_t win) {
        return Report(s, "kind=feed&win=" + std::to_string(win));
    };
    const int64_t before = Unclaimed(me);
    EXPECT_EQ(Feed(me, 900)["code"], 403);  // no big win yet
    EXPECT_EQ(Feed(me, 0)["code"], 400);
    ASSERT_EQ(Spins(me, 2, 10), (std::vector<int64_t>{900, 50}));
    EXPECT_EQ(Feed(me, 50)["code"], 403);
    const json paid = Feed(me, 900);
    ASSERT_EQ(paid["code"], 0);
    const int64_t chips = paid["data"]["paid"];
    EXPECT_GE(chips, Rules::kFeedRewardMinSteps * Rules::kFeedRewardStep);
    EXPECT_LE(chips, Rules::kFeedRewardMaxSteps * Rules::kFeedRewardStep);
    EXPECT_EQ(chips % Rules::kFeedRewardStep, 0);
    EXPECT_EQ(Unclaimed(me), before + chips);
    // Posted once; sharing it with friends is a reward of its own.
    EXPECT_EQ(Feed(me, 900)["code"], 403);
    EXPECT_EQ(Share(me, 900, Friends("f", 2))["code"], 0);
    EXPECT_EQ(Unclaimed(me), before + chips + 2 * Rules::kShareInviteChips);
    EXPECT_EQ(Feed(Join("phone-2"), 900)["code"], 403);  // not another player's
}

TEST_F(InviteRewardTest, SharesPayUnderTheDaysQuotaAndTheClientsOwnCount) {
    Spins(me, 6, 10);  // three big wins
    // 40 friends, 30 the day's quota.
    json r = Share(me, 900, Friends("a", 40), 100);
    EXPECT_EQ(r["data"]["paid"], Rules::kShareInvitesPerDay * Rules::kShareInviteChips);
    EXPECT_EQ(r["data"]["left"], 0);
    // The quota spent: the next big win's share pays nothing, and uses the big win up.
    r = Share(me, 900, Friends("b", 5));
    EXPECT_EQ(r["code"], 0);
    EXPECT_EQ(r["data"]["paid"], 0);
    // The next UTC day renews the quota; the client's own count of 2 bounds this share.
    now += 86400;
    r = Share(me, 900, Friends("a", 5), 2);
    EXPECT_EQ(r["data"]["paid"], 2 * Rules::kShareInviteChips);
    EXPECT_EQ(r["data"]["left"], Rules::kShareInvitesPerDay - 2);
}

TEST_F(InviteRewardTest, InvitationsPayEachFriendOnceADayUnderTheQuota) {
    const int64_t before = Unclaimed(me);
    json r = Invite(me, R"(["fb-1"])");
    EXPECT_EQ(r["data"]["paid"], Rules::kFriendInviteChips);
    // The same friend again that day pays nothing; a list naming a friend twice counts once.
    EXPECT_EQ(Invite(me, R"(["fb-1"])")["data"]["paid"], 0);
    r = Invite(me, R"(["fb-1","fb-2","fb-2","fb-3"])");
    EXPECT_EQ(r["data"]["paid"], 2 * Rules::kFriendInviteChips);
    EXPECT_EQ(r["data"]["left"], Rules::kFriendInvitesPerDay - 3);
    // Beyond the quota nothing more is paid.
    r = Invite(me, Friends("x", 30));
    EXPECT_EQ(r["data"]["paid"], (Rules::kFriendInvitesPerDay - 3) * Rules::kFriendInviteChips);
    EXPECT_EQ(r["data"]["left"], 0);
    r = Invite(me, Friends("y", 3));
    EXPECT_EQ(r["code"], 0);
    EXPECT_EQ(r["data"]["paid"], 0);
    EXPECT_EQ(Unclaimed(me), before + Rules::kFriendInvitesPerDay * Rules::kFriendInviteChips);

    // Malformed reports are refused; without a session nothing is read.
    for (const char* bad : {"kind=friends&to=fb-1", "kind=friends&to=%5B%5D", "kind=other&to=%5B%22a%22%5D",
                            "kind=friends&quota=-1&to=%5B%22a%22%5D", "kind=share&to=%5B%22a%22%5D"})
        EXPECT_EQ(Report(me, bad)["code"], 400) << bad;
    EXPECT_EQ(
        DevserverTest::Call(server->httpPort(), "POST", "/api/user/invitereward", "kind=friends")["code"],
        401);
}

TEST_F(InviteRewardTest, TheChangeLogCarriesTheGrantOnceAndNothingBeyond) {
    // Only the invitation's grant is left to carry once the login prize is carried.
    const int64_t prize = Unclaimed(me);
    const int64_t start = server->store().Chips(std::stoll(me.uid)).value();
    auto line = [&](int64_t delta, const char* id) {
        return DevserverTest::Call(server->httpPort(), "POST", "/api/user/update",
                                   "data=" + Scramble(std::to_string(delta) + ";" + id + ";0;0", me.skey),
                                   me.cookie());
    };
    ASSERT_EQ(line(prize, "2026122916000001")["code"], 0);
    ASSERT_EQ(Invite(me, Friends("fb-", 2))["data"]["paid"], 2 * Rules::kFriendInviteChips);
    EXPECT_EQ(line(2 * Rules::kFriendInviteChips + 1, "2026122916000002")["code"], 403);
    EXPECT_EQ(line(2 * Rules::kFriendInviteChips, "2026122916000003")["code"], 0);
    EXPECT_EQ(line(1, "2026122916000004")["code"], 403);
    EXPECT_EQ(server->store().Chips(std::stoll(me.uid)).value(),
              start + prize + 2 * Rules::kFriendInviteChips);
}

}  // namespace
}  // namespace Devserver
