// Achievements, the inbox and invitation codes on the server: progress is kept per player (64-bit
// values), a star's reward and an inbox message pay once through the credit ledger, and forged
// claims pay nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AchievementTable.h"
#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/SocialApi.h"
#include "devserver/TestServer.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::ordered_json;

// Each test starts a server of its own on an empty temporary database and is logged in as phone-1.
// Most checks go through HTTP as a client would, while credit is read straight from the server's
// store, so a reply that claims a payment is held against what was really booked.
class SocialApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        ASSERT_TRUE(server);
        const auto s = DevserverTest::Login(server->httpPort(), "phone-1");
        ASSERT_TRUE(s);
        me = *s;
    }
    // The session cookie goes with each request, so me must hold a current key. A request without
    // a response gives a null value, whose "code" compares unequal to any number, so the test
    // fails on its expectation and does not crash. A body that is not JSON comes back as a
    // discarded value, since parsing is told not to throw.
    json Post(const std::string& path, const std::string& body) {
        auto client = DevserverTest::HttpClient(server->httpPort());
        auto res = client.Post(path, httplib::Headers{{"Cookie", me.cookie()}}, body,
                               "application/x-www-form-urlencoded");
        if (!res) return json();
        return json::parse(res->body, nullptr, false);
    }
    // The record list is percent-encoded because the quotes, brackets and commas of its JSON text
    // would otherwise stand raw in a form body.
    json Upload(const json& records) {
        return Post("/api/user/updach", "newAchieve=" + httplib::detail::encode_query_param(records.dump()));
    }
    // Logs the same device in again to read what a fresh client would be told about achievements,
    // inbox and invitation code. A login can hand out a new session key, so the key in me is
    // replaced and later calls to Post keep working.
    json LoginData() {
        auto client = DevserverTest::HttpClient(server->httpPort());
        auto res =
            client.Post("/api/user/login", "deviceId=phone-1&ver=3.1.9", "application/x-www-form-urlencoded");
        if (!res) return json();
        const json reply = json::parse(res->body, nullptr, false);
        for (auto [it, end] = res->headers.equal_range("Set-Cookie"); it != end; ++it) {
            // Cuts the cookie's attributes off: "skey=abc; Path=/" becomes "skey=abc", and the
            // five characters of "skey=" are dropped below to leave "abc".
            const std::string v = it->second.substr(0, it->second.find(';'));
            if (v.rfind("skey=", 0) == 0) me.skey = v.substr(5);
        }
        return reply["data"];
    }
    // A failed lookup gives -1, which cannot be mistaken for a player with no credit.
    int64_t Unclaimed() { return server->store().UnclaimedCredit(std::stoll(me.uid)).value_or(-1); }

    // Declared before the server so that it is destroyed after it: the database file must outlive
    // the server that has it open.
    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
    Session me;
};

TEST_F(SocialApiTest, TheTableIsServedAndAStoredVersionIsCurrent) {
    auto client = DevserverTest::HttpClient(server->httpPort());
    auto res = client.Get("/api/achievement?clientVer=0");
    ASSERT_TRUE(res);
    const json table = json::parse(res->body)["data"];
    EXPECT_EQ(table, json(AchievementTable()));
    EXPECT_EQ(table["play"]["1"]["cid"], "7");
    // A client that names the version it was just given gets an empty object in place of the
    // table.
    res = client.Get("/api/achievement?clientVer=" + table["ver"].get<std::string>());
    EXPECT_EQ(json::parse(res->body)["data"], json::object());
}

TEST_F(SocialApiTest, ProgressIsKeptPerPlayerWithSixtyFourBitValues) {
    // 6000000000 is above 4294967296, the number of values 32 bits can hold, so a narrower field
    // anywhere on the way would change it. The second record sends its numbers as strings, which
    // must be accepted too.
    const json reply =
        Upload(json::array({{{"achid", 6}, {"status", 0}, {"star", 3}, {"value", 6000000000LL}},
                            {{"achid", "1"}, {"status", "0"}, {"star", "0"}, {"value", "2"}},
                            {{"achid", 999}, {"status", 0}, {"star", 1}, {"value", 5}}}));
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["paid"], 0);
    const json list = LoginData()["achievements"];
    ASSERT_EQ(list.size(), 2u);  // the table has no id 999
    // The list comes back with id 1 before id 6, although the upload had them the other way round,
    // and string values return as numbers. The ordered JSON type compares keys in order, so the
    // order of the fields counts here as well.
    EXPECT_EQ(list[0], json({{"achid", 1}, {"status", 0}, {"star", 0}, {"value", 2}}));
    EXPECT_EQ(list[1], json({{"achid", 6}, {"status", 0}, {"star", 3}, {"value", 6000000000LL}}));
    const auto other = DevserverTest::Login(server->httpPort(), "phone-2");
    ASSERT_TRUE(other);
    EXPECT_TRUE(server->store().Achievements(std::stoll(other->uid))->empty());
}

TEST_F(SocialApiTest, AStarPaysOnceAndOnlyWhenReached) {
    const int64_t before = Unclaimed();
    // Big Winner (id 1): thresholds 3, 15 and 50; the first star pays 3000 coins and 1 spin.
    ASSERT_EQ(Upload(json::array({{{"achid", 1}, {"status", 0}, {"star", 1}, {"value", 3}}}))["code"], 0);
    // A claim of a star the progress never reached is refused; so is an upload that is no list.
    json reply = Upload(json::array({{{"achid", 1}, {"status", 1}, {"star", 2}, {"value", 3}}}));
    // Status 1 is the claim. The stored progress of 3 is below the 15 that star 2 needs, so
    // nothing is paid.
    EXPECT_EQ(reply["data"]["paid"], 0);
    EXPECT_EQ(Post("/api/user/updach", "newAchieve=%7B%7D")["code"], 400);
    // One value that is not a number refuses the call, even though star 1 has been reached and
    // could be claimed.
    EXPECT_EQ(Upload(json::array({{{"achid", 1}, {"status", 1}, {"star", 1}, {"value", "x"}}}))["code"], 400);
    EXPECT_EQ(Unclaimed(), before);

    reply = Upload(json::array({{{"achid", 1}, {"status", 1}, {"star", 1}, {"value", 3}}}));
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["paid"], 3000);
    EXPECT_EQ(reply["data"]["free"], 1);
    EXPECT_EQ(Unclaimed(), before + 3000);
    // The value rises to 4 while the claim is repeated: the star pays nothing more, yet the new
    // progress must still be stored, as the login below shows.
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(
            Upload(json::array({{{"achid", 1}, {"status", 1}, {"star", 1}, {"value", 4}}}))["data"]["paid"],
            0);
    EXPECT_EQ(Unclaimed(), before + 3000);
    EXPECT_EQ(LoginData()["achievements"][0], json({{"achid", 1}, {"status", 1}, {"star", 1}, {"value", 4}}));

    // Stars skipped in one step: only the reached star pays.
    reply = Upload(json::array({{{"achid", 1}, {"status", 1}, {"star", 3}, {"value", 60}}}));
    // Star 3 is worth 40000. With the 3000 of star 1 the total is 43000, so star 2, which was
    // passed over, added nothing.
    EXPECT_EQ(reply["data"]["paid"], 40000);
    EXPECT_EQ(Unclaimed(), before + 43000);
}

TEST_F(SocialApiTest, InboxRewardsPayOnceAndLeaveTheList) {
    const json inbox = LoginData()["inbox"];
    ASSERT_EQ(inbox.size(), EveryonesInbox().size());
    EXPECT_EQ(inbox[0]["id"], "welcome1");
    EXPECT_EQ(inbox[0]["rewards_type"], 1);
    EXPECT_FALSE(inbox[1].contains("rewards_type"));
    const int64_t before = Unclaimed();

    json reply = Post("/api/user/claimmsg", "id=welcome1");
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["paid"], 5000);
    EXPECT_EQ(reply["data"]["data"], json({{"c", 5000}}));
    // A claimed message and an unknown one get the same answer, 403, while an empty id counts as a
    // malformed request, 400.
    EXPECT_EQ(Post("/api/user/claimmsg", "id=welcome1")["code"], 403);
    EXPECT_EQ(Post("/api/user/claimmsg", "id=no-such-message")["code"], 403);
    EXPECT_EQ(Post("/api/user/claimmsg", "id=")["code"], 400);
    EXPECT_EQ(Unclaimed(), before + 5000);
    const json after = LoginData()["inbox"];
    ASSERT_EQ(after.size(), EveryonesInbox().size() - 1);
    EXPECT_EQ(after[0]["id"], "news1");
}

TEST_F(SocialApiTest, TheGiftCodeMessageIsListedUntilClaimedAndPaysOnce) {
    const int64_t before = Unclaimed();
    // Here "paid" is 1 as a yes and not an amount; the chips are named by the inbox message that
    // the code brings.
    ASSERT_EQ(Post("/api/giftcode", std::string("code=") + Rules::kDefaultGiftCode)["data"]["paid"], 1);
    const json inbox = LoginData()["inbox"];
    ASSERT_EQ(inbox.back()["id"], "giftcode");
    EXPECT_EQ(inbox.back()["rewards_amount"], Rules::kGiftCodeChips);
    json reply = Post("/api/user/claimmsg", "id=giftcode");
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["paid"], Rules::kGiftCodeChips);
    EXPECT_EQ(Post("/api/user/claimmsg", "id=giftcode")["code"], 403);
    // The redemption and the claim are one grant.
    EXPECT_EQ(Unclaimed(), before + Rules::kGiftCodeChips);
    EXPECT_EQ(LoginData()["inbox"].back()["id"], "news1");
}

TEST_F(SocialApiTest, AnInvitationCodePaysOnceOnTheServersYes) {
    const auto inviter = DevserverTest::Login(server->httpPort(), "phone-2");
    ASSERT_TRUE(inviter);
    const int64_t before = Unclaimed();
    const std::string code = std::to_string(InviteCodeOf(std::stoll(inviter->uid)));
    // Refused are a number that is too short, a text, the code of a uid that neither player here
    // has, and the player's own code.
    for (const std::string& bad : {std::string("12"), std::string("abc"), std::to_string(InviteCodeOf(9999)),
                                   std::to_string(InviteCodeOf(std::stoll(me.uid)))})
        EXPECT_EQ(Post("/api/user/chkinv", "code=" + bad)["code"], 403) << bad;
    EXPECT_EQ(Unclaimed(), before);
    json reply = Post("/api/user/chkinv", "code=" + code);
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["paid"], kInviteChips);
    EXPECT_EQ(Post("/api/user/chkinv", "code=" + code)["code"], 403);
    EXPECT_EQ(Unclaimed(), before + kInviteChips);
    EXPECT_EQ(LoginData()["inviteCode"], std::to_string(InviteCodeOf(std::stoll(me.uid))));
}

}  // namespace
}  // namespace Devserver
