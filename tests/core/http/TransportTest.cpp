// The transport routines of the web client against real servers on loopback.
#include "core/http/SessionFixture.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Time.h"
#include "platform/http/NetworkClock.h"

namespace {

using TestSupport::LoopbackServer;

// Collects what a transport routine hands to its callback. The count starts at 0, so a test can
// wait for the first delivery and then check that no second one followed. The optionals tell
// "nothing delivered" apart from an empty text or an empty header map.
struct TextResult {
    int calls = 0;
    std::string error;
    std::optional<std::string> text;
    std::optional<HeaderMap> headers;
};

// The callback keeps a reference to r, so r must outlive the coroutine that was started with it. A
// second delivery overwrites the values of the first and shows only in the count.
WebServiceClient::TextCallback Into(TextResult& r) {
    return
        [&r](const std::string& e, const std::optional<std::string>& t, const std::optional<HeaderMap>& h) {
            ++r.calls;
            r.error = e;
            r.text = t;
            r.headers = h;
        };
}

class TransportTest : public TestSupport::SessionFixture {
  protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // The lookup comes after the base fixture's set-up. If it yields null, the fatal assertion
        // keeps the test body from running, so the tests use the pointer unchecked.
        web = WebServiceClient::Instance();
        ASSERT_NE(web, nullptr);
    }
    WebServiceClient* web = nullptr;
};

TEST_F(TransportTest, InstanceIsOneServiceComponent) {
    EXPECT_EQ(WebServiceClient::Instance(), web);
}

TEST_F(TransportTest, PostSendsFormFieldsInOrderWithHeaders) {
    LoopbackServer http;
    std::string body, type, cookie;
    // The handler only copies what it received. The checks on these copies wait until the reply
    // has come back, when the handler has already filled them.
    http.Routes().Post("/p", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        type = req.get_header_value("Content-Type");
        cookie = req.get_header_value("Cookie");
        res.set_header("X-Reply", "yes");
        res.set_content("pong", "text/plain");
    });
    http.Start();

    TextResult r;
    // "z" stands before "a" to show that fields keep their given order and are not sorted. The
    // value "b c&d" needs form encoding: the space becomes "+" and the ampersand "%26", or the
    // server would see a third field.
    web->StartCoroutine(web->PostForText(http.Base() + "/p", FormFields{{"z", "1"}, {"a", "b c&d"}},
                                         HeaderMap{{"Cookie", "uid=; skey="}}, WebServiceClient::HTTP_TIMEOUT,
                                         Into(r)));
    ASSERT_TRUE(FramesUntil([&] { return r.calls > 0; }));
    // A few more frames after the first delivery give a repeated callback the chance to show
    // itself.
    Frames(3);
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, "pong");
    ASSERT_TRUE(r.headers);
    EXPECT_EQ(r.headers->at("X-Reply"), "yes");
    EXPECT_EQ(body, "z=1&a=b+c%26d");
    EXPECT_EQ(type, "application/x-www-form-urlencoded");
    EXPECT_EQ(cookie, "uid=; skey=");
}

TEST_F(TransportTest, GetBuildsTheQueryAndReportsBadStatusAsError) {
    LoopbackServer http;
    std::string target;
    http.Routes().Get("/api/lobby", [&](const httplib::Request& req, httplib::Response& res) {
        target = req.target;
        // The reply carries a body as well, which shows that a bad status withholds both text and
        // headers from the callback and leaves only the error.
        res.status = 404;
        res.set_content("nope", "text/plain");
    });
    http.Start();

    TextResult r;
    web->StartCoroutine(web->GetForText(http.Base() + "/api/lobby", FormFields{{"ver", URLs::CUR_VER}},
                                        std::nullopt, WebServiceClient::HTTP_TIMEOUT, Into(r)));
    ASSERT_TRUE(FramesUntil([&] { return r.calls > 0; }));
    // Each field brings its own "&", hence the "?&" at the start. The version is spelled out here,
    // so this line has to change together with URLs::CUR_VER.
    EXPECT_EQ(target, "/api/lobby?&ver=3.1.9");
    EXPECT_EQ(r.error, "HTTP 404 Not Found");
    EXPECT_FALSE(r.text);
    EXPECT_FALSE(r.headers);
}

TEST_F(TransportTest, ConnectionFailureGivesTheLayersText) {
    TextResult r;
    const std::string url = "http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/x";
    web->StartCoroutine(
        web->GetForText(url, std::nullopt, std::nullopt, WebServiceClient::HTTP_TIMEOUT, Into(r)));
    ASSERT_TRUE(FramesUntil([&] { return r.calls > 0; }));
    EXPECT_FALSE(r.error.empty());
    // The exact wording belongs to the network layer and is not pinned. It must only differ from
    // "timedout", the text that marks an expired limit.
    EXPECT_NE(r.error, "timedout");
    EXPECT_FALSE(r.text);
}

TEST_F(TransportTest, SilentServerTimesOutAfterTwelveSecondsOnTheNetworkClock) {
    TestSupport::SilentServer silent;
    double net = 0;  // the network clock, driven by hand
    // The lambda reads net at each call, so assigning to net moves the clock. Both requests start
    // while it stands at 0 and therefore reach their limit together.
    const Http::NetworkClock::Override clock([&net] { return net; });
    TextResult get, post;
    web->StartCoroutine(web->GetForText(silent.Base() + "/g", std::nullopt, std::nullopt,
                                        WebServiceClient::HTTP_TIMEOUT, Into(get)));
    web->StartCoroutine(web->PostForText(silent.Base() + "/p", FormFields{{"a", "1"}}, std::nullopt,
                                         WebServiceClient::HTTP_TIMEOUT, Into(post)));
    // A fast game clock (here ten minutes of it) cuts nothing short.
    Engine::RunFrames(60, 10.0);
    EXPECT_EQ(get.calls + post.calls, 0);
    // With the limit at 12 s, a clock at 11.9 must leave both requests waiting, while exactly 12
    // must end them: reaching the limit is enough, it need not be passed.
    net = WebServiceClient::HTTP_TIMEOUT - 0.1;
    Frames(3);
    EXPECT_EQ(get.calls + post.calls, 0);
    net = WebServiceClient::HTTP_TIMEOUT;
    ASSERT_TRUE(FramesUntil([&] { return get.calls > 0 && post.calls > 0; }));
    for (const TextResult* r : {&get, &post}) {
        EXPECT_EQ(r->calls, 1);
        EXPECT_EQ(r->error, "timedout");
        EXPECT_FALSE(r->text);
    }
}

TEST_F(TransportTest, AnswerArrivesWhileTheGameClockRacesAhead) {
    // Frames of a minute each until the reply: a game-clock limit of 12 s would end it at once.
    LoopbackServer http;
    http.Routes().Get("/reply", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late but here", "text/plain");
    });
    http.Start();
    TextResult r;
    web->StartCoroutine(web->GetForText(http.Base() + "/reply", std::nullopt, std::nullopt,
                                        WebServiceClient::HTTP_TIMEOUT, Into(r)));
    // PollUntil takes the step to run between two checks, which allows frames of 60 s here.
    ASSERT_TRUE(TestSupport::PollUntil([&] { return r.calls > 0; }, [] { Engine::Frame(60.0); }));
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, "late but here");
}

TEST_F(TransportTest, PausedGameClockCannotHoldARequestOpen) {
    TestSupport::SilentServer silent;
    // At scale 0 the game time stands still, so a limit counted in it would never be reached.
    ASSERT_TRUE(Engine::Time::SetTimeScale(0));
    TextResult r;
    // A short limit keeps the test quick; the same real-time bound backs every request.
    web->StartCoroutine(web->GetForText(silent.Base() + "/g", std::nullopt, std::nullopt, 0.3f, Into(r)));
    ASSERT_TRUE(FramesUntil([&] { return r.calls > 0; }));
    EXPECT_EQ(r.error, "timedout");
}

TEST_F(TransportTest, BinaryRequestReportsProgressAndBytes) {
    LoopbackServer http;
    const std::string payload(300000, '\x7f');
    http.Routes().Get("/static/gd/s1_3", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(payload, "application/octet-stream");
    });
    http.Start();

    std::vector<float> progress;
    int calls = 0;
    std::optional<Bytes> bytes;
    // The start value is not empty, so the check for "" passes only if the callback has stored its
    // own.
    std::string error = "unset";
    web->StartCoroutine(web->GetBinary(
        http.Base() + "/static/gd/s1_3", std::nullopt, std::nullopt, WebServiceClient::HTTP_BINARY_TIMEOUT,
        [&](float p) { progress.push_back(p); },
        [&](const std::string& e, const std::optional<Bytes>& b, const std::optional<HeaderMap>&) {
            ++calls;
            error = e;
            bytes = b;
        }));
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }));
    EXPECT_EQ(error, "");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), payload.size());
    // At least one report must come, and each must be a fraction from 0 to 1; how many there are
    // is left open.
    ASSERT_FALSE(progress.empty());
    for (const float p : progress) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
}

TEST_F(TransportTest, DelayActionRunsOnceAfterTheDelay) {
    int runs = 0;
    web->StartCoroutine(web->DelayAction(0.5f, [&] { ++runs; }));
    // The action must still be pending after 4 frames and done after 7, which leaves some room for
    // the exact frame. The ten frames that follow show that it does not repeat.
    Frames(4);
    EXPECT_EQ(runs, 0);
    Frames(3);
    EXPECT_EQ(runs, 1);
    Frames(10);
    EXPECT_EQ(runs, 1);
}

}  // namespace
