// Every chip a change line credits is one the server granted for an event it saw, carried once:
// forged and replayed lines are refused with nothing credited; level-ups come from the experience
// of stored spins; the lobby wheel and the briefcase game are decided and paid by the server.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/HttpApi.h"
#include "devserver/PlayerStore.h"
#include "devserver/Sqlite.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"
#include "slotmath/minigame/PexaDeal.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::ordered_json;

// Twenty cards, card n holding n (so what a replay leaves is easy to follow).
const std::vector<int32_t> kCards = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
std::string Dealt(int unit) {
    return json{{"cards", kCards}, {"unit", unit}}.dump();
}

class CreditRulesTest : public ::testing::Test {
  public:  // the cases' steps reach them through the fixture
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        ASSERT_TRUE(server);
        server->api().SetWheelSectors([this] { return sector; });
    }

    Session Join(const std::string& device) {
        const auto s = DevserverTest::Login(server->httpPort(), device);
        EXPECT_TRUE(s);
        return s.value_or(Session{});
    }
    json Post(const std::string& path, const std::string& body, const Session& s) {
        return DevserverTest::Call(server->httpPort(), "POST", path, body, s.cookie());
    }
    json Line(const Session& s, const std::string& line, const std::string& key = "") {
        return Post("/api/user/update", "data=" + Scramble(line, key.empty() ? s.skey : key), s);
    }
    static int64_t Uid(const Session& s) { return std::stoll(s.uid); }
    Player Stored(const Session& s) { return *server->store().Find(Uid(s)); }

    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
    int sector = 9;  // the 7,500 sector
    Session other;
};

TEST_F(CreditRulesTest, ForgedAndReplayedLinesAreRefusedWithNothingCredited) {
    // Each case on a fresh player, whose login granted the day-1 prize and nothing else.
    const int64_t day1 = Daily7Prize(1);
    struct Case {
        const char* name;
        std::function<void(CreditRulesTest&, const Session&)> before;
        std::function<json(CreditRulesTest&, const Session&)> send;
        int code;
    };
    const auto line = [](std::string text) {
        return [text](CreditRulesTest& t, const Session& s) { return t.Line(s, text); };
    };
    const std::string big = std::to_string(day1 + 1);
    const Case cases[] = {
        {"a reward never granted", nullptr, line(big + ";2026122910000001;0;0"), 403},
        {"a level never reached", nullptr,
         line(std::to_string(day1 + LevelUpBonus(2)) + ";2026122910000001;0;0"), 403},
        {"experience without spins", nullptr,
         line("0;2026122910000001;0;" + std::to_string(StartExpOfLevel(30))), 403},
        {"a wheel prize never turned", nullptr,
         line(std::to_string(day1 + WheelWinOf(9, 5, 0).bonus) + ";2026122910000001;0;0"), 403},
        {"a purchase never verified",
         [](CreditRulesTest& t, const Session& s) {
             ASSERT_EQ(t.Post("/api/shop/verify",
                              "type=2&signature=sig&purchase=%7B%22productId%22%3A%22coin8%22%7D", s)["code"],
                       0);
         },
         line(std::to_string(day1 + PackChips("coin8")) + ";2026122910000001;0;0"), 403},
        {"the prize of another streak day", nullptr,
         line(std::to_string(Daily7Prize(7)) + ";2026122910000001;0;0"), 403},
        {"a grant carried twice",
         [](CreditRulesTest& t, const Session& s) {
             ASSERT_EQ(t.Line(s, std::to_string(Daily7Prize(1)) + ";2026122910000001;0;0")["code"], 0);
         },
         line(std::to_string(day1) + ";2026122910000002;0;0"), 403},
        {"another line under a used id",
         [](CreditRulesTest& t, const Session& s) {
             ASSERT_EQ(t.Line(s, "-1;2026122910000001;0;0")["code"], 0);
         },
         line(std::to_string(day1) + ";2026122910000001;0;0"), 409},
        {"another player's line", [](CreditRulesTest& t, const Session&) { t.other = t.Join("forge-other"); },
         [](CreditRulesTest& t, const Session& s) {
             return t.Line(s, std::to_string(Daily7Prize(1)) + ";2026122910000001;0;0", t.other.skey);
         },
         400},
        {"a deal that does not replay",
         [](CreditRulesTest& t, const Session& s) {
             ASSERT_TRUE(t.server->store().DealGame(Uid(s), "s2", "pexa", Dealt(10)));
         },
         // A deal taken after four removals: no offer is made there.
         [](CreditRulesTest& t, const Session& s) {
             return t.Post("/api/minigame/pexa", "machine=s2&removed=1,2,3,4&deal=1", s);
         },
         403},
        {"a deal never dealt", nullptr,
         [](CreditRulesTest& t, const Session& s) {
             return t.Post("/api/minigame/pexa", "machine=s2&removed=1,2,3,4,5&deal=1", s);
         },
         403},
    };
    int n = 0;
    for (const Case& c : cases) {
        const Session me = Join("forge-" + std::to_string(n++));
        if (c.before) c.before(*this, me);
        if (HasFatalFailure()) return;
        const Player before = Stored(me);
        const json reply = c.send(*this, me);
        EXPECT_EQ(reply.value("code", -1), c.code) << c.name;
        const Player after = Stored(me);
        EXPECT_EQ(after.chips, before.chips) << c.name;
        EXPECT_EQ(after.exp, before.exp) << c.name;
        EXPECT_EQ(after.vipPoints, 0) << c.name;
    }
    // VIP points without purchases: the report is answered with the stored points and changes none.
    const Session me = Join("forge-vip");
    const json vip = Post("/api/user/updvip", "pts=2147483647", me);
    EXPECT_EQ(vip.value("code", -1), 0);
    EXPECT_EQ(vip["data"]["vipPoints"], 0);
    EXPECT_EQ(Stored(me).vipPoints, 0);
    EXPECT_EQ(Post("/api/idleCoinBonusView", "", me)["data"]["vipLevel"], 0);
}

TEST_F(CreditRulesTest, LevelUpsOfTheExperienceSpinsStoredAreGrantedOnce) {
    const Session me = Join("climber");
    PlayerStore& store = server->store();
    const int64_t day1 = Daily7Prize(1);
    // Two spins that reach level 3: both levels' bonuses, once.
    ASSERT_EQ(store.SettleSpin(Uid(me), SpinCharge{0, 0, StartExpOfLevel(2)}).status, SpinStatus::Stored);
    ASSERT_EQ(store.SettleSpin(Uid(me), SpinCharge{0, 0, StartExpOfLevel(3) - StartExpOfLevel(2)}).status,
              SpinStatus::Stored);
    EXPECT_EQ(store.UnclaimedCredit(Uid(me)), day1 + LevelUpBonus(2) + LevelUpBonus(3));
    const std::string exp = std::to_string(StartExpOfLevel(3));
    EXPECT_EQ(Line(me, std::to_string(LevelUpBonus(3)) + ";2026122910000001;0;" + exp)["code"], 0);
    // Lower experience reported (the client's count of a spin still under way) is no refusal.
    EXPECT_EQ(Line(me, std::to_string(LevelUpBonus(2)) + ";2026122910000002;0;0")["code"], 0);
    EXPECT_EQ(Line(me, std::to_string(day1 + 1) + ";2026122910000003;0;" + exp)["code"], 403);
    EXPECT_EQ(Stored(me).chips, Rules::kStartChips + LevelUpBonus(2) + LevelUpBonus(3));
    EXPECT_EQ(Stored(me).exp, StartExpOfLevel(3));
    EXPECT_EQ(store.UnclaimedCredit(Uid(me)), day1);
    // A grant is made once per event, however often it is asked.
    EXPECT_TRUE(store.GrantCredit(Uid(me), "test", "event-1", 5));
    EXPECT_TRUE(store.GrantCredit(Uid(me), "test", "event-1", 5));
    EXPECT_EQ(store.UnclaimedCredit(Uid(me)), day1 + 5);
    EXPECT_FALSE(store.GrantCredit(Uid(me) + 100, "test", "event-1", 5));
}

TEST_F(CreditRulesTest, TheWheelTurnIsChargedDecidedAndPaidInOneRequest) {
    const Session me = Join("wheel");
    struct Case {
        int sector;
        int option;
        int vip;
    };
    int64_t chips = Rules::kStartChips;
    for (const Case c : {Case{9, 0, 0}, Case{0, 3, 0}, Case{17, 5, 500}, Case{6, 2, 100000}}) {
        ASSERT_TRUE(server->store().SetVipPoints(Uid(me), c.vip));
        sector = c.sector;
        const json reply = Post("/api/spinWheel", "option=" + std::to_string(c.option), me);
        ASSERT_EQ(reply.value("code", -1), 0) << c.sector;
        const WheelWin win = WheelWinOf(c.sector, c.option, VipLevelOf(c.vip));
        const int64_t cost = *WheelTurnCost(c.option);
        chips += win.bonus - cost;
        EXPECT_EQ(reply["data"]["sector"], c.sector);
        EXPECT_EQ(reply["data"]["prize"], win.prize);
        EXPECT_EQ(reply["data"]["bonus"], win.prize + win.addBonus + win.vipBonus);
        EXPECT_EQ(reply["data"]["cost"], cost);
        EXPECT_EQ(reply["data"]["chips"], chips);
        EXPECT_EQ(Stored(me).chips, chips);
    }
    EXPECT_EQ(WheelWinOf(9, 0, 0).prize, 7500);
    EXPECT_EQ(WheelWinOf(0, 3, 0).addBonus, 750);  // the 100 % option on the 750 sector
    // A wheel prize goes nowhere near the change log: the day-1 prize is still all it may carry.
    EXPECT_EQ(server->store().UnclaimedCredit(Uid(me)), Daily7Prize(1));
    // Refused turns take nothing.
    for (const char* bad : {"option=6", "option=-1", "option=x", ""})
        EXPECT_EQ(Post("/api/spinWheel", bad, me).value("code", -1), 400) << bad;
    {
        SqliteDb db(dir.File("players.db"));
        SqliteStatement u(db, "UPDATE players SET chips = 499 WHERE uid = ?1");
        u.Bind(1, Uid(me));
        ASSERT_TRUE(u.Run());
    }
    EXPECT_EQ(Post("/api/spinWheel", "option=0", me).value("code", -1), 403);
    EXPECT_EQ(Stored(me).chips, 499);
}

TEST(PexaReplay, TheDealIsTheOfferOrTheLastCardTheChoicesLeadTo) {
    struct Case {
        const char* name;
        std::vector<int32_t> removed;
        bool deal;
        std::optional<int32_t> offer;
    };
    // Cards 16..20 removed first: 1..15 stay, average 8, times the first offer's 0.8.
    const std::vector<int32_t> first = {16, 17, 18, 19, 20};
    std::vector<int32_t> toTheEnd;
    for (int32_t n = 1; n <= 19; ++n)
        toTheEnd.push_back(n);
    std::vector<int32_t> nine = first;
    for (int32_t n : {1, 2, 3, 4})
        nine.push_back(n);  // 5..15 stay: average 10, times 0.9
    const Case cases[] = {
        {"deal at the first offer", first, true, 6},
        {"deal at the second offer", nine, true, 9},
        {"no deal to the last card", toTheEnd, false, 20},
        {"deal where no offer is made", {1, 2, 3}, true, std::nullopt},
        {"no deal before the last card", first, false, std::nullopt},
        {"a card removed twice", {1, 2, 3, 4, 4}, true, std::nullopt},
        {"a card that is not there", {1, 2, 3, 4, 21}, true, std::nullopt},
        {"nothing removed", {}, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zeph::MiniGame::Pexa::ReplayDeal(kCards, c.removed, c.deal), c.offer) << c.name;
    std::vector<int32_t> all = toTheEnd;
    all.push_back(20);
    EXPECT_EQ(Zeph::MiniGame::Pexa::ReplayDeal(kCards, all, false), std::nullopt);
    EXPECT_EQ(Zeph::MiniGame::Pexa::ReplayDeal({1, 2, 3}, first, true), std::nullopt);
}

TEST_F(CreditRulesTest, TheBriefcaseDealIsPaidOnceExactlyAsItReplays) {
    const Session me = Join("briefcase");
    PlayerStore& store = server->store();
    ASSERT_TRUE(store.DealGame(Uid(me), "s2", "pexa", Dealt(50)));
    ASSERT_TRUE(store.DealGame(Uid(me), "s2", "pexa", Dealt(10)));
    // A report that does not replay leaves the game open; the right one is paid, oldest game first.
    EXPECT_EQ(Post("/api/minigame/pexa", "machine=s2&removed=16,17,18,19,20&deal=0", me).value("code", -1),
              403);
    EXPECT_EQ(Post("/api/minigame/pexa", "machine=s2&removed=16,17,18&deal=x", me).value("code", -1), 400);
    EXPECT_EQ(Post("/api/minigame/pexa", "machine=s9&removed=1&deal=1", me).value("code", -1), 403);
    json reply = Post("/api/minigame/pexa", "machine=s2&removed=16,17,18,19,20&deal=1", me);
    ASSERT_EQ(reply.value("code", -1), 0);
    EXPECT_EQ(reply["data"]["deal"], 6);
    EXPECT_EQ(reply["data"]["paid"], 6 * 50);
    EXPECT_EQ(reply["data"]["chips"], Rules::kStartChips + 300);
    std::string toTheEnd = "1";
    for (int n = 2; n <= 19; ++n)
        toTheEnd += "," + std::to_string(n);
    reply = Post("/api/minigame/pexa", "machine=s2&deal=0&removed=" + toTheEnd, me);
    ASSERT_EQ(reply.value("code", -1), 0);
    EXPECT_EQ(reply["data"]["paid"], 20 * 10);
    // Both games are paid: a third report finds none.
    EXPECT_EQ(Post("/api/minigame/pexa", "machine=s2&deal=0&removed=" + toTheEnd, me).value("code", -1), 403);
    EXPECT_EQ(Stored(me).chips, Rules::kStartChips + 300 + 200);
    // Nothing of it is left for a change line to carry.
    EXPECT_EQ(store.UnclaimedCredit(Uid(me)), Daily7Prize(1));
}

}  // namespace
}  // namespace Devserver
