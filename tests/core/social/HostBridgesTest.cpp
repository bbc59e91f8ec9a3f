/*
 * Checks the links between the game and its surroundings: partner calls that reach the host
 * activity by method name, an ad network message that ends in the error log, and the HttpHelper
 * routines for text requests. The fixture configures the host activity and empties its record, so
 * a test reads back just the calls it caused. The HTTP routines run as coroutines on a Runner,
 * advance as frames are stepped, and deliver into an Outcome through a callback. Their time limit
 * follows the network clock, which one test drives by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/facades/GameBeginSDK.h"
#include "core/web/HttpHelper.h"
#include "platform/host/HostActivity.h"
#include "platform/http/LoopbackServer.h"
#include "platform/http/NetworkClock.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using Zeph::Starmoor::HttpHelper;

// An empty component whose only task is to own coroutines, because the HttpHelper routines are
// static and have no component of their own.
class Runner : public Engine::Component {};

// Here error is optional too: after a successful post it has no value, rather than being an empty
// string.
struct Outcome {
    int calls = 0;
    std::optional<std::string> error, text;
    std::optional<HeaderMap> headers;
};

class HostBridges : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Host::HostSettings host;
        host.mainActivityName = GameBeginSDK::FULL_CLASS_NAME;
        Host::HostActivity::Configure(host);
        // The record is static and outlives a single test. Calls left from an earlier one would
        // shift the indexes and the count that the partner test relies on.
        Host::HostActivity::ClearRecordedCalls();
        runner = Engine::GameObject::Create("runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        // Puts the default settings back, so the activity name set for these tests does not carry
        // over to others.
        Host::HostActivity::Configure({});
        EngineTest::TearDown();
    }
    // The callback writes through a reference, so the Outcome must live until the routine has
    // finished.
    static HttpHelper::Callback Into(Outcome& out) {
        return [&out](const std::optional<std::string>& e, const std::optional<std::string>& t,
                      const std::optional<HeaderMap>& h) {
            ++out.calls;
            out.error = e;
            out.text = t;
            out.headers = h;
        };
    }
    // Frames of 0.1 s of game time with a little real time between them, until done or 5 s.
    static void StepUntil(const Outcome& out) {
        // Running out of time raises no failure here. The loop simply ends, and the caller finds
        // the count still at 0.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (out.calls == 0 && std::chrono::steady_clock::now() < deadline) {
            Step(1, 0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    Runner* runner = nullptr;
};

TEST_F(HostBridges, PartnerCallsReachTheHostActivityByName) {
    GameBeginSDK* sdk = GameBeginSDK::Inst();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(GameBeginSDK::Inst(), sdk);
    sdk->GameBeginLogin();
    sdk->GameBeginPlay("7", "Ann", "12", "5000");
    sdk->GameBeginPay("order-1");
    sdk->FloatMenuOn();
    // Quitting adds two calls of its own, the logout and then the hiding of the float menu, which
    // brings the four calls above to six.
    Engine::NotifyQuit();
    const auto calls = Host::HostActivity::RecordedCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].method, "GameBeginLogin");
    EXPECT_EQ(calls[1].method, "GameBeginPlay");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"7", "Ann", "12", "5000"}));
    // The payment call has a different name on the host side, and the pay channel is added as a
    // second argument.
    EXPECT_EQ(calls[2].method, "JavaGameBeginPay");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"order-1", GameBeginSDK::PAY_CHANNEL}));
    EXPECT_EQ(calls[3].method, "FloatMenuOn");
    EXPECT_EQ(calls[4].method, "GameBeginLogout");
    EXPECT_EQ(calls[5].method, "FloatMenuOff");
}

TEST_F(HostBridges, AdNetworkExceptionsAreLogged) {
    auto* fyber = Engine::GameObject::Create("ads")->AddComponent<FyberHelper>();
    TestSupport::LogCapture log;
    // The handler is found by its name as text, so renaming the method without changing this
    // string would cut the route.
    fyber->SendMessage("OnNativeExceptionReceivedFromSDK", std::string("native crash"));
    EXPECT_TRUE(log.Contains(Channel::Error, "Recv Fyber Exception : native crash"));
}

TEST_F(HostBridges, GetUrlsAreBuiltWithoutEscaping) {
    EXPECT_EQ(HttpHelper::BuildHttpGetURL("http://h/p", std::nullopt), "http://h/p");
    EXPECT_EQ(HttpHelper::BuildHttpGetURL("http://h/p", FormFields{}), "http://h/p?");
    // Values go into the address as they are: the space in "x y" stays, where a posted form would
    // turn it into "+".
    EXPECT_EQ(HttpHelper::BuildHttpGetURL("http://h/p", FormFields{{"a", "1"}, {"b", "x y"}}),
              "http://h/p?&a=1&b=x y");
}

TEST_F(HostBridges, CookiesSplitAtTheFirstEqualsSignOnly) {
    // A Base64 session key ends in "=" padding: it must come back whole.
    const HeaderMap cookies =
        HttpHelper::CookiesFromSetCookie({"uid=5; Path=/", " sid=7 ; Path=/", "skey=c2s9PQ==; HttpOnly",
                                          "whole=a=b", "uid=6", "flag", "=novalue"});
    // Attributes after the first semicolon are dropped and spaces around an entry trimmed. The
    // later "uid=6" replaces "uid=5", while "flag", which has no equals sign, and "=novalue",
    // which has no name, are skipped.
    EXPECT_EQ(cookies, (HeaderMap{{"sid", "7"}, {"skey", "c2s9PQ=="}, {"uid", "6"}, {"whole", "a=b"}}));
}

TEST_F(HostBridges, EachRoutineTimesOutOnceOnTheNetworkClock) {
    TestSupport::SilentServer silent;
    double net = 0;  // the network clock, driven by hand; game frames leave it alone
    const Http::NetworkClock::Override clock([&net] { return net; });
    struct Case {
        const char* expected;
        // A plain function pointer, so the lambdas below cannot capture anything and get all they
        // need as arguments. The address is passed by value and moved on, which frees the routine
        // from the caller's temporary string.
        Engine::Routine (*start)(std::string url, float timeout, HttpHelper::Callback cb);
    };
    const Case cases[] = {
        {"post timedout",
         [](std::string url, float t, HttpHelper::Callback cb) {
             return HttpHelper::HttpPostTextEx(std::move(url), {{"k", "v"}}, std::nullopt, t, std::move(cb));
         }},
        {"timedout",
         [](std::string url, float t, HttpHelper::Callback cb) {
             return HttpHelper::HttpPostText(std::move(url), {{"k", "v"}}, std::nullopt, t, std::move(cb));
         }},
        {"timedout",
         [](std::string url, float t, HttpHelper::Callback cb) {
             return HttpHelper::GetForText(std::move(url), std::nullopt, std::nullopt, t, std::move(cb));
         }},
    };
    for (const Case& c : cases) {
        Outcome out;
        runner->StartCoroutine(c.start(silent.Base() + "/x", 1.0f, Into(out)));
        // A minute of game time in big steps: the exchange is still waiting.
        Step(6, 10.0);
        EXPECT_EQ(out.calls, 0) << c.expected;
        // The clock is not set back between cases, so the limit must count from the start of each
        // request. The first runs from 0 and ends at 1.0; the second starts there, still waits at
        // 1.9 and ends at 2.0.
        net += 0.9;
        Step(2, 0.1);
        EXPECT_EQ(out.calls, 0) << c.expected;
        net += 0.1;
        StepUntil(out);
        EXPECT_EQ(out.calls, 1) << c.expected;
        EXPECT_EQ(out.error, c.expected);
        // Two more seconds of frames would reveal a second delivery. They also run before out,
        // which the callback refers to, goes out of scope.
        Step(20, 0.1);
        EXPECT_EQ(out.calls, 1);
    }
}

TEST_F(HostBridges, PostWithCookieCaptureAndItsStatusFailures) {
    TestSupport::LoopbackServer server;
    std::string receivedBody, receivedType;
    server.Routes().Post("/login", [&](const httplib::Request& req, httplib::Response& res) {
        receivedBody = req.body;
        receivedType = req.get_header_value("Content-Type");
        // Two headers of the same name, so that losing either one shows up in the cookies below.
        res.set_header("Set-Cookie", "uid=9; Path=/");
        res.set_header("Set-Cookie", "skey=abc; HttpOnly");
        res.set_content("welcome", "text/plain");
    });
    server.Routes().Post("/refuse", [](const httplib::Request&, httplib::Response& res) {
        res.status = 403;
        res.set_content("no", "text/plain");
    });
    server.Start();

    Outcome ok;
    runner->StartCoroutine(HttpHelper::HttpPostTextEx(server.Base() + "/login", {{"b", "2"}, {"a", "x y"}},
                                                      std::nullopt, 5, Into(ok)));
    StepUntil(ok);
    ASSERT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.error, std::nullopt);
    EXPECT_EQ(ok.text, "welcome");
    // This routine returns the parsed cookies in place of the response headers, which is why
    // Content-Type is not among them.
    EXPECT_EQ(ok.headers, (HeaderMap{{"skey", "abc"}, {"uid", "9"}}));
    EXPECT_EQ(receivedBody, "b=2&a=x+y");
    EXPECT_EQ(receivedType, "application/x-www-form-urlencoded");

    TestSupport::LogCapture log;
    Outcome refused;
    runner->StartCoroutine(
        HttpHelper::HttpPostTextEx(server.Base() + "/refuse", {}, std::nullopt, 5, Into(refused)));
    StepUntil(refused);
    ASSERT_EQ(refused.calls, 1);
    // The error names the reason phrase and not the number; the number appears in the warning. The
    // reply's body is still handed over, so a caller can show why it was refused.
    EXPECT_EQ(refused.error, "bad status Forbidden");
    EXPECT_EQ(refused.text, "no");
    EXPECT_TRUE(log.Contains(Channel::Warning, "loginFetch status 403 : Forbidden text: no"));

    Outcome getFailed;
    runner->StartCoroutine(
        HttpHelper::GetForText(server.Base() + "/missing", std::nullopt, std::nullopt, 5, Into(getFailed)));
    StepUntil(getFailed);
    ASSERT_EQ(getFailed.calls, 1);
    // No route is registered for this path, so the server answers with an error status. Unlike the
    // refused post above, a failed get delivers no text.
    EXPECT_TRUE(getFailed.error.has_value());
    EXPECT_EQ(getFailed.text, std::nullopt);
}

}  // namespace
