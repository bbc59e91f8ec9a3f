// Every endpoint operation of the web client against a loopback server: what it sends, what its
// callback gets for a fixture reply, and its retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/content/ContentFixture.h"
#include "core/store/StoreKeys.h"
#include "core/web/RetryChain.h"

namespace {

using TestSupport::ContentFixture;
using TestSupport::LogCapture;
using Params = std::map<std::string, std::string>;

// Shared reply body: code 0 with a small data object. The plain test compares the callback's text
// with this exact string, so those operations must hand the reply over unchanged.
constexpr const char* kOk = R"({"code":0,"data":{"v":1}})";

// Signs in one fixed user before each test, so the cookie of each signed request is known in
// advance. The loopback server, the client, the agent and the frame stepping come from the base
// fixture.
class EndpointsTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // These two values must match the text in Cookie(). Operations that take a user id and key
        // as arguments are checked against those arguments instead.
        Agent().Uid = "1001";
        Agent().Skey = "k3y";
    }
    // Spelled out by hand rather than built from the agent, so a change in how the client joins
    // the two parts shows up as a failure.
    static std::string Cookie() { return "uid=1001; skey=k3y"; }
};

// One operation whose callback reports (flag, text) or only a flag.
struct PlainCase {
    // Used in failure messages, to tell which row of the table broke.
    const char* name;
    const char* method;
    const char* path;
    // The complete parameter map, which also serves as the filter that finds this case's request
    // among those the server saw. One missing or additional parameter therefore means no match at
    // all.
    Params params;
    // False is a check too: the request must then carry an empty cookie.
    bool cookie;
    // Wraps the operation so that callbacks of both shapes fit one signature.
    std::function<void(WebServiceClient&, std::function<void(bool, std::optional<std::string>)>)> call;
};

// Runs the table one case at a time: start the operation, step frames until its callback has run,
// then look up what the server received. A new operation of this kind needs one more row here.
TEST_F(EndpointsTest, PlainOperationsSendTheirRequestAndReportTheReply) {
    using Done = std::function<void(bool, std::optional<std::string>)>;
    // Turns a two-argument callback into one that takes a flag. The text is passed as nullopt,
    // which makes the loop below skip its text check. The callback is captured by value because it
    // runs after this lambda has returned.
    auto flag = [](Done d) { return [d](bool ok) { d(ok, std::nullopt); }; };
    const std::vector<PlainCase> cases = {
        {"level table",
         "GET",
         "/api/levelCfg",
         {{"clientVer", "4"}},
         false,
         [](WebServiceClient& w, Done d) { w.GetLevelConfig("4", d); }},
        {"daily 7",
         "GET",
         "/api/daily7",
         {},
         false,
         [](WebServiceClient& w, Done d) { w.GetDaily7Config(d); }},
        {"vip table",
         "GET",
         "/api/vipconf",
         {{"clientVer", "2"}},
         false,
         [](WebServiceClient& w, Done d) { w.UpdateVipConfig("2", d); }},
        {"achievements",
         "GET",
         "/api/achievement",
         {{"clientVer", "0"}},
         false,
         [](WebServiceClient& w, Done d) { w.UpdateAchieve("0", d); }},
        {"purchase cfg",
         "GET",
         "/api/task_purchase_cfg",
         {},
         false,
         [](WebServiceClient& w, Done d) { w.GetPurchaseCfg(d); }},
        {"idle view",
         "POST",
         "/api/idleCoinBonusView",
         {{"chip", "0"}},
         true,
         [](WebServiceClient& w, Done d) { w.GetIdleCoinBonusView(d); }},
        {"idle receive",
         "POST",
         "/api/idleCoinBonusReceive",
         {{"chip", "0"}},
         true,
         [](WebServiceClient& w, Done d) { w.GetIdleCoinBonus(d); }},
        {"post request",
         "POST",
         "/api/task_purchase_recv",
         {{"task_ids", "[]"}},
         true,
         [](WebServiceClient& w, Done d) {
             // The endpoint is passed by its URL constant, and the table's path proves which
             // address that constant leads to.
             w.PostHttpRequest({{"task_ids", "[]"}}, URLs::TASK_PURCHASE_RECV, d);
         }},
        {"achievement upload",
         "POST",
         "/api/user/updach",
         {{"newAchieve", "[1]"}},
         true,
         [flag](WebServiceClient& w, Done d) {
             // This operation reports a flag without text, so the callback goes through the
             // adapter.
             w.UploadUserAchievement({{"newAchieve", "[1]"}}, flag(d));
         }},
        {"invite code",
         "POST",
         "/api/user/chkinv",
         {{"code", "123456"}},
         true,
         [flag](WebServiceClient& w, Done d) {
             w.CheckInviteCode({{"code", "123456"}}, flag(d));
         }},
        {"feedback",
         "POST",
         "/api/feedback",
         {{"name", "n"}, {"mail", "m"}, {"data", "hi"}},
         true,
         [flag](WebServiceClient& w, Done d) { w.SendFeedback("n", "m", "hi", flag(d)); }},
        {"usage data",
         "POST",
         "/api/user/logstat",
         {{"data", "clkRate"}},
         true,
         [flag](WebServiceClient& w, Done d) {
             w.UploadUserData({{"data", "clkRate"}}, flag(d));
         }},
        {"report",
         "POST",
         "/api/report",
         {{"type", "exception"}, {"data", "{}"}},
         true,
         [flag](WebServiceClient& w, Done d) { w.SendReport("exception", "{}", flag(d)); }},
        {"get text",
         "GET",
         "/any/page",
         {},
         false,
         [this](WebServiceClient& w, Done d) { w.HttpRequestGetText(server.Base() + "/any/page", d); }},
        {"profile",
         "POST",
         "/api/user/setprofile",
         {{"picID", "3"}, {"userName", "Al"}, {"age", "30"}, {"mail", "a@b"}, {"gender", "m"}},
         true,
         [flag](WebServiceClient& w, Done d) { w.SetUserProfile(3, "Al", "a@b", "30", "m", flag(d)); }},
    };
    // All replies are set before the first use of the client, because waking it also starts a
    // level table request of its own. A path with no reply set answers 404.
    for (const PlainCase& c : cases)
        server.Reply(c.path, kOk);

    for (const PlainCase& c : cases) {
        // Stays empty until the callback runs, which separates "not called yet" from "called with
        // false". It is new for each case, so an earlier result can't end a later wait.
        std::optional<std::pair<bool, std::optional<std::string>>> got;
        c.call(Web(), [&](bool ok, std::optional<std::string> text) { got.emplace(ok, std::move(text)); });
        // A hard stop, since the following lines read the result and would dereference an empty
        // optional.
        ASSERT_TRUE(FramesUntil([&] { return got.has_value(); })) << c.name;
        EXPECT_TRUE(got->first) << c.name;
        // Empty for the operations that went through the flag adapter, which have no text to
        // compare.
        if (got->second) {
            EXPECT_EQ(*got->second, kOk) << c.name;
        }
        // The client's own start-up requests (the level table) may share a path: look at ours.
        std::vector<TestSupport::SeenRequest> seen;
        // For the level table the case sends clientVer 4 while the start-up request sends
        // clientVer 1, so comparing the parameters keeps the first and skips the second.
        for (const auto& r : server.RequestsTo(c.path))
            if (r.params == c.params) seen.push_back(r);
        // None means the parameters were wrong or nothing was sent, and two would mean the
        // operation sent its request twice.
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(seen[0].method, c.method) << c.name;
        EXPECT_EQ(seen[0].params, c.params) << c.name;
        EXPECT_EQ(seen[0].cookie, c.cookie ? Cookie() : "") << c.name;
    }
}

// For SendReport the flag means that the server answered, not that it agreed: code 9 still gives
// true. The payment check has a second flag for the server's verdict, taken from the code.
TEST_F(EndpointsTest, FlagOperationsReportDeliveryWhateverTheCode) {
    server.Reply("/api/report", R"({"code":9,"message":"no"})");
    server.Reply("/api/shop/verify", R"({"code":1})");
    std::optional<bool> report;
    Web().SendReport("exception", "x", [&](bool ok) { report = ok; });
    std::optional<std::pair<bool, bool>> verify;
    Web().SendPayVerifyAndroid("1001", "p", "sig",
                               [&](bool delivered, bool accepted, const std::optional<Json>&) {
                                   verify.emplace(delivered, accepted);
                               });
    // Both requests are under way together and may finish in either order, so the wait needs both
    // results.
    ASSERT_TRUE(FramesUntil([&] { return report && verify; }));
    EXPECT_TRUE(*report);
    // Code 1 arrived, so delivered is true, but it is not 0, so accepted is false.
    EXPECT_EQ(*verify, std::make_pair(true, false));
    const auto sent = server.RequestsTo("/api/shop/verify");
    ASSERT_EQ(sent.size(), 1u);
    // The caller passes the user id, the purchase and the signature. The type "2" is added by the
    // operation itself.
    EXPECT_EQ(sent[0].params,
              (Params{{"signature", "sig"}, {"purchase", "p"}, {"type", "2"}, {"uid", "1001"}}));
    EXPECT_EQ(sent[0].cookie, Cookie());

    // A transport error is the only false.
    std::optional<bool> failed;
    Web().SendFeedback("n", "m", "t", [&](bool ok) { failed = ok; });  // no reply set: 404
    // The line checked below has to be logged after this point, while the frames run and the 404
    // comes in.
    LogCapture log;
    ASSERT_TRUE(FramesUntil([&] { return failed.has_value(); }));
    EXPECT_FALSE(*failed);
    EXPECT_TRUE(log.Contains("SendFeedback err HTTP 404"));
}

// Checks the operations that turn a reply into a record. They treat a non-zero code in two ways:
// shop and free chips give no record, while connect and special offer give a record that carries
// the code.
TEST_F(EndpointsTest, RecordOperationsParseTheirReplies) {
    // Shop.
    server.Reply("/api/shop", R"({"code":0,"data":{}})");
    // The outer optional says whether the callback has run, the inner one is what it delivered.
    // Testing only one level would confuse "no answer yet" with "answered with nothing". The
    // results below have the same shape.
    std::optional<std::optional<ShopData>> shop;
    Web().FetchShop([&](std::optional<ShopData> s) { shop = std::move(s); });
    ASSERT_TRUE(FramesUntil([&] { return shop.has_value(); }));
    ASSERT_TRUE(*shop);
    // An empty data object is a valid shop. Its lists and its prompt are absent, which is not the
    // same as present but empty.
    EXPECT_FALSE((*shop)->skus);
    EXPECT_FALSE((*shop)->promoItems);
    EXPECT_FALSE((*shop)->prompt);
    EXPECT_EQ(server.RequestsTo("/api/shop")[0].params, (Params{{"platform", "android"}}));
    EXPECT_FALSE(WebServiceClient::processShopData(R"({"code":7,"message":"x"})"));
    // The parser is called directly here, so no request is involved. The offers come as an object
    // with named members, not as an array.
    const auto full = WebServiceClient::processShopData(
        R"({"code":0,"data":{"prompt":"Sale","skus":[{"id":"coin0","baseChip":100,"addChip":"5","status":1,"freePercent":"5%","cost":0.99}],
           "promos":{"a":{"id":"p1","skuId":"coin1","addChip":10,"lifeTimeLimit":2,"freePercent":"x","expireTimeS":60},"b":{"id":"p2"}}}})");
    ASSERT_TRUE(full && full->skus && full->promoItems);
    // The reply holds addChip as the text "5", which must be read as a number.
    EXPECT_EQ((*full->skus)[0].addChip, 5);
    EXPECT_FLOAT_EQ((*full->skus)[0].cost, 0.99f);
    // Offer "b" has nothing but an id and is dropped, while "a" stays. One incomplete offer does
    // not cost the whole shop.
    ASSERT_EQ(full->promoItems->size(), 1u);
    EXPECT_EQ((*full->promoItems)[0].lifeTimeLimit, 2);
    EXPECT_EQ(full->prompt, "Sale");

    // Free chips.
    server.Reply("/api/chips/getfree", R"({"code":0,"data":{"chips":"1500"}})");
    std::optional<std::optional<ClaimFreeResult>> claim;
    Web().ClaimFree("7", "s", [&](std::optional<ClaimFreeResult> r) { claim = r; });
    ASSERT_TRUE(FramesUntil([&] { return claim.has_value(); }));
    ASSERT_TRUE(*claim);
    EXPECT_TRUE((*claim)->succ);
    EXPECT_EQ((*claim)->newChips, 1500);
    const auto claimSent = server.RequestsTo("/api/chips/getfree");
    // The caller gives no parameters, yet the operation sends this one fixed pair.
    EXPECT_EQ(claimSent[0].params, (Params{{"k", "v"}}));
    // The cookie is built from the arguments "7" and "s", not from the agent's signed-in user
    // 1001.
    EXPECT_EQ(claimSent[0].cookie, "uid=7; skey=s");
    // Three ways to get no result: data without chips, no data at all, and a refusal code.
    EXPECT_FALSE(WebServiceClient::parseClaimResFromHTTPResponse(R"({"code":0,"data":{}})"));
    EXPECT_FALSE(WebServiceClient::parseClaimResFromHTTPResponse(R"({"code":0})"));
    EXPECT_FALSE(WebServiceClient::parseClaimResFromHTTPResponse(R"({"code":3,"message":"late"})"));

    // Facebook connect.
    server.Reply("/api/user/connect", R"({"code":5,"message":"taken"})");
    std::optional<std::optional<ConnectResult>> connect;
    Web().ConnectSocial("7", "s", "fb1", "tok", [&](std::optional<ConnectResult> r) { connect = r; });
    ASSERT_TRUE(FramesUntil([&] { return connect.has_value(); }));
    ASSERT_TRUE(*connect);
    // A refusal is still a record here, so the caller can read the code and the message. An empty
    // result has to mean something other than a refusal.
    EXPECT_EQ((*connect)->retcode, 5);
    EXPECT_EQ((*connect)->message, "taken");
    EXPECT_EQ(server.RequestsTo("/api/user/connect")[0].params,
              (Params{{"fbId", "fb1"}, {"fbToken", "tok"}}));

    // Special offer.
    server.Reply(
        "/api/shop/special/lowChips",
        R"({"code":0,"data":{"id":"p","skuId":"coin2","addChip":1,"freePercent":"9","expireTime":"2030-01-01T00:00:00Z"}})");
    std::optional<std::optional<GetPromoRes>> promo;
    // The first argument becomes the last part of the path, as the reply set above for lowChips
    // shows.
    Web().GetPromo("lowChips", "7", "s", [&](std::optional<GetPromoRes> r) { promo = r; });
    ASSERT_TRUE(FramesUntil([&] { return promo.has_value(); }));
    ASSERT_TRUE(*promo && (*promo)->item);
    EXPECT_EQ((*promo)->item->skuId, "coin2");
    // Code 4 gives a record without an item. Callers must therefore test the item as well as the
    // record before they use the offer.
    const auto refused = WebServiceClient::parsePromoItemDataFromHTTPRes(R"({"code":4,"message":"none"})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->retcode, 4);
    EXPECT_FALSE(refused->item);
}

// The callback gets a single number, so the server's own result and the client's error codes share
// one range. The server's -5 passes through unchanged, -200 stands for a reply without a result,
// and -100 for a failed request.
TEST_F(EndpointsTest, FacebookPaymentPollCodes) {
    server.Reply("/api/shop/checkclaimfbpay/42", R"({"code":0,"data":{"result":-5}})");
    server.Reply("/api/shop/checkclaimfbpay/43", R"({"code":0,"data":{"other":1}})");
    // Keyed by payment id because the three requests run together and may be answered in any
    // order.
    std::map<std::int64_t, std::int32_t> results;
    // The id is captured by value: the loop variable is gone by the time an answer arrives.
    for (std::int64_t id : {42, 43, 44})  // 44: no reply set, the request fails
        Web().ClaimFBPayStatus("7", "s", id, [&results, id](std::int32_t r) { results[id] = r; });
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results[42], -5);
    EXPECT_EQ(results[43], -200);
    EXPECT_EQ(results[44], -100);
}

// An empty data object means the stored table is still current. It counts as a success, and the
// store keeps what it had.
TEST_F(EndpointsTest, RefreshPatternStoresOnlyChangedTables) {
    LocalStorageHelper::UpdateConf(StoreKeys::ONLINE_BONUS_CFG, R"({"ver":1})");
    server.Reply("/api/idleCoinBonusCfg", R"({"code":0,"data":{}})");
    std::optional<std::string> text;
    Web().GetOnlineBonusConfig("1", [&](bool ok, const std::optional<std::string>& t) {
        EXPECT_TRUE(ok);
        text = t.value_or("");
    });
    ASSERT_TRUE(FramesUntil([&] { return text.has_value(); }));
    // The caller receives the whole reply, wrapper included. What goes into the store further down
    // is the content of "data" alone.
    EXPECT_EQ(*text, R"({"code":0,"data":{}})");
    EXPECT_EQ(LocalStorageHelper::GetConf(StoreKeys::ONLINE_BONUS_CFG), R"({"ver":1})");

    server.Reply("/api/idleCoinBonusCfg", R"({"code":0,"data":{"ver":2,"stg":[1]}})");
    // Without this the next wait would end at once on the text of the first reply, before the
    // second had arrived.
    text.reset();
    Web().GetOnlineBonusConfig("1",
                               [&](bool, const std::optional<std::string>& t) { text = t.value_or(""); });
    ASSERT_TRUE(FramesUntil([&] { return text.has_value(); }));
    EXPECT_EQ(LocalStorageHelper::GetConf(StoreKeys::ONLINE_BONUS_CFG), R"({"ver":2,"stg":[1]})");

    // The wheel table: the caller hears a success, then the table is stored.
    server.Reply("/api/spinWheelCfg", R"({"code":0,"data":{"w":1}})");
    bool wheel = false;
    Web().GetWheelGameConfig([&](bool ok, const std::optional<std::string>&) { wheel = ok; });
    // The callback copies its flag, so a failure leaves this false and the wait goes on. Reaching
    // the next line proves a success.
    ASSERT_TRUE(FramesUntil([&] { return wheel; }));
    EXPECT_EQ(server.RequestsTo("/api/spinWheelCfg")[0].params, (Params{{"clientVer", "0"}}));
    // No further frames are run after the wait, so the table must already be stored by the time it
    // ends.
    EXPECT_EQ(LocalStorageHelper::GetConf(StoreKeys::WHEEL_CFG_FILE_NAME), R"({"w":1})");
}

// Each reply here must leave version 1 in the store. The first and the fourth carry a version 9
// that would be accepted with code 0, so a refusal code and a missing code both have to block it.
TEST_F(EndpointsTest, ARefusedOrEmptyRefreshKeepsTheStoredTable) {
    LocalStorageHelper::UpdateConf(StoreKeys::ONLINE_BONUS_CFG, R"({"ver":1})");
    for (const char* reply : {R"({"code":7,"message":"later","data":{"ver":9}})", R"({"code":0,"data":null})",
                              R"({"code":0})", R"({"data":{"ver":9}})", "null"}) {
        server.Reply("/api/idleCoinBonusCfg", reply);
        // Declared inside the loop so that each reply needs its own callback. The flag's value is
        // not checked, just that the caller hears back.
        bool done = false;
        Web().GetOnlineBonusConfig("1", [&](bool, const std::optional<std::string>&) { done = true; });
        ASSERT_TRUE(FramesUntil([&] { return done; })) << reply;
        EXPECT_EQ(LocalStorageHelper::GetConf(StoreKeys::ONLINE_BONUS_CFG), R"({"ver":1})") << reply;
    }
}

// Shows the four outcomes a rank list can have: a list gives true with text, an empty data object
// gives true without text, missing data gives false without text, and a failed request gives false
// with the error as text.
TEST_F(EndpointsTest, RankListsWriteDataBackOrReportUnchanged) {
    // The spaces inside the array are on purpose. The expected text has none, so the list must be
    // written back from the parsed value and not cut out of the reply.
    server.Reply("/api/weeklyRank", R"({"code":0,"data":[ {"u":1} ]})");
    server.Reply("/api/vipPointsRank", R"({"code":0,"data":{}})");
    server.Reply("/api/monthlyRank", R"({"code":0})");
    std::map<std::string, std::pair<bool, std::optional<std::string>>> got;
    // Makes a callback that files its result under a name. The name is copied into it because the
    // callback outlives this call.
    auto record = [&got](std::string name) {
        return [&got, name](bool ok, const std::optional<std::string>& t) { got[name] = {ok, t}; };
    };
    Web().GetWeeklyRank("0", record("weekly"));
    Web().GetVipPointsRank("0", record("vip"));
    Web().GetRankDataByUrl("0", URLs::MONTHLY_RANK_URL, record("monthly"));
    Web().GetRankDataByUrl("0", URLs::DAILY_RANK_URL, record("daily"));  // no reply: 404
    // The map counts different names, so a list that answered twice could not stand in for one
    // that never answered.
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 4; }));
    EXPECT_EQ(got["weekly"], std::make_pair(true, std::optional<std::string>(R"([{"u":1}])")));
    EXPECT_EQ(LocalStorageHelper::GetConf(StoreKeys::MISC_KEY_WEEKLY_RANK), R"([{"u":1}])");
    EXPECT_EQ(got["vip"], std::make_pair(true, std::optional<std::string>()));
    // Missing data is not the same as empty data: the first is a failure, the second means
    // unchanged.
    EXPECT_EQ(got["monthly"], std::make_pair(false, std::optional<std::string>()));
    EXPECT_FALSE(got["daily"].first);
    EXPECT_EQ(got["daily"].second, "HTTP 404 Not Found");
}

// Goes through three stages: three failures at once, four timed repeats that fail as well, then a
// success that ends the chain. Requests are counted at the server and failures in the log.
TEST_F(EndpointsTest, FailedLobbyRequestsShareOneRetryChainWithAGrowingDelay) {
    LogCapture log;
    // Counts callbacks, and must still be 3 at the end: the repeats are not reported to the
    // original callers.
    int calls = 0;
    std::optional<LobbyData> lobby;
    // Three callers fail at once: still one chain of repeats, not three.
    for (int i = 0; i < 3; ++i) {
        Web().GetLobby([&](std::optional<LobbyData> l) {
            ++calls;
            lobby = std::move(l);
        });
    }
    // Frames that step no game time while the three answers come in real time: the chain's first
    // wait starts at the first failure, and none of it passes before the last one is in.
    ASSERT_TRUE(FramesUntil([&] { return calls == 3; }, /*dt=*/0));
    EXPECT_FALSE(lobby);
    EXPECT_EQ(server.RequestsTo("/api/lobby")[0].params, (Params{{"ver", "3.1.9"}}));
    EXPECT_EQ(server.RequestsTo("/api/lobby").size(), 3u);
    // Each repeat waits 0.5, 1, 2, then 4 s of game time after the failure before it: game time
    // passes only with the frames the test runs, while the request itself travels in real time.
    const auto failures = [&] {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const auto& l) { return l.text.find("get lobby err") != std::string::npos; });
    };
    // The callbacks have run, but the loop below counts log lines, so all three must be in before
    // it takes its first count. Game time stands still here too.
    ASSERT_TRUE(FramesUntil([&] { return failures() == 3; }, /*dt=*/0));
    for (const double wait : {0.5, 1.0, 2.0, 4.0}) {
        // Both counts are taken before any game time passes in this round, so that exactly one
        // more of each can be expected.
        const std::size_t sent = server.RequestsTo("/api/lobby").size();
        const auto failed = failures();
        // Stops one frame short of the wait. With frames of 0.1 s, a wait of 0.5 s gives 5 frames
        // after rounding, less one is 4, and a wait of 4 s gives 39. Adding 0.5 before the cast
        // keeps a quotient just under a whole number from losing a frame.
        Frames(static_cast<int>(wait / kFrame + 0.5) - 1);
        EXPECT_EQ(server.RequestsTo("/api/lobby").size(), sent) << "repeat before " << wait << " s";
        ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo("/api/lobby").size() > sent; })) << wait;
        // The next wait starts with this failure, so the round must not end when the request is
        // merely sent.
        ASSERT_TRUE(FramesUntil([&] { return failures() > failed; })) << wait;
        EXPECT_EQ(server.RequestsTo("/api/lobby").size(), sent + 1) << "one chain, one repeat";
    }
    server.Reply(
        "/api/lobby",
        R"({"code":0,"data":{"free_chip_conf":{"interval_min":1,"amount":2},"social_connect_conf":{"reward":3}}})");
    // Counted after the good reply is in place, so the next request to arrive is the one that gets
    // it.
    const std::size_t beforeSuccess = server.RequestsTo("/api/lobby").size();
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo("/api/lobby").size() > beforeSuccess; }));
    Frames(400);  // 40 s of game time: past the longest wait, and no repeat after the success
    // Taken after a long run of frames, so the successful exchange is over and any repeat it
    // wrongly caused would show in the second run.
    const std::size_t afterSuccess = server.RequestsTo("/api/lobby").size();
    Frames(400);
    EXPECT_EQ(server.RequestsTo("/api/lobby").size(), afterSuccess);  // the chain ends with a success
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains("get lobby err HTTP 404 Not Found"));
}

// Tests the delay logic alone, without server or frames. Schedule hands out the next wait and
// marks an attempt as waiting, Fired clears that mark but keeps the grown delay, and Succeeded
// sets the delay back to its start.
TEST_F(EndpointsTest, ARetryChainDoublesUpToItsCapAndStartsOverAfterASuccess) {
    RetryChain chain(0.5f, 30.0f);
    std::vector<float> waits;
    for (int i = 0; i < 9; ++i) {
        const auto wait = chain.Schedule();
        ASSERT_TRUE(wait);
        EXPECT_FALSE(chain.Schedule());  // one waiting attempt at a time
        waits.push_back(*wait);
        // Without this the next Schedule would return nothing, as the check above shows.
        chain.Fired();
    }
    // Doubling 16 would give 32, which the cap cuts to 30, and it stays there. Exact comparison
    // works because each value is a whole number or a half, which a float holds exactly.
    EXPECT_EQ(waits, (std::vector<float>{0.5f, 1, 2, 4, 8, 16, 30, 30, 30}));
    chain.Succeeded();
    EXPECT_EQ(chain.Schedule(), 0.5f);
}

// No reply is set at first, so both uploads keep meeting a 404 until the replies are added halfway
// through.
TEST_F(EndpointsTest, RetryingUploadsWaitBetweenAttempts) {
    // VIP points: the same total again 1 s after each failure, until one gets through.
    Web().UploadUserVipPts(250);
    // The wheel table: no callback after a failure, and a repeat after a pause.
    bool wheelCalled = false;
    Web().GetWheelGameConfig([&](bool, const std::optional<std::string>&) { wheelCalled = true; });
    // Two requests mean that one repeat has gone out, so at least one full wait has passed.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestsTo("/api/user/updvip").size() >= 2; }));
    Frames(1);
    const auto vip = server.RequestsTo("/api/user/updvip");
    // The counts are given as bounds because answers travel in real time while the waits run on
    // game time, so the exact number can vary from run to run.
    EXPECT_LE(vip.size(), 3u);
    for (const auto& r : vip)
        EXPECT_EQ(r.params, (Params{{"pts", "250"}}));
    EXPECT_FALSE(wheelCalled);
    EXPECT_GE(server.RequestsTo("/api/spinWheelCfg").size(), 2u);
    EXPECT_LE(server.RequestsTo("/api/spinWheelCfg").size(), 6u);  // not once per frame
    // From here the next repeat of each operation succeeds and should be its last.
    server.Reply("/api/user/updvip", kOk);
    server.Reply("/api/spinWheelCfg", kOk);
    // Once both have got through the client runs nothing: no exchange and no waiting repeat,
    // so nothing can come after (the frames step game time past every repeat's wait meanwhile).
    auto count = [&] { return server.RequestsTo("/api/user/updvip").size(); };
    ASSERT_TRUE(FramesUntil([&] { return Web().runningRoutines() == 0; }));
    const std::size_t settled = count();
    // 50 frames are 5 s of game time, several times the 1 s between the VIP repeats.
    Frames(50);
    EXPECT_EQ(count(), settled);
    EXPECT_FALSE(wheelCalled);  // the repeats report to nobody
}

TEST_F(EndpointsTest, LevelTableStartsFromTheBuiltInOneAndTakesTheServersNewer) {
    // Must be set before the client is first used, since it asks for the table in its first frame.
    server.Reply("/api/levelCfg", R"({"code":0,"data":{"ver":"2","slot":[[1,0,5]]}})");
    Web();  // wakes the client; its first frame asks for the level table
    ASSERT_TRUE(FramesUntil([&] { return !server.RequestsTo("/api/levelCfg").empty(); }));
    // The built-in table's version is what the client has.
    EXPECT_EQ(server.RequestsTo("/api/levelCfg")[0].params, (Params{{"clientVer", "1"}}));
    // The server's table has a single row, so a size of 1 is the sign that it has replaced the
    // built-in one.
    ASSERT_TRUE(FramesUntil([&] { return Agent().GetSlotLevelData().size() == 1; }));
    EXPECT_EQ(Agent().GetSlotLevelData()[0], (std::vector<std::int64_t>{1, 0, 5}));
}

TEST_F(EndpointsTest, ProfileFailureNeverCallsBack) {
    bool called = false;
    Web().SetUserProfile(1, "a", "b", "3", "f", [&](bool) { called = true; });
    // No reply is set, so the request fails. A callback that must not come can't be waited for, so
    // the test waits until the request has arrived and then allows a few frames for the answer.
    ASSERT_TRUE(FramesUntil([&] { return !server.RequestsTo("/api/user/setprofile").empty(); }));
    Frames(5);
    EXPECT_FALSE(called);
}

// The name and the version are joined into the file name, so "s2" and 4 ask for s2_4. The content
// is raw bytes and not a JSON reply with a code.
TEST_F(EndpointsTest, GameDataDownload) {
    server.Reply("/static/gd/s2_4", "GDBYTES");
    std::optional<std::optional<Bytes>> got;
    Web().GetGameData("s2", 4, [&](const std::optional<Bytes>& b) { got = b; });
    std::optional<std::optional<Bytes>> missing;
    Web().GetGameData("s5", 1, [&](const std::optional<Bytes>& b) { missing = b; });
    ASSERT_TRUE(FramesUntil([&] { return got && missing; }));
    ASSERT_TRUE(*got);
    EXPECT_EQ(std::string((*got)->begin(), (*got)->end()), "GDBYTES");
    // The callback does run for a missing file, with an empty optional.
    EXPECT_FALSE(*missing);
}

}  // namespace
