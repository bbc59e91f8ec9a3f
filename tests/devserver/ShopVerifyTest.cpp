// The server's check of store receipts: only purchase data signed with the store's key pays, the
// pack of the server's own table, once per store transaction, whatever the client claims; the
// player is the session's; VIP points come from verified purchases only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/ReceiptCheck.h"
#include "devserver/TaskPurchase.h"
#include "devserver/TestServer.h"
#include "platform/crypto/Signature.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::ordered_json;

// Each test gets its own server on a temporary directory, with a receipt verifier built from the
// public half of store.pem and one player logged in. The tests sign purchase text themselves, post
// it over HTTP, and then read balance and points straight from the server's store, so what a reply
// claims is checked against what was stored. Members are destroyed in reverse order, so the server
// goes before the directory that holds its player file; keep dir declared first.
class ShopVerifyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Crypto::EnsureSigningKeys(dir.File("store.pem"), dir.File("store.pub.pem")));
        // A second valid pair that the verifier never hears of: its signatures are well formed and
        // still must not pay.
        ASSERT_TRUE(Crypto::EnsureSigningKeys(dir.File("other.pem"), dir.File("other.pub.pem")));
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        ASSERT_TRUE(server);
        auto verifier = StoreReceiptVerifier(dir.File("store.pub.pem"));
        // Checked before the move below, because afterwards the local variable no longer tells
        // whether the key loaded.
        ASSERT_TRUE(verifier);
        server->api().SetReceiptVerifier(std::move(verifier));
        // A failed login becomes an empty Session, which the next line catches; otherwise the
        // helpers would call std::stoll on an empty uid, which throws.
        me = DevserverTest::Login(server->httpPort(), "shop-phone").value_or(Session{});
        ASSERT_FALSE(me.uid.empty());
    }

    // The signature covers the exact text, so the same arguments must dump to the same bytes: the
    // tests call this once for the purchase and again for the text to sign.
    static std::string Purchase(const std::string& product, const std::string& order) {
        return json{
            {"orderId", order}, {"productId", product}, {"purchaseTime", 1}, {"developerPayload", "{}"}}
            .dump();
    }
    // If signing fails the signature is empty, and the test sees a refused receipt.
    std::string Sign(const std::string& data, const char* key = "store.pem") {
        return Crypto::SignWithKeyFile(dir.File(key), data).value_or("");
    }
    // The session travels in the cookie; extra, when given, goes into the form as "uid", so a test
    // can name a different player there. No response gives a null value and a body that is not
    // JSON gives a discarded one, without an exception from the parser.
    json Verify(const std::string& purchase, const std::string& signature, const Session& s,
                const std::string& extra = "") {
        auto client = DevserverTest::HttpClient(server->httpPort());
        httplib::Params params{{"type", "2"}, {"purchase", purchase}, {"signature", signature}};
        if (!extra.empty()) params.emplace("uid", extra);
        auto res = client.Post("/api/shop/verify", httplib::Headers{{"Cookie", s.cookie()}}, params);
        if (!res) return json();
        return json::parse(res->body, nullptr, false);
    }
    // The result of Find is dereferenced unchecked, so the session must belong to a stored player.
    int64_t Chips(const Session& s) { return server->store().Find(std::stoll(s.uid))->chips; }
    int Points(const Session& s) { return server->store().Find(std::stoll(s.uid))->vipPoints; }

    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
    Session me;
};

// The rows run in order on one player and build on each other: the second needs LS.1 already paid,
// and the last counts on the VIP points the first one earned.
TEST_F(ShopVerifyTest, EveryReceiptRoadEndsWithEveryChipAccountedFor) {
    const std::string good = Purchase("coin1", "LS.1");
    const std::string goodSig = Sign(good);
    // It reuses the paid order LS.1, yet the table expects 403 and not the repeat's 0: a bad
    // signature is refused even when its transaction is known.
    const std::string altered = Purchase("coin8", "LS.1");  // the pack changed after signing
    struct Road {
        const char* name;
        std::string purchase;
        std::string signature;
        int code;
        int64_t paid;  // what the balance gains
    };
    const Road roads[] = {
        {"a genuine receipt", good, goodSig, 0, PackChipsWithVipExtra("coin1", 0)},
        {"the same receipt again", good, goodSig, 0, 0},
        {"an altered receipt", altered, goodSig, 403, 0},
        {"a receipt signed with another key", Purchase("coin2", "LS.2"),
         Sign(Purchase("coin2", "LS.2"), "other.pem"), 403, 0},
        {"an unsigned receipt", Purchase("coin2", "LS.3"), "", 403, 0},
        {"a pack the shop does not sell", Purchase("coin99", "LS.4"), Sign(Purchase("coin99", "LS.4")), 403,
         0},
        {"a second transaction of the same pack", Purchase("coin1", "LS.5"), Sign(Purchase("coin1", "LS.5")),
         0, PackChipsWithVipExtra("coin1", PackVipPoints("coin1"))},
    };
    for (const auto& road : roads) {
        // Read anew for each row, so that paid is the gain of that row alone.
        const int64_t before = Chips(me);
        const json reply = Verify(road.purchase, road.signature, me);
        EXPECT_EQ(reply["code"], road.code) << road.name;
        EXPECT_EQ(Chips(me), before + road.paid) << road.name;
        if (road.code == 0) {
            EXPECT_EQ(reply["data"]["chips"], Chips(me)) << road.name;
        }
    }
    // Two rows paid a coin1 pack; the repeat and the refusals must add no points.
    EXPECT_EQ(Points(me), 2 * PackVipPoints("coin1"));
}

TEST_F(ShopVerifyTest, ATransactionPaysOncePerStoreTransactionAndOnlyItsPlayer) {
    const std::string data = Purchase("coin2", "LS.9");
    const std::string sig = Sign(data);
    const auto other = DevserverTest::Login(server->httpPort(), "other-phone");
    ASSERT_TRUE(other);
    const int64_t before = Chips(me);
    // The uid field names the other player: the session decides who is paid.
    json reply = Verify(data, sig, me, other->uid);
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["credit"], PackChips("coin2"));
    EXPECT_EQ(reply["data"]["repeat"], 0);
    // The player has no VIP points before this purchase, so the balance grows by the plain pack.
    EXPECT_EQ(Chips(me), before + PackChips("coin2"));
    // The reply was lost and the client sends it again: told the balance, paid no second time.
    reply = Verify(data, sig, me);
    EXPECT_EQ(reply["data"]["repeat"], 1);
    EXPECT_EQ(reply["data"]["chips"], before + PackChips("coin2"));
    // Another player with the same receipt is refused.
    const int64_t otherBefore = Chips(*other);
    EXPECT_EQ(Verify(data, sig, *other)["code"], 403);
    EXPECT_EQ(Chips(*other), otherBefore);
}

TEST_F(ShopVerifyTest, TheSevenDayPromotionCountsVerifiedPurchasesAndPaysADayOnce) {
    auto client = DevserverTest::HttpClient(server->httpPort());
    const auto post = [&](const char* path, const Session& s, httplib::Params params) {
        auto res = client.Post(path, httplib::Headers{{"Cookie", s.cookie()}}, params);
        return res ? json::parse(res->body, nullptr, false) : json();
    };
    // The claim is a JSON array sent as text in one form field: track 0, day 1 becomes
    // [{"class_idx":0,"day_idx":1}]. Both indexes count from 0.
    const auto claim = [&](const Session& s, int track, int day) {
        return post("/api/task_purchase_recv", s,
                    {{"task_ids", json::array({{{"class_idx", track}, {"day_idx", day}}}).dump()}});
    };
    const auto other = DevserverTest::Login(server->httpPort(), "other-phone");
    ASSERT_TRUE(other);
    // Before a purchase no day is reached.
    json progress = post("/api/task_purchase_progress", me, {{"uid", me.uid}})["data"];
    ASSERT_EQ(progress.size(), 3u);
    // st goes through three values in this test: 0 while the day is not reached, 1 once a purchase
    // reaches it, 2 after the bonus is claimed.
    EXPECT_EQ(progress[0]["day"][0]["st"], 0);
    EXPECT_EQ(claim(me, 0, 0)["code"], 403);
    // A verified $4.99 pack reaches today in the $0.99 and $4.99 tracks, not in the $9.99 one.
    ASSERT_EQ(Verify(Purchase("coin1", "LS.T1"), Sign(Purchase("coin1", "LS.T1")), me)["code"], 0);
    // The progress is the session's player's, whatever "uid" the form names.
    progress = post("/api/task_purchase_progress", me, {{"uid", other->uid}})["data"];
    EXPECT_EQ(progress[0]["day"][0]["st"], 1);
    EXPECT_EQ(progress[1]["day"][0]["st"], 1);
    EXPECT_EQ(progress[2]["day"][0]["st"], 0);
    // The amount is reported even for a track it does not reach: 4.99 stays below the 9.99 track,
    // so the day remains at 0.
    EXPECT_DOUBLE_EQ(progress[2]["cnt_accu"].get<double>(), 4.99);
    EXPECT_EQ(post("/api/task_purchase_progress", *other, {{"uid", me.uid}})["data"][0]["day"][0]["st"], 0);

    const int64_t bonus = TaskTracks()[0].bonus[0];
    const int64_t before = Chips(me);
    const int64_t otherBefore = Chips(*other);
    struct Claim {
        const char* what;
        const Session* who;
        int track, day;
        int code;
    };
    // Order matters: the first row takes the bonus, which is why the second is refused. The other
    // player has bought nothing, so the same track and day is refused there. Days run from 0 to 6,
    // so day 7 is a bad request (400) and not merely an unreached day (403).
    const Claim claims[] = {
        {"the reached day", &me, 0, 0, 0},
        {"the same day again", &me, 0, 0, 403},
        {"a day not reached", &me, 0, 1, 403},
        {"a track not reached", &me, 2, 0, 403},
        {"another player's day", &*other, 0, 0, 403},
        {"a day the promotion does not have", &me, 0, 7, 400},
    };
    for (const Claim& c : claims) {
        const json reply = claim(*c.who, c.track, c.day);
        EXPECT_EQ(reply["code"], c.code) << c.what;
        if (c.code == 0) {
            EXPECT_EQ(reply["data"]["bonus"], bonus);
            // before is taken once ahead of the loop, which works because a single row pays.
            EXPECT_EQ(reply["data"]["chips"], before + bonus);
        }
    }
    EXPECT_EQ(Chips(me), before + bonus);
    EXPECT_EQ(Chips(*other), otherBefore);
    EXPECT_EQ(post("/api/task_purchase_progress", me, {})["data"][0]["day"][0]["st"], 2);
    // The configuration names the same tracks and a week of dates.
    const auto cfg = DevserverTest::Call(server->httpPort(), "GET", "/api/task_purchase_cfg")["data"];
    EXPECT_EQ(cfg["tasks"][0]["day"][0]["bonus"], bonus);
    EXPECT_EQ(cfg["starttime"].get<std::string>().size(), 19u);
}

TEST_F(ShopVerifyTest, VipPointsAndPushIdFollowTheSession) {
    auto client = DevserverTest::HttpClient(server->httpPort());
    const httplib::Headers cookie{{"Cookie", me.cookie()}};
    // An uploaded total never raises the points.
    auto res = client.Post("/api/user/updvip", cookie, httplib::Params{{"pts", "5000"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["data"]["vipPoints"], 0);
    EXPECT_EQ(Points(me), 0);
    // The push id needs the session and is kept for its player.
    res = client.Post("/api/pushid", httplib::Params{{"uid", me.uid}, {"pid", "push-1"}, {"type", "2"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["code"], 401);
    res = client.Post("/api/pushid", cookie, httplib::Params{{"uid", "1"}, {"pid", "push-1"}, {"type", "2"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["code"], 0);
}

// The signature is made before the second EnsureSigningKeys call and checked with the public file
// read after it, so the test fails if that call replaces the key pair.
TEST(StoreKeys, AKeyPairIsMadeOnceAndTheServerNeedsOnlyThePublicHalf) {
    DevserverTest::TempDir dir;
    ASSERT_TRUE(Crypto::EnsureSigningKeys(dir.File("k.pem"), dir.File("k.pub.pem")));
    const auto sig = Crypto::SignWithKeyFile(dir.File("k.pem"), "data");
    ASSERT_TRUE(sig);
    // Made again from the same private key: the same public key still checks.
    ASSERT_TRUE(Crypto::EnsureSigningKeys(dir.File("k.pem"), dir.File("k.pub.pem")));
    const auto checker = Crypto::SignatureChecker::FromPemFile(dir.File("k.pub.pem"));
    ASSERT_TRUE(checker);
    EXPECT_TRUE(checker->Verify("data", *sig));
    EXPECT_FALSE(checker->Verify("datA", *sig));
    EXPECT_FALSE(checker->Verify("data", "bm90IGEgc2lnbmF0dXJl"));
    EXPECT_FALSE(
        Crypto::SignatureChecker::FromPemFile(dir.File("k.pem")));  // the private file is no public key
    // A missing key file gives an empty verifier, the case SetUp asserts against before installing
    // one.
    EXPECT_FALSE(StoreReceiptVerifier(dir.File("missing.pem")));
}

}  // namespace
}  // namespace Devserver

namespace Devserver {
namespace {

// Purchases made for a gift or special offer (named in the signed developer payload): each pays
// the offer's coins from the server's tables, without VIP extra or points, at most its maxBuy
// times; an offer the server does not run pays the plain pack.
class OfferVerifyTest : public ShopVerifyTest {
  protected:
    // The payload is itself JSON, dumped to a string inside the outer JSON. Signing the outer text
    // therefore covers the offer name too.
    static std::string OfferPurchase(const std::string& product, const std::string& order,
                                     const std::string& offer) {
        return json{{"orderId", order},
                    {"productId", product},
                    {"purchaseTime", 1},
                    {"developerPayload", json{{"productId", product}, {"offer", offer}}.dump()}}
            .dump();
    }
};

TEST_F(OfferVerifyTest, OffersPayTheirOwnCoinsUpToTheirLimit) {
    struct Road {
        const char* name;
        const char* product;
        const char* offer;
        int code;
        int64_t paid;
        int points;  // VIP points gained
    };
    // The rows share one player, so limits fill up from row to row: gift:10003 pays twice and is
    // refused the third time. Bought as coin2 the same gift is no offer, so it pays the plain pack
    // with points even though the limit is used up. The special offer credits 110000 + 200000 =
    // 310000.
    const Road roads[] = {
        {"the novice gift", "coin0", "gift:10001", 0, 50000, 0},
        {"the novice gift past its limit", "coin0", "gift:10001", 403, 0, 0},
        {"the lucky gift", "coin1", "gift:10003", 0, 300000, 0},
        {"the lucky gift again", "coin1", "gift:10003", 0, 300000, 0},
        {"the lucky gift past its limit", "coin1", "gift:10003", 403, 0, 0},
        {"a gift bought as another product", "coin2", "gift:10003", 0, PackChipsWithVipExtra("coin2", 0),
         PackVipPoints("coin2")},
        {"a special offer", "coin1", "promo:2002", 0, 110000 + 200000, 0},
        {"the special offer past its limit", "coin1", "promo:2002", 403, 0, 0},
        {"an offer the server does not run", "coin1", "promo:77", 0, PackChipsWithVipExtra("coin1", 0),
         PackVipPoints("coin1")},
    };
    int order = 0;
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        const int64_t before = Chips(me);
        const int pointsBefore = Points(me);
        // Every row gets an order of its own, LS.O1, LS.O2 and so on. A reused order would be
        // answered as a repeat, and the 403 rows would no longer test the limit.
        const std::string purchase = OfferPurchase(r.product, "LS.O" + std::to_string(++order), r.offer);
        const json reply = Verify(purchase, Sign(purchase), me);
        EXPECT_EQ(reply.value("code", -1), r.code);
        EXPECT_EQ(Chips(me), before + r.paid);
        EXPECT_EQ(Points(me), pointsBefore + r.points);
        if (r.code == 0) {
            // The default is an int64_t because value() returns the type of its default; a plain
            // -1 would read the credit as int.
            EXPECT_EQ(reply["data"].value("credit", int64_t{-1}), r.paid);
        }
    }
    // Neither the refused third purchase nor the one made as coin2 counts towards the gift's
    // limit.
    EXPECT_EQ(server->store().OfferPurchases(std::stoll(me.uid), "gift:10003"), 2);
}

// The lobby reply lists the gifts with their ends; the shop reply lists the special offers.
TEST_F(OfferVerifyTest, TheLobbyAndShopRepliesCarryTheOffers) {
    auto client = DevserverTest::HttpClient(server->httpPort());
    const auto lobby = client.Get("/api/lobby");
    ASSERT_TRUE(lobby);
    const json gifts = json::parse(lobby->body)["data"]["gifts_config"];
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]["id"], 10001);
    EXPECT_EQ(gifts[0]["bonus"][0], 50000);
    // The advertised limit agrees with the purchase test above, where a second novice gift is
    // refused.
    EXPECT_EQ(gifts[0]["maxBuy"], 1);
    EXPECT_EQ(gifts[0]["endTime"].get<std::string>().size(), 19u);  // "yyyy-MM-dd HH:mm:ss"
    const auto shop = client.Get("/api/shop?platform=android");
    ASSERT_TRUE(shop);
    const json promos = json::parse(shop->body)["data"]["promos"];
    // Promotions are keyed by their id as text. The key is asserted first because operator[] on a
    // const JSON object requires the key to exist.
    ASSERT_TRUE(promos.contains("2002"));
    EXPECT_EQ(promos["2002"]["lifeTimeLimit"], 1);
    // The value is the time left in seconds, not a point in time: above 0 and at most one day.
    EXPECT_GT(promos["2002"]["expireTimeS"].get<int64_t>(), 0);
    EXPECT_LE(promos["2002"]["expireTimeS"].get<int64_t>(), 86400);
}

}  // namespace
}  // namespace Devserver
