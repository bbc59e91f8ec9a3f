// Version check, login and the update upload against the loopback game server.
#include "core/http/SessionFixture.h"
#include "core/lobby/LoginServices.h"
#include "core/runtime/GameSingleton.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/ComponentRegistry.h"

namespace {

using Mode = TestSupport::FakeGameServer::UpdateMode;

// Stand-ins for the achievement, VIP and inbox services, which live in later libraries.
struct FakeAchievements : Engine::Component, ILoginAchievements {
    // Keeps a copy, so the test can look at the list after the reply is gone. Null is stored as no
    // value and stays distinct from an empty list.
    void InitUserAchieves(const Json* a) override {
        ++calls;
        achieves = a ? std::optional<Json>(*a) : std::nullopt;
    }
    int calls = 0;
    std::optional<Json> achieves;
};
// Points start at -1, so a login that sets 0 can be told from one that never calls SetVipPoint.
struct FakeVip : Engine::Component, ILoginVipPoints {
    void SetVipPoint(std::int32_t p) override { points = p; }
    void UpdateVipIndex() override { ++indexUpdates; }
    std::int32_t points = -1;
    int indexUpdates = 0;
};
// Records whether a raw list was handed over and copies the processed one with its clear flag. Its
// invitation code of 50001 is the value to expect wherever the reply's own inviter is not
// accepted.
struct FakeInbox : Engine::Component, ILoginInbox {
    void SetServerMessageList(const Json* l) override { rawSet = l != nullptr; }
    void ProcessZephMessage(const Json& l, bool clear) override {
        processed = l;
        cleared = clear;
    }
    std::optional<std::string> GetInvititionCode() override { return inviterCode; }
    bool rawSet = false;
    std::optional<Json> processed;
    bool cleared = false;
    std::optional<std::string> inviterCode = "50001";
};
// The fakes are registered under the names by which the services are looked up, so the login code
// finds them in place of the real ones. The GetInstance calls below must use the same names.
REGISTER_COMPONENT_AS(FakeAchievements, "GameAchievement");
REGISTER_COMPONENT_AS(FakeVip, "VipLogic");
REGISTER_COMPONENT_AS(FakeInbox, "MessageManager");

// Numbers come partly as text, shieldTime is null and vipPoints is missing, so one reply covers
// several reading rules. The body has no uid or session key; those come from the cookies.
const char* const kLoginOk = R"({"code":0,"data":{
    "achievements":[{"achid":"1","status":"0","star":"1","value":"5"}],
    "inbox":[{"id":"m1","message":"hi"}],
    "inviteCode":"777001","inviteBy":"1001","shortId":"A7",
    "chips":5000000000,"exp":"120","lastClaimFreeTime":"2026-12-25T08:00:00Z",
    "shieldTime":null,"extraConf":{"played_slot":"s1"},"loginStreakDay":3,"isNewUser":true,
    "name":"Ann","gender":"f","age":"31","picID":4}})";

class SessionTest : public TestSupport::SessionFixture {
  protected:
    // The client is fetched after the base SetUp, because that resets the engine.
    void SetUp() override {
        SessionFixture::SetUp();
        web = WebServiceClient::Instance();
        ASSERT_NE(web, nullptr);
    }

    // Runs a login to its end. An empty result means that the callback brought none; a callback
    // that never came fails the EXPECT instead. The lambda holds references to locals, which is
    // why the method waits before it returns.
    std::optional<LoginRes> DoLogin(std::string fbId = "", std::string fbToken = "") {
        bool called = false;
        std::optional<LoginRes> result;
        web->Login(std::move(fbId), std::move(fbToken), true, [&](std::optional<LoginRes> r) {
            called = true;
            result = std::move(r);
        });
        EXPECT_TRUE(FramesUntil([&] { return called; }));
        return result;
    }

    // Works like DoLogin, but the flag belongs to the caller, who must pass it as false or the
    // wait would end at once.
    std::optional<UpdateChipExpRes> DoUpdate(std::string uid, std::string skey, std::string line,
                                             bool* called) {
        std::optional<UpdateChipExpRes> result;
        web->UpdateChipExp(std::move(uid), std::move(skey), std::move(line),
                           [&](std::optional<UpdateChipExpRes> r) {
                               *called = true;
                               result = r;
                           });
        EXPECT_TRUE(FramesUntil([&] { return *called; }));
        return result;
    }

    WebServiceClient* web = nullptr;
};

// ---------------------------------------------------------------------------------------------

TEST_F(SessionTest, VersionCheckPostsItsFieldsWithoutCookie) {
    // "force" is sent as the text "true" and must still be read as a boolean.
    server.SetVersionReply(
        R"({"code":0,"data":{"newVer":"3.2.0","prompt":"Update!","force":"true","uri":"market://x"}})");
    std::optional<VersionCheckRes> res;
    bool called = false;
    web->VersionCheck([&](std::optional<VersionCheckRes> r) {
        called = true;
        res = r;
    });
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "deviceType=android&channelId=1000&platformId=1&currentVer=3.1.9");
    // The version check needs no session, so no cookie may go with it.
    EXPECT_EQ(requests[0].headers.count("cookie"), 0u);
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->needPrompt);
    EXPECT_EQ(res->newVer, "3.2.0");
    EXPECT_EQ(res->prompt, "Update!");
    EXPECT_TRUE(res->isForce);
    EXPECT_EQ(res->uri, "market://x");
}

TEST(VersionCheckReply, Rules) {
    TestSupport::LogCapture logs;
    // A reply without usable data is a valid answer that asks for nothing. Once data is an object,
    // a missing uri or an unreadable force voids the whole result. needPrompt is compared just for
    // the rows that give a result.
    const struct {
        const char* reply;
        bool result;
        bool needPrompt;
    } cases[] = {
        {R"({"code":0})", true, false},
        {R"({"code":0,"data":[]})", true, false},
        {R"({"code":0,"data":{"newVer":"3.2","prompt":"p","force":false,"uri":"u"}})", true, true},
        {R"({"code":0,"data":{"newVer":"3.2","prompt":"p","force":false}})", false, false},
        {R"({"code":0,"data":{"newVer":"3.2","prompt":"p","force":"maybe","uri":"u"}})", false, false},
        {R"({"code":9,"message":"down"})", false, false},
        {"oops", false, false},
    };
    for (const auto& c : cases) {
        const auto res = WebServiceClient::parseVerCheckResFromHTTPResponse(c.reply);
        EXPECT_EQ(res.has_value(), c.result) << c.reply;
        if (res) {
            EXPECT_EQ(res->needPrompt, c.needPrompt) << c.reply;
        }
    }
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, "vercheck failed code 9 msg down"));
    // A member of another type than text is carried as none.
    const auto odd = WebServiceClient::parseVerCheckResFromHTTPResponse(
        R"({"code":0,"data":{"newVer":3,"prompt":"p","force":true,"uri":"u"}})");
    ASSERT_TRUE(odd);
    // Here newVer is the number 3. The member is present, so the result stands and merely lacks a
    // version text, whereas a missing uri in the table above gives no result.
    EXPECT_FALSE(odd->newVer);
}

// ---------------------------------------------------------------------------------------------

TEST_F(SessionTest, LoginSendsItsFormOnTheWorkerAndReadsCookiesAndRecord) {
    // Fixes the device fields, so the whole form can be compared as one string.
    WebServiceClient::SetDeviceInfo({"dev-1", "Test Box"});
    server.SetLoginReply(200, kLoginOk);
    const std::optional<LoginRes> res = DoLogin("fb9", "tok en");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The offset depends on the time zone of the machine running the test, so it is worked out
    // with the client's own helpers and not written down.
    const std::string offset =
        Http::FormEscape(WebServiceEnvelope::FormatUtcOffset(WebServiceEnvelope::LocalUtcOffsetSeconds()));
    // The form starts with "&", and the order of its fields is part of the check. Spaces are
    // escaped as "+", in the device name as well as in the token.
    EXPECT_EQ(requests[0].body,
              "&isHuman=1&ver=3.1.9&deviceType=android&deviceId=dev-1&deviceModel=Test+Box"
              "&deviceName=Test+Box&utcOffset=" +
                  offset + "&fbId=fb9&fbToken=tok+en");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_NE(requests[0].headers.at("accept-encoding").find("gzip"), std::string::npos);
    EXPECT_EQ(requests[0].headers.count("cookie"), 0u);

    ASSERT_TRUE(res);
    EXPECT_EQ(res->retcode, 0);
    EXPECT_EQ(res->uid, "1001");
    // The key itself contains "=", so a cookie must be split at its first "=" alone. Splitting at
    // each one would cut the key down to "k3y".
    EXPECT_EQ(res->skey, "k3y=v=");
    ASSERT_TRUE(res->userData);
    EXPECT_EQ(res->userData->id, "1001");
    EXPECT_EQ(res->userData->shortId, "A7");
    EXPECT_EQ(res->userData->chips, 5000000000LL);  // beyond 32 bits, read whole
    EXPECT_EQ(res->userData->exp, 120);
    EXPECT_EQ(res->userData->lastClaimFreeTime, *DateTime::Parse("2026-12-25T08:00:00Z"));
    // A null shieldTime is read as no shield and does not fail the login.
    EXPECT_FALSE(res->userData->shieldTime);
    EXPECT_EQ(res->userData->extraConf, Json::parse(R"({"played_slot":"s1"})"));
    EXPECT_EQ(res->loginStreakDay, 3);
    EXPECT_TRUE(res->isNewUser);
    EXPECT_EQ(res->vipPoints, 0);

    // These members are not read from the result: parsing the reply writes them straight into the
    // agent.
    DataStoreAgent* agent = DataStoreAgent::Instance();
    EXPECT_EQ(agent->inviteCode, "777001");
    // 1001 is just above the limit of 1000, so the reply's inviter stays and the inbox's 50001 is
    // not used.
    EXPECT_EQ(agent->inviteBy, "1001");
    EXPECT_EQ(agent->nickName, "Ann");
    EXPECT_EQ(agent->gender, "f");
    EXPECT_EQ(agent->userAge, 31);
    EXPECT_EQ(agent->userPicID, 4);

    auto* achievements = GameSingleton::GetInstance<FakeAchievements>("GameAchievement");
    auto* vip = GameSingleton::GetInstance<FakeVip>("VipLogic");
    auto* inbox = GameSingleton::GetInstance<FakeInbox>("MessageManager");
    EXPECT_EQ(achievements->calls, 1);
    ASSERT_TRUE(achievements->achieves);
    EXPECT_EQ(achievements->achieves->size(), 1u);
    EXPECT_EQ(vip->points, 0);  // absent: 0, and the index is still recomputed
    EXPECT_EQ(vip->indexUpdates, 1);
    EXPECT_TRUE(inbox->rawSet);
    EXPECT_TRUE(inbox->cleared);
    ASSERT_TRUE(inbox->processed);
    EXPECT_EQ((*inbox->processed)[0]["id"], "m1");

    // The session key never reaches a log line.
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.text.find("k3y=v="), std::string::npos) << line.text;
}

TEST_F(SessionTest, LoginFailures) {
    // What counts is whether the body can be read as a reply, not the status alone. Status 500
    // with a JSON body still gives a result with code 2002, while status 200 with an HTML page
    // gives none.
    const struct {
        int status;
        const char* reply;
        bool result;
        std::int32_t code;
        const char* log;
    } cases[] = {
        {500, R"({"code":2002,"message":"relogin"})", true, 2002,
         "loginFetch status 500 : Internal Server Error"},
        {500, "<html>down</html>", false, 0, "login POST err bad status Internal Server Error"},
        {200, "<html>proxy page</html>", false, 0, "deviceId : "},
        {200, R"({"code":7,"message":"banned"})", true, 7, "login failed code 7 msg banned"},
        {200, "", false, 0, "got null res login"},
    };
    for (const auto& c : cases) {
        // Without this a line logged by an earlier row could satisfy the check of a later one.
        logs.Clear();
        server.SetLoginReply(c.status, c.reply);
        const std::optional<LoginRes> res = DoLogin();
        EXPECT_EQ(res.has_value(), c.result) << c.reply;
        if (res) {
            EXPECT_EQ(res->retcode, c.code) << c.reply;
        }
        EXPECT_TRUE(logs.Contains(c.log)) << c.reply;
    }
}

TEST_F(SessionTest, LoginWithoutServerGivesNullRes) {
    // Nothing listens on this port, so the request fails in the transport and there is no status
    // or body to read.
    URLs::SetUrlPrefix("http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()));
    EXPECT_FALSE(DoLogin());
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Warning, "httpException"));
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, "login POST err null res"));
}

TEST_F(SessionTest, LoginToASilentServerTimesOut) {
    TestSupport::SilentServer silent;
    URLs::SetUrlPrefix(silent.Base());
    bool called = false;
    std::optional<LoginRes> result;
    web->Login("", "", true, [&](std::optional<LoginRes> r) {
        called = true;
        result = std::move(r);
    });
    // Three frames on, the login must still be waiting; otherwise the time-out below would prove
    // nothing.
    Frames(3);
    EXPECT_FALSE(called);
    // Moves the network clock past the limit in one step, so the test does not wait in real time.
    AdvanceNetworkClock(WebServiceClient::HTTP_TIMEOUT);
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_FALSE(result);
    EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, "login POST err timedout"));
}

TEST_F(SessionTest, LoginReplyMembers) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const HeaderMap cookies = {{"uid", "9"}, {"skey", "s"}};
    // Wraps the data in a successful reply with both cookies, so a failure below comes from the
    // data itself.
    const auto parse = [&](const std::string& data) {
        return WebServiceClient::parseLoginResFromHTTPResponse(R"({"code":0,"data":)" + data + "}", cookies);
    };
    // The three members a login cannot do without. The cases below add to them or leave one out.
    const std::string base = R"("chips":1,"exp":2,"lastClaimFreeTime":"2026-12-25T08:00:00Z")";

    // The body is complete here, but without the skey cookie, or without cookies at all, there is
    // no session and so no result.
    EXPECT_FALSE(WebServiceClient::parseLoginResFromHTTPResponse(R"({"code":0,"data":{)" + base + "}}",
                                                                 HeaderMap{{"uid", "9"}}));
    EXPECT_FALSE(
        WebServiceClient::parseLoginResFromHTTPResponse(R"({"code":0,"data":{)" + base + "}}", std::nullopt));
    EXPECT_FALSE(parse("[]"));
    EXPECT_TRUE(logs.Contains("login data null"));
    // Each of these replies lacks one required member, and the log line names which. A claim time
    // that is present but unreadable fails the login too.
    EXPECT_FALSE(parse(R"({"exp":2,"lastClaimFreeTime":"2026-12-25"})"));
    EXPECT_TRUE(logs.Contains("no chips in login"));
    EXPECT_FALSE(parse(R"({"chips":1,"lastClaimFreeTime":"2026-12-25"})"));
    EXPECT_TRUE(logs.Contains("no exp in login"));
    EXPECT_FALSE(parse(R"({"chips":1,"exp":2})"));
    EXPECT_TRUE(logs.Contains("no claim time in login"));
    EXPECT_FALSE(parse(R"({"chips":1,"exp":2,"lastClaimFreeTime":"yesterday"})"));
    EXPECT_TRUE(logs.Contains("parse failed :claim time in login "));

    // An unreadable shield time is handled more mildly than the claim time: it is logged and left
    // empty, and the login goes through.
    const auto shield = parse("{" + base + R"(,"shieldTime":"soon","vipPoints":12})");
    ASSERT_TRUE(shield);
    EXPECT_FALSE(shield->userData->shieldTime);
    EXPECT_TRUE(logs.Contains("parse failed: shieldtime in login "));
    EXPECT_EQ(shield->vipPoints, 12);
    EXPECT_EQ(GameSingleton::GetInstance<FakeVip>("VipLogic")->points, 12);

    // An inviter code of 1000 or less (or none) is replaced by the inbox's invitation code.
    const struct {
        const char* member;
        const char* expected;
    } invites[] = {{R"(,"inviteBy":"1001")", "1001"},
                   {R"(,"inviteBy":"17")", "50001"},
                   {"", "50001"},
                   {R"(,"inviteBy":"abc")", "50001"}};
    for (const auto& c : invites) {
        // Cleared for each row, so that a value left by the row before cannot pass for this one.
        agent->inviteBy.clear();
        ASSERT_TRUE(parse("{" + base + c.member + "}"));
        EXPECT_EQ(agent->inviteBy, c.expected) << c.member;
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(SessionTest, UpdateWithoutSessionCallsBackAtOnceWithoutRequest) {
    // One row lacks the uid, the other the key; either gap is enough to stop the upload.
    for (const auto& [uid, skey] : {std::pair{"", "k"}, std::pair{"1", ""}}) {
        bool called = false;
        web->UpdateChipExp(uid, skey, "1;2;3;4", [&](std::optional<UpdateChipExpRes> r) {
            called = true;
            EXPECT_FALSE(r);
        });
        // Checked before a frame has run, so the callback must come from inside the call.
        EXPECT_TRUE(called);
    }
    // If a request had been started after all, these frames would let it reach the server's list.
    Frames(3);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SessionTest, UpdateSendsTheScrambledLineWithTheCookie) {
    // The last field holds quotes and a semicolon, so the round trip also covers characters that
    // have a meaning in the line or in a form.
    const std::string line = "250;2026122610203047;1250;60;{\"a\":\"x;y\"}";
    bool called = false;
    const auto res = DoUpdate(server.uid, server.skey, line, &called);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, UpdateChipExpResStatus::SUCC);
    // The server adds the line's first field to its own 1000 chips: 1000 + 250 = 1250.
    EXPECT_EQ(res->newChip, 1250);
    EXPECT_EQ(res->newExp, 60);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("cookie"), "uid=1001; skey=k3y=v=");
    // The scrambled text takes two characters for each byte of the line.
    EXPECT_EQ(requests[0].form.at("data").size(), 2 * line.size());
    // The server gets the exact line back using the session key, so both sides agree on the
    // scrambling.
    EXPECT_EQ(server.UpdateLines(), std::vector<std::string>{line});
    for (const auto& l : logs.Lines())
        EXPECT_EQ(l.text.find("k3y=v="), std::string::npos) << l.text;
}

TEST_F(SessionTest, UpdateFailsOnTransportError) {
    server.SetUpdateMode(Mode::FailStatus);
    bool called = false;
    // The callback still comes, but without a result. That keeps a failed transport apart from a
    // refusal, which does bring one.
    EXPECT_FALSE(DoUpdate(server.uid, server.skey, "1;2;3;4", &called));
}

TEST(UpdateReply, Rules) {
    TestSupport::LogCapture logs;
    // ok stands for a SUCC result, so a row with false may give either no result or a refused one;
    // the checks after the loop tell these apart. A null log means that no message is checked for
    // that row.
    const struct {
        const char* reply;
        bool ok;
        const char* log;
    } cases[] = {
        {R"({"code":0,"data":{"chips":"1500","exp":7}})", true, nullptr},
        {R"({"code":3,"message":"stale"})", false, "update chips data failed code 3 msg stale"},
        {R"({"code":0})", false, "no data in update result"},
        {R"({"code":0,"data":{"exp":7}})", false, "parse chip from update res failed "},
        {R"({"code":0,"data":{"chips":1}})", false, "parse exp from update res failed "},
        {R"({"code":0,"data":[1]})", false, "parse chip from update res failed "},
        {"[]", false, nullptr},
    };
    for (const auto& c : cases) {
        const auto res = WebServiceClient::parseUpdateResFromHTTPResponse(c.reply);
        EXPECT_EQ(res && res->status == UpdateChipExpResStatus::SUCC, c.ok) << c.reply;
        if (c.log) {
            EXPECT_TRUE(logs.Contains(Engine::Log::Channel::Error, c.log)) << c.reply;
        }
    }
    // The chips came as the text "1500" and are read as a number.
    EXPECT_EQ(WebServiceClient::parseUpdateResFromHTTPResponse(cases[0].reply)->newChip, 1500);
    // A refusal carries its code; every other failure gives nothing.
    const auto refused = WebServiceClient::parseUpdateResFromHTTPResponse(cases[1].reply);
    // The difference matters to the caller. In the flush tests a line refused with a code is
    // dropped, while one that got no result stays stored and is sent again.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, UpdateChipExpResStatus::FAILED);
    EXPECT_EQ(refused->refusedCode, 3);
    EXPECT_FALSE(WebServiceClient::parseUpdateResFromHTTPResponse(cases[2].reply));
}

}  // namespace
