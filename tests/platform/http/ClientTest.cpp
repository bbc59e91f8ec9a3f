// The main-thread client against a real server on loopback.
#include <gtest/gtest.h>

#include "platform/http/Client.h"
#include "platform/http/LoopbackServer.h"
#include "support/GzipText.h"

namespace {

using namespace std::chrono_literals;
using TestSupport::LoopbackServer;

// Pairs a loopback server with the client under test. Route handlers write into local variables of
// the test before their reply goes out, so those variables are read only after the transfer has
// finished.
class HttpClientTest : public ::testing::Test {
  protected:
    // Polls like the frame loop does, with a real-time deadline.
    Http::Response Run(const std::shared_ptr<Http::Transfer>& t) {
        const bool done = TestSupport::PollUntil([&] { return t->IsDone(); }, [&] { client.Poll(); });
        // A fatal assertion cannot be used in a function that returns a value, so a missed
        // deadline is recorded and the test carries on.
        EXPECT_TRUE(done);
        return t->GetResponse();
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackServer server;
    Http::Client client;
};

TEST_F(HttpClientTest, GetSendsHeadersAndReadsStatusAndRepeatedHeaders) {
    std::string seenAuth, seenQuery, seenInjected;
    server.Routes().Get("/api/thing", [&](const httplib::Request& req, httplib::Response& res) {
        seenAuth = req.get_header_value("Cookie");
        seenQuery = req.get_param_value("ver");
        // Joins both values, so the check for an empty string covers the header itself and the one
        // hidden behind its line break.
        seenInjected = req.get_header_value("Evil") + req.get_header_value("X-Smuggled");
        res.set_header("Set-Cookie", "uid=7; Path=/");
        res.set_header("Set-Cookie", "skey=k=v; HttpOnly");
        res.set_content("hello", "text/plain");
    });
    server.Start();

    Http::Request req;
    req.url = server.Base() + "/api/thing?&ver=3.1.9";
    // Written out as it stands, the second value would end its own line and reach the server as an
    // additional X-Smuggled header.
    req.headers = {{"Cookie", "uid=; skey="}, {"Evil", "x\r\nX-Smuggled: 1"}};
    const Http::Response r = Run(client.Start(req));

    EXPECT_TRUE(r.HasResponse());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.statusMessage, "OK");
    EXPECT_EQ(r.body, "hello");
    // Repeated headers stay separate and in order, and the second "=" in "skey=k=v" is preserved.
    EXPECT_EQ(r.HeaderValues("Set-Cookie"),
              (std::vector<std::string>{"uid=7; Path=/", "skey=k=v; HttpOnly"}));
    EXPECT_EQ(seenAuth, "uid=; skey=");
    EXPECT_EQ(seenQuery, "3.1.9");
    EXPECT_EQ(seenInjected, "") << "a header value with a line break must not be sent";
    EXPECT_EQ(client.RunningCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsTheBodyAndContentTypeAsGiven) {
    std::string body, type, encoding;
    server.Routes().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        type = req.get_header_value("Content-Type");
        res.set_content("{}", "application/json");
    });
    server.Start();

    Http::Request req;
    req.method = Http::Method::Post;
    req.url = server.Base() + "/form";
    // Form encoding turns the space into "+" and the value "&" into "%26", so the one plain "&" in
    // "a=1+2&b=%26" separates the fields.
    req.body = Http::FormEncode({{"a", "1 2"}, {"b", "&"}});
    req.contentType = "application/x-www-form-urlencoded";
    const Http::Response r = Run(client.Start(req));

    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(body, "a=1+2&b=%26");
    EXPECT_EQ(type, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseWithItsReasonAndBody) {
    server.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("{\"code\":2002}", "application/json");
    });
    server.Start();

    Http::Request req;
    req.url = server.Base() + "/missing";
    const Http::Response r = Run(client.Start(req));
    // An error status still counts as a response. HasResponse is false for transport failures,
    // where no reply arrived.
    EXPECT_TRUE(r.HasResponse());
    EXPECT_FALSE(r.IsSuccessStatus());
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.statusMessage, "Internal Server Error");
    EXPECT_EQ(r.ErrorText(), "HTTP 500 Internal Server Error");
    EXPECT_EQ(r.body, "{\"code\":2002}");
}

TEST_F(HttpClientTest, GzipReplyIsDecodedAndProgressEndsAtOne) {
    // A long run of one character compresses to a tiny body, so the received size differs greatly
    // from the decoded 200000 characters.
    const std::string text(200000, 'z');
    std::string accepted;
    server.Routes().Get("/big", [&](const httplib::Request& req, httplib::Response& res) {
        accepted = req.get_header_value("Accept-Encoding");
        res.set_header("Content-Encoding", "gzip");
        res.set_content(TestSupport::GzipText(text), "application/octet-stream");
    });
    server.Start();

    Http::Request req;
    req.url = server.Base() + "/big";
    auto t = client.Start(req);
    std::vector<float> seen;
    // Polls by hand instead of through Run, to sample the progress after each Poll.
    ASSERT_TRUE(TestSupport::PollUntil([&] { return t->IsDone(); },
                                       [&] {
                                           client.Poll();
                                           seen.push_back(t->Progress());
                                       }));
    // The request sets no headers, so the offer of gzip comes from the client.
    EXPECT_NE(accepted.find("gzip"), std::string::npos);
    EXPECT_EQ(t->GetResponse().body, text);
    EXPECT_FLOAT_EQ(t->Progress(), 1.0f);
    // Each sample is compared with the one before it, hence the start at 1: progress may stand
    // still but not fall back or pass 1.
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1], seen[i]);
        EXPECT_LE(seen[i], 1.0f);
    }
}

TEST_F(HttpClientTest, TransportFailuresCarryTheirTextAndNoResponse) {
    server.Start();
    TestSupport::SilentServer silent;

    Http::Request refused;
    refused.url = "http://127.0.0.1:" + std::to_string(TestSupport::ClosedPort()) + "/";
    Http::Request slow;
    slow.url = silent.Base() + "/";
    slow.timeout = 200ms;  // real time: nothing else ends a request to a silent server
    Http::Request badScheme;
    // An unusable scheme is reported through the transfer like the other failures. Start must
    // still return one, since Run dereferences it.
    badScheme.url = "file:///etc/passwd";

    for (const Http::Request& req : {refused, slow, badScheme}) {
        const Http::Response r = Run(client.Start(req));
        EXPECT_FALSE(r.HasResponse()) << req.url;
        EXPECT_FALSE(r.error.empty()) << req.url;
        // Only the silent server runs into the 200 ms limit; the refused connection and the bad
        // scheme fail without being marked as timed out.
        EXPECT_EQ(r.timedOut, req.url == slow.url) << req.url;
        EXPECT_TRUE(r.body.empty()) << req.url;
    }
}

TEST_F(HttpClientTest, NeitherStoresCookiesNorFollowsRedirects) {
    std::vector<std::string> cookiesSeen;
    server.Routes().Get("/login", [&](const httplib::Request& req, httplib::Response& res) {
        cookiesSeen.push_back(req.get_header_value("Cookie"));
        res.set_header("Set-Cookie", "skey=secret; Path=/");
        res.set_content("ok", "text/plain");
    });
    server.Routes().Get("/moved", [&](const httplib::Request& req, httplib::Response& res) {
        cookiesSeen.push_back(req.get_header_value("Cookie"));
        // Following this redirect would call the /login handler again and add a fourth entry to
        // cookiesSeen.
        res.set_redirect("/login");
    });
    server.Start();

    Http::Request login;
    login.url = server.Base() + "/login";
    EXPECT_EQ(Run(client.Start(login)).status, 200);
    // The first reply set skey. A client that stored cookies would send it here, but the handler
    // must record an empty Cookie header again.
    EXPECT_EQ(Run(client.Start(login)).status, 200);
    Http::Request moved;
    moved.url = server.Base() + "/moved";
    moved.headers = {{"Cookie", "uid=1; skey=k"}};
    const Http::Response r = Run(client.Start(moved));
    EXPECT_EQ(r.status, 302);
    EXPECT_FALSE(r.IsSuccessStatus());
    // Only the header the caller built ever carries a cookie, and only to the address it named.
    EXPECT_EQ(cookiesSeen, (std::vector<std::string>{"", "", "uid=1; skey=k"}));
}

TEST_F(HttpClientTest, DroppedTransferIsAbortedAndForgotten) {
    TestSupport::SilentServer silent;
    Http::Request req;
    req.url = silent.Base() + "/";
    auto t = client.Start(req);
    // The server never answers, so the transfer is still counted as running after this Poll.
    client.Poll();
    EXPECT_EQ(client.RunningCount(), 1u);
    // Giving up the caller's pointer is what cancels the request; the count is back at zero after
    // the next Poll.
    t.reset();
    client.Poll();
    EXPECT_EQ(client.RunningCount(), 0u);
}

}  // namespace
