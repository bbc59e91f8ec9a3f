// The money rules of single routes, called as handlers with a request built here: no socket, no
// server thread, the store's clock driven by the test.
#include <httplib.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "devserver/ApiRoutes.h"
#include "devserver/GameTables.h"
#include "devserver/HttpApi.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"

namespace Devserver {
namespace {

using json = nlohmann::json;

class RouteHandlers : public ::testing::Test {
  protected:
    json Call(RouteHandler handler, httplib::Params params, const std::string& cookie = "") {
        httplib::Request req;
        req.remote_addr = "127.0.0.1";
        req.params = std::move(params);
        if (!cookie.empty()) req.headers.emplace("Cookie", cookie);
        httplib::Response res;
        handler(api.context(), req, res);
        last = res;
        return json::parse(res.body, nullptr, false);
    }
    // A guest logged in through the login handler: the cookie its reply sets.
    std::string Guest(const std::string& device) {
        const json reply = Call(&UserRoutes::Login, {{"deviceId", device}});
        EXPECT_EQ(reply["code"], 0);
        std::string cookie;
        for (auto [it, end] = last.headers.equal_range("Set-Cookie"); it != end; ++it) {
            const std::string pair = it->second.substr(0, it->second.find(';'));
            if (pair.rfind("uid=", 0) == 0) uid = std::stoll(pair.substr(4));
            if (pair.rfind("skey=", 0) == 0) skey = pair.substr(5);
            cookie += (cookie.empty() ? "" : "; ") + pair;
        }
        return cookie;
    }
    json Line(const std::string& cookie, const std::string& line) {
        return Call(&UserRoutes::Update, {{"data", Scramble(line, skey)}}, cookie);
    }

    DevserverTest::TempDir dir;
    int64_t now = 1798531200;  // 2026-12-29T08:00:00Z
    PlayerStore store{dir.File("players.db"), [this] { return now; }};
    HttpApi api{store, dir.File("static"), {}};
    httplib::Response last;
    int64_t uid = 0;
    std::string skey;
};

TEST_F(RouteHandlers, TheChangeLogCarriesOnlyWhatTheLedgerGranted) {
    const std::string cookie = Guest("device-1");
    const int64_t start = store.Find(uid)->chips;
    const int64_t granted = store.UnclaimedCredit(uid).value_or(-1);
    ASSERT_EQ(granted, Daily7Prize(1));  // the day's login prize, nothing else
    // One chip beyond the grants: refused, nothing credited, the grant still there.
    EXPECT_EQ(Line(cookie, std::to_string(granted + 1) + ";2026122900000001;0;0")["code"], 403);
    EXPECT_EQ(store.Find(uid)->chips, start);
    EXPECT_EQ(store.UnclaimedCredit(uid), granted);
    // The grant itself is carried once; the same amount again under a new id is refused.
    EXPECT_EQ(Line(cookie, std::to_string(granted) + ";2026122900000002;0;0")["data"]["chips"],
              start + granted);
    EXPECT_EQ(Line(cookie, std::to_string(granted) + ";2026122900000003;0;0")["code"], 403);
    EXPECT_EQ(store.Find(uid)->chips, start + granted);
    // Without the session cookie nothing is read.
    EXPECT_EQ(Call(&UserRoutes::Update, {{"data", "00"}})["code"], 401);
}

TEST_F(RouteHandlers, AReceiptNoVerifierAcceptsPaysNothing) {
    const std::string cookie = Guest("device-2");
    const int64_t start = store.Find(uid)->chips;
    const json refused = Call(&ShopRoutes::Verify, {{"type", "android"}, {"purchase", "{}"}}, cookie);
    EXPECT_EQ(refused["code"], 403);
    api.SetReceiptVerifier([](const std::string&, const std::string&, const std::string&) {
        return std::optional<VerifiedReceipt>(VerifiedReceipt{"coin1", "tx-1", ""});
    });
    const json paid = Call(&ShopRoutes::Verify, {{"type", "android"}, {"purchase", "{}"}}, cookie);
    ASSERT_EQ(paid["code"], 0);
    EXPECT_EQ(paid["data"]["credit"], PackChips("coin1"));
    // The same transaction again pays nothing more.
    const json again = Call(&ShopRoutes::Verify, {{"type", "android"}, {"purchase", "{}"}}, cookie);
    EXPECT_EQ(again["data"]["repeat"], 1);
    const int64_t credited = paid["data"]["credit"].get<int64_t>() + paid["data"]["vipExtra"].get<int64_t>();
    EXPECT_EQ(store.Find(uid)->chips, start + credited);
}

}  // namespace
}  // namespace Devserver
