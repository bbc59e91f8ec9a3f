#include <gtest/gtest.h>

#include "platform/social/FacebookClient.h"

namespace {

using Social::FacebookClient;
using Social::FacebookStandInSettings;
using Social::Outcome;

class FacebookClientStandIn : public ::testing::Test {
  protected:
    void TearDown() override { FacebookClient::Instance().Configure({}); }
};

TEST_F(FacebookClientStandIn, SettingsFileSectionIsReadLeniently) {
    const auto s = FacebookStandInSettings::FromJson(nlohmann::ordered_json::parse(R"({
        "appId": "777", "user": {"id": "42", "name": "Ann", "token": "t"},
        "login": "cancel", "share": "fail", "appRequest": "bogus",
        "recipients": ["a", 5, "b"], "holdInit": true,
        "graph": {"/me": "{\"name\":\"Ann\"}", "/x": {"error": "down"}, "/y": {"data": []}, "/z": 3}})"));
    EXPECT_EQ(s.appId, "777");
    EXPECT_EQ(s.userId, "42");
    EXPECT_EQ(s.accessToken, "t");
    EXPECT_EQ(s.login, Outcome::Cancel);
    EXPECT_EQ(s.share, Outcome::Fail);
    EXPECT_EQ(s.appRequest, Outcome::Succeed);
    EXPECT_EQ(s.requestRecipients, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(s.holdInit);
    EXPECT_EQ(s.graphReplies.at("/me"), R"({"name":"Ann"})");
    EXPECT_EQ(s.graphReplies.at("/y"), R"({"data":[]})");
    EXPECT_EQ(s.graphErrors.at("/x"), "down");
    EXPECT_FALSE(s.graphReplies.contains("/z"));
    EXPECT_EQ(FacebookStandInSettings::FromJson(nlohmann::ordered_json::array()).login, Outcome::Succeed);
}

TEST_F(FacebookClientStandIn, HeldInitialisationCompletesEveryWaiterOnce) {
    FacebookStandInSettings s;
    s.holdInit = true;
    FacebookClient& client = FacebookClient::Instance();
    client.Configure(s);
    int done = 0;
    client.Init([&] { ++done; });
    client.Init([&] { ++done; });
    EXPECT_FALSE(client.IsInitialized());
    EXPECT_TRUE(client.CompleteInit());
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(client.CompleteInit());
    client.Init([&] { ++done; });  // already initialised: at once
    EXPECT_EQ(done, 3);
}

TEST_F(FacebookClientStandIn, LoginGivesTheTokenUntilLogout) {
    FacebookStandInSettings s;
    s.userId = "42";
    s.accessToken = "t";
    FacebookClient& client = FacebookClient::Instance();
    client.Configure(s);
    EXPECT_FALSE(client.CurrentAccessToken());
    client.LogInWithReadPermissions({"email"}, nullptr);
    ASSERT_TRUE(client.CurrentAccessToken());
    EXPECT_EQ(client.CurrentAccessToken()->userId, "42");
    client.LogOut();
    EXPECT_FALSE(client.CurrentAccessToken());
}

TEST_F(FacebookClientStandIn, GraphAndRequestAnswersFollowTheSettings) {
    FacebookStandInSettings s;
    s.graphReplies["/ok"] = "{}";
    s.graphErrors["/bad"] = "down";
    s.requestRecipients = {"a", "b", "c"};
    FacebookClient& client = FacebookClient::Instance();
    client.Configure(s);
    std::vector<Social::Result> results;
    auto keep = [&](const Social::Result& r) { results.push_back(r); };
    client.API("/ok", false, {}, keep);
    client.API("/bad", false, {}, keep);
    client.API("/unknown", true, {}, keep);
    Social::AppRequestArgs request;
    request.maxRecipients = 2;
    client.AppRequest(request, keep);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].rawResult, "{}");
    EXPECT_FALSE(results[0].error);
    EXPECT_EQ(results[1].error, "down");
    EXPECT_TRUE(results[2].error);
    EXPECT_EQ(nlohmann::ordered_json::parse(results[3].rawResult)["to"],
              nlohmann::ordered_json::parse(R"(["a","b"])"));
    EXPECT_EQ(client.queries(), (std::vector<std::string>{"/ok", "/bad", "POST /unknown"}));
}

TEST_F(FacebookClientStandIn, CallRecordsStayBounded) {
    FacebookClient& client = FacebookClient::Instance();
    client.Configure({});
    for (int i = 0; i < 500; ++i)
        client.API("/q" + std::to_string(i), false, {}, nullptr);
    EXPECT_LE(client.queries().size(), 64u);
    EXPECT_EQ(client.queries().back(), "/q499");
}

}  // namespace

namespace {

// The friends file: who is offered to an invitation query (those who do not play, up to the
// query's limit), whose pictures are answered, and whom a request without recipients reaches.
TEST_F(FacebookClientStandIn, FriendsFileAnswersQueriesPicturesAndRequests) {
    FacebookStandInSettings s;
    EXPECT_FALSE(s.ReadFriends("not json"));
    EXPECT_FALSE(s.ReadFriends(R"({"friends":{}})"));
    ASSERT_TRUE(s.ReadFriends(R"({"friends":[
        {"id":"1","name":"A","picture":"a.png"},{"id":"2","name":"B","plays":true},
        {"id":"3","name":"C","picture":"c.png"},7,{"id":"4","name":"D"}]})"));
    s.pictureBase = "http://pics/";
    FacebookClient& client = FacebookClient::Instance();
    client.Configure(s);
    client.LogInWithReadPermissions({}, nullptr);
    std::vector<Social::Result> got;
    const auto keep = [&](const Social::Result& r) { got.push_back(r); };
    client.API("/me?fields=invitable_friends.limit(2).fields(name,id)", false, {}, keep);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(
        got[0].rawResult,
        R"({"invitable_friends":{"data":[{"id":"1","name":"A","picture":{"data":{"url":"http://pics/a.png"}}},)"
        R"({"id":"3","name":"C","picture":{"data":{"url":"http://pics/c.png"}}}]}})");
    client.API("/3/picture?g&redirect=false", false, {}, keep);
    EXPECT_EQ(got[1].rawResult, R"({"data":{"url":"http://pics/c.png"}})");
    client.API("/4/picture?g&redirect=false", false, {}, keep);  // no picture of its own
    EXPECT_TRUE(got[2].error);

    const struct {
        std::vector<std::string> filters, exclude, offered;
    } cases[] = {
        {{}, {}, {"1", "2", "3", "4"}},
        {{"app_users"}, {}, {"2"}},
        {{"app_non_users"}, {"3"}, {"1", "4"}},
    };
    for (const auto& c : cases) {
        Social::AppRequestArgs request;
        request.filters = c.filters;
        request.excludeIds = c.exclude;
        EXPECT_EQ(client.OfferedFriends(request), c.offered);
    }
    // A failing friends query is told so.
    s.friendsQuery = Outcome::Fail;
    client.Configure(s);
    client.LogInWithReadPermissions({}, nullptr);
    client.API("/me?fields=invitable_friends.limit(2)", false, {}, keep);
    EXPECT_TRUE(got.back().error);
}

}  // namespace
