// Rewards the client credits through its change log, checked by the server: the gift code (the
// server's to compare) lets its chips pass once per account, however often it is entered, and
// the seven-day prize passes on the day of its streak only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/HttpApi.h"
#include "devserver/PlayerStore.h"
#include "devserver/Settings.h"
#include "devserver/Sqlite.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::ordered_json;

class GiftCodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        ASSERT_TRUE(server);
        // Receipts of "coin" packs with the signature "good" pass, as the store would verify them.
        server->api().SetReceiptVerifier(
            [](const std::string&, const std::string& purchase, const std::string& signature) {
                const auto data = json::parse(purchase, nullptr, false);
                if (signature != "good" || !data.is_object() || !data.contains("productId"))
                    return std::optional<VerifiedReceipt>();
                return std::optional<VerifiedReceipt>(
                    VerifiedReceipt{data["productId"].get<std::string>(), data.value("orderId", ""), {}});
            });
    }

    json Post(const std::string& path, const std::string& body, const Session& s) {
        return DevserverTest::Call(server->httpPort(), "POST", path, body, s.cookie());
    }
    json Credit(const Session& s, int64_t delta, const std::string& id) {
        return Post("/api/user/update", "data=" + Scramble(std::to_string(delta) + ";" + id + ";0;0", s.skey),
                    s);
    }
    int64_t Chips(const Session& s) { return server->store().Find(std::stoll(s.uid))->chips; }

    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
};

TEST_F(GiftCodeTest, WrongCodesAreRefusedAndAllowNothing) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    // The first login's seven-day prize (day 1) is taken first, so what follows shows the code alone.
    ASSERT_EQ(Credit(*me, Daily7Prize(1), "100000000000000009")["code"], 0);
    for (const std::string& code :
         std::vector<std::string>{"", "marzelle30k", "MARZELLE30K1", std::string(100, 'A')}) {
        const json reply = Post("/api/giftcode", "code=" + code, *me);
        EXPECT_EQ(reply["code"], 403) << code;
    }
    EXPECT_EQ(Credit(*me, Rules::kGiftCodeChips, "100000000000000001")["code"], 403);
    EXPECT_EQ(Chips(*me), Rules::kStartChips + Daily7Prize(1));
}

TEST_F(GiftCodeTest, TheSevenDayPrizePassesOnItsStreaksDayAndNoMore) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    // The first login issues streak day 1: its prize, not the largest one.
    EXPECT_EQ(Credit(*me, Daily7Prize(7), "100000000000000001")["code"], 403);
    EXPECT_EQ(Credit(*me, Daily7Prize(1), "100000000000000002")["code"], 0);
    EXPECT_EQ(Credit(*me, 1, "100000000000000003")["code"], 403);  // collected: nothing more today
    EXPECT_EQ(Chips(*me), Rules::kStartChips + Daily7Prize(1));
    EXPECT_EQ(Daily7Prize(0), 0);
    EXPECT_EQ(Daily7Prize(8), 0);
}

TEST_F(GiftCodeTest, ACodePaysOncePerAccount) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    const auto other = DevserverTest::Login(server->httpPort(), "phone-2");
    ASSERT_TRUE(me && other);
    const std::string body = std::string("code=") + Rules::kDefaultGiftCode;
    json reply = Post("/api/giftcode", body, *me);
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["paid"], 1);
    EXPECT_EQ(reply["data"]["amount"], Rules::kGiftCodeChips);
    for (int again = 0; again < 3; ++again) {
        reply = Post("/api/giftcode", body, *me);
        ASSERT_EQ(reply["code"], 0);
        EXPECT_EQ(reply["data"]["paid"], 0);
    }
    // The message's claim goes through the change log: its chips (beside the day-1 prize of the
    // login) pass once, not twice.
    EXPECT_EQ(Credit(*me, Rules::kGiftCodeChips + Daily7Prize(1), "100000000000000001")["code"], 0);
    EXPECT_EQ(Credit(*me, Rules::kGiftCodeChips, "100000000000000002")["code"], 403);
    EXPECT_EQ(Chips(*me), Rules::kStartChips + Rules::kGiftCodeChips + Daily7Prize(1));

    reply = Post("/api/giftcode", body, *other);
    EXPECT_EQ(reply["data"]["paid"], 1);
}

TEST_F(GiftCodeTest, AVerifiedPurchasePaysItsPackWithTheVipExtraAndItsPointsOnce) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    const int64_t uid = std::stoll(me->uid);
    ASSERT_EQ(Credit(*me, Daily7Prize(1), "100000000000000009")["code"], 0);
    ASSERT_TRUE(server->store().SetVipPoints(uid, 2000));  // VIP 2: 20 % of the base
    const int64_t withExtra = PackChipsWithVipExtra("coin1", 2000);
    EXPECT_EQ(withExtra, PackChips("coin1") + 110000 / 5);  // coin1: 110,000 base chips
    const int64_t before = Chips(*me);
    const std::string purchase = "purchase=%7B%22productId%22%3A%22coin1%22%2C%22orderId%22%3A%22V-1%22%7D";
    // A proof the store does not confirm is refused and pays nothing.
    EXPECT_EQ(Post("/api/shop/verify", "type=2&signature=forged&" + purchase, *me)["code"], 403);
    EXPECT_EQ(Chips(*me), before);
    EXPECT_EQ(server->store().Find(uid)->vipPoints, 2000);
    // The verified one, twice: paid once, onto the stored balance.
    auto reply = Post("/api/shop/verify", "type=2&signature=good&" + purchase, *me);
    EXPECT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["credit"], PackChips("coin1"));
    EXPECT_EQ(reply["data"]["vipExtra"], withExtra - PackChips("coin1"));
    EXPECT_EQ(reply["data"]["chips"], before + withExtra);
    reply = Post("/api/shop/verify", "type=2&signature=good&" + purchase, *me);
    EXPECT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["credit"], 0);
    EXPECT_EQ(reply["data"]["repeat"], 1);
    EXPECT_EQ(reply["data"]["chips"], before + withExtra);
    EXPECT_EQ(Chips(*me), before + withExtra);
    EXPECT_EQ(server->store().Find(uid)->vipPoints, 2000 + PackVipPoints("coin1"));
    // No change line may carry the purchase again.
    EXPECT_EQ(Credit(*me, withExtra, "100000000000000003")["code"], 403);
    EXPECT_EQ(Credit(*me, 1, "100000000000000004")["code"], 403);
    EXPECT_EQ(PackChipsWithVipExtra("no-such-pack", 2000), 0);
}

TEST_F(GiftCodeTest, TheMonthlyVipBonusPassesOnceAMonthAsAShareOfLastMonthsPurchases) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    const int64_t uid = std::stoll(me->uid);
    ASSERT_EQ(Credit(*me, Daily7Prize(1), "100000000000000009")["code"], 0);
    ASSERT_TRUE(server->store().SetVipPoints(uid, 2000));  // VIP 2
    const int percent = MonthlyVipPercent(2000);
    ASSERT_GT(percent, 0);
    {
        // A million chips bought on the last day of last month.
        SqliteDb db(dir.File("players.db"));
        const int64_t lastMonthsDay = FirstDayOfMonth(MonthOfDay(server->store().Now() / 86400)) - 1;
        SqliteStatement i(db, "INSERT INTO player_days(uid, day, purchased) VALUES(?1, ?2, 1000000)");
        i.Bind(1, uid).Bind(2, lastMonthsDay);
        ASSERT_TRUE(i.Run());
    }
    const int64_t share = 1000000 * percent / 100;
    EXPECT_EQ(Credit(*me, share + 1, "100000000000000001")["code"], 403);
    EXPECT_EQ(Credit(*me, share, "100000000000000002")["code"], 0);
    EXPECT_EQ(Credit(*me, 1, "100000000000000003")["code"], 403);  // once a month
}

TEST(GameCalendar, MonthsOfDayNumbers) {
    EXPECT_EQ(MonthOfDay(0), 1970 * 12);
    EXPECT_EQ(MonthOfDay(20788), 2026 * 12 + 11);  // 2026-12-01
    EXPECT_EQ(MonthOfDay(20787), 2026 * 12 + 10);  // 2026-11-30
    EXPECT_EQ(FirstDayOfMonth(2026 * 12 + 11), 20788);
    EXPECT_EQ(FirstDayOfMonth(2027 * 12), 20819);      // a year boundary
    EXPECT_EQ(FirstDayOfMonth(2024 * 12 + 2), 19783);  // after a leap February
}

TEST(GiftCodeSettings, TheCodeIsASettingWithTheBuiltInDefault) {
    std::string error;
    EXPECT_EQ(ParseSettings({}, &error)->giftCode, Rules::kDefaultGiftCode);
    EXPECT_EQ(ParseSettings({"--gift-code", "SPRING"}, &error)->giftCode, "SPRING");
    EXPECT_FALSE(ParseSettings({"--gift-code", std::string(65, 'x')}, &error));
}

}  // namespace
}  // namespace Devserver
