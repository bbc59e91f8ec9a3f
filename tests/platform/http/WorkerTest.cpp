// The worker-thread exchange: it advances without Poll() and hands its result over through the
// transfer's completion flag.
#include <gtest/gtest.h>

#include "platform/http/Client.h"
#include "platform/http/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

TEST(HttpWorker, ExchangeCompletesOffTheMainThread) {
    TestSupport::LoopbackServer server;
    std::string body;
    server.Routes().Post("/api/user/login", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        res.set_header("Set-Cookie", "uid=1");
        res.set_header("Set-Cookie", "skey=abc");
        res.set_content("{\"code\":0}", "application/json");
    });
    server.Start();

    Http::Client client;
    Http::Request req;
    req.method = Http::Method::Post;
    req.url = server.Base() + "/api/user/login";
    req.body = "&ver=3.1.9";
    auto t = client.StartOnWorker(req);
    ASSERT_TRUE(TestSupport::PollUntil([&] { return t->IsDone(); }, [] {}));
    const Http::Response& r = t->GetResponse();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "{\"code\":0}");
    EXPECT_EQ(r.HeaderValues("set-cookie"), (std::vector<std::string>{"uid=1", "skey=abc"}));
    EXPECT_EQ(body, "&ver=3.1.9");
    client.Poll();  // joins the finished worker
}

TEST(HttpWorker, AbandonedExchangeEndsWithTheClient) {
    TestSupport::SilentServer silent;
    auto client = std::make_unique<Http::Client>();
    Http::Request req;
    req.url = silent.Base() + "/";
    auto t = client->StartOnWorker(req);
    std::this_thread::sleep_for(20ms);
    t.reset();
    client.reset();  // must not hang on the silent server
    SUCCEED();
}

TEST(HttpWorker, ConnectionFailureIsReportedWithoutResponse) {
    Http::Client client;
    Http::Request req;
    req.url = "http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/";
    auto t = client.StartOnWorker(req);
    ASSERT_TRUE(TestSupport::PollUntil([&] { return t->IsDone(); }, [&] { client.Poll(); }));
    EXPECT_FALSE(t->GetResponse().HasResponse());
    EXPECT_FALSE(t->GetResponse().error.empty());
}

}  // namespace
