// The worker-thread exchange: it advances without Poll() and hands its result over through the
// transfer's completion flag.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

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

// Ends the client on a thread of its own; false when that did not return by the deadline (the
// thread is left behind, so that the test fails instead of hanging).
bool EndsWithin(std::unique_ptr<Http::Client> client, std::chrono::milliseconds deadline) {
    auto done = std::make_shared<std::promise<void>>();
    auto ended = done->get_future();
    std::thread([c = std::move(client), done]() mutable {
        c.reset();
        done->set_value();
    }).detach();
    return ended.wait_for(deadline) == std::future_status::ready;
}

// An exchange under way on a server that never answers ends with the client, whether its
// starter dropped it or still waits for it (then it ends as a failure without a response).
TEST(HttpWorker, ExchangeWaitingOnASilentServerEndsWithTheClient) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "handle kept" : "handle dropped");
        TestSupport::SilentServer silent;
        auto client = std::make_unique<Http::Client>();
        Http::Request req;
        req.url = silent.Base() + "/";
        auto t = client->StartOnWorker(req);
        ASSERT_TRUE(silent.WaitForConnection(10s)) << "the request never reached the server";
        if (!kept) t.reset();
        ASSERT_TRUE(EndsWithin(std::move(client), 10s)) << "the client's end waits for the silent server";
        if (kept) {
            EXPECT_TRUE(t->IsDone());
            EXPECT_FALSE(t->GetResponse().HasResponse());
        }
    }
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
