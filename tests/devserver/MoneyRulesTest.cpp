// The server keeps the money rules: what may be credited, stored and recorded, and balance
// arithmetic at its limits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/Sqlite.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"

namespace Devserver {
namespace {

using json = nlohmann::ordered_json;

// Gives each test its own server and database file with one logged-in player. Requests go over
// HTTP, while results are read straight from the server's store, so a wrong reply and a wrong
// stored balance show up separately.
class MoneyRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use server
        // and me unchecked.
        ASSERT_TRUE(server);
        const auto s = DevserverTest::Login(server->httpPort(), "phone-1");
        ASSERT_TRUE(s);
        me = *s;
        uid = std::stoll(me.uid);
    }

    json Post(const std::string& path, const std::string& body, bool withCookie = true) {
        return DevserverTest::Call(server->httpPort(), "POST", path, body, withCookie ? me.cookie() : "");
    }

    // The line is scrambled with the key of this fixture's login. A further login of phone-1 would
    // open a new session and leave that key refused.
    json Update(const std::string& line) {
        return Post("/api/user/update", "data=" + Scramble(line, me.skey));
    }

    // Sets the stored balance directly, as only a test may.
    void SetChips(int64_t chips) {
        // A second connection to the file the server has open; the running store has to notice the
        // new balance by itself.
        SqliteDb db(dir.File("players.db"));
        SqliteStatement u(db, "UPDATE players SET chips = ?2 WHERE uid = ?1");
        u.Bind(1, uid).Bind(2, chips);
        ASSERT_TRUE(u.Run());
    }

    int64_t Chips() { return server->store().Find(uid)->chips; }

    // Declared before server and so destroyed after it: the server is gone before the directory
    // that holds its database.
    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
    DevserverTest::Session me;
    int64_t uid = 0;
};

TEST_F(MoneyRulesTest, RefusalsAnswerTheirCodeAndChangeNothing) {
    const std::string big(5000, 'x');
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        bool cookie;
        int code;
    };
    // No spin has been settled, so no experience is earned and a report of INT64_MAX is refused
    // with 403. The oversized body is 1,048,581 bytes long: 1 MiB and the 5 of "data=".
    const Case cases[] = {
        {"proof without a session", "/api/shop/verify", "type=2&purchase=%7B%7D&signature=s&uid=" + me.uid,
         false, 401},
        {"report without a session", "/api/report", "type=exception&data=x", false, 401},
        {"line minting chips", "/api/user/update",
         "data=" + Scramble("1000000000000000000;2026122610000001;0;0", me.skey), true, 403},
        {"line minting experience", "/api/user/update",
         "data=" + Scramble("0;2026122610000002;0;9223372036854775807", me.skey), true, 403},
        {"body over the form limit", "/api/user/logstat", "data=" + std::string(1 << 20, 'a'), true, 400},
    };
    for (const auto& c : cases) {
        const json reply = Post(c.path, c.body, c.cookie);
        EXPECT_EQ(reply.value("code", -1), c.code) << c.name;
        EXPECT_TRUE(reply.contains("message")) << c.name;
    }
    EXPECT_EQ(Chips(), Rules::kStartChips);
    EXPECT_EQ(server->store().Find(uid)->exp, 0);
    EXPECT_EQ(server->store().CountReports(), 0);
    EXPECT_EQ(server->store().CountUsageLines(uid), 0);

    // A line with a large extra configuration is inside the limit and applied (its 100 chips
    // within the seven-day prize the login granted).
    const json ok = Update("100;2026122610000003;0;0;{\"k\":\"" + big + "\"}");
    EXPECT_EQ(ok.value("code", -1), 0);
    EXPECT_EQ(Chips(), Rules::kStartChips + 100);
}

TEST_F(MoneyRulesTest, BalanceArithmeticHoldsAtTheLimits) {
    PlayerStore& store = server->store();
    SetChips(INT64_MAX - 10);
    // Takes 5 and pays 1000: the exact sum would be INT64_MAX + 985, so the balance stops at
    // INT64_MAX instead of wrapping to a negative number.
    const SpinSettlement spin = store.SettleSpin(uid, SpinCharge{5, 1000, 5});
    EXPECT_EQ(spin.status, SpinStatus::Stored);
    EXPECT_EQ(spin.chipsAfter, INT64_MAX);
    EXPECT_EQ(Chips(), INT64_MAX);
    EXPECT_EQ(Post("/api/chips/getfree", "").at("data").at("chips").get<int64_t>(), INT64_MAX);
    EXPECT_EQ(Update("1;2026122610000001;0;0").at("data").at("chips").get<int64_t>(), INT64_MAX);

    // The store last answered with a balance of INT64_MAX, which would cover the next spin; the
    // refusal shows that it sees the 0 written here.
    SetChips(0);
    EXPECT_EQ(store.SettleSpin(uid, SpinCharge{1, 0, 1}).status, SpinStatus::ShortOfChips);
    EXPECT_EQ(store.SettleSpin(uid, SpinCharge{-1, 0, 0}).status,
              SpinStatus::StorageError);                                  // never a credit
    EXPECT_EQ(store.SettleSpin(uid, SpinCharge{0, 7, 0}).chipsAfter, 7);  // a free spin
    EXPECT_FALSE(store.Credit(uid, -1));
    EXPECT_EQ(Chips(), 7);
}

TEST_F(MoneyRulesTest, RecordsAreBoundedPerPlayerAndDay) {
    PlayerStore& store = server->store();
    int stored = 0;
    RecordStatus last = RecordStatus::Stored;
    // Makes at most one attempt more than the limit and stops at the first refusal. Were there no
    // limit, stored would end at kMaxRecordsPerDay + 1.
    for (int i = 0; i <= Rules::kMaxRecordsPerDay && last == RecordStatus::Stored; ++i) {
        last = store.AddUsageLine(uid, "line");
        stored += last == RecordStatus::Stored ? 1 : 0;
    }
    EXPECT_EQ(stored, Rules::kMaxRecordsPerDay);
    EXPECT_EQ(last, RecordStatus::OverLimit);
    // Only usage lines were added so far, yet the report is refused: both kinds of record count
    // toward the same daily limit.
    EXPECT_EQ(Post("/api/report", "type=exception&data=x").value("code", -1), 429);
    EXPECT_EQ(store.AddReport(uid + 1, "exception", "x"), RecordStatus::UnknownPlayer);
}

}  // namespace
}  // namespace Devserver
