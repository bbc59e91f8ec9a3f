#include <gtest/gtest.h>

#include "platform/social/FacebookClient.h"

namespace {

using Social::ClientSettings;
using Social::FacebookClient;
using Social::Outcome;

class FacebookClientStandIn : public ::testing::Test {
  protected:
    void TearDown() override { FacebookClient::Instance().Configure({}); }
};

TEST_F(FacebookClientStandIn, SettingsFileSectionIsReadLeniently) {
    const auto s = ClientSettings::FromJson(nlohmann::ordered_json::parse(R"({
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
    EXPECT_EQ(ClientSettings::FromJson(nlohmann::ordered_json::array()).login, Outcome::Succeed);
}

TEST_F(FacebookClientStandIn, HeldInitialisationCompletesEveryWaiterOnce) {
    ClientSettings s;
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
    ClientSettings s;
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
    ClientSettings s;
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
    EXPECT_EQ(nlohmann::ordered_json::parse(results[3].rawResult)["to"], nlohmann::ordered_json::parse(R"(["a","b"])"));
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
