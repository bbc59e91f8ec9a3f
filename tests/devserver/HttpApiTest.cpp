/*
 * Runs the HTTP interface end to end: a real server on a local port, with its database and static
 * files in a temporary directory, answers requests as a game client would send them. Tests that
 * act for a player log in first, because the login yields the cookies and the key that scrambles
 * update lines. Replies are then compared with what the server's own store holds, so a reply that
 * claims a change without storing it fails. The downloads of the lobby's machines are checked
 * against the generated data instead of files made by the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "devserver/GameRules.h"
#include "devserver/PlayerStore.h"
#include "devserver/TestServer.h"
#include "devserver/UpdateLine.h"
#include "slotmath/config/WebDataFile.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::ordered_json;

// Every test gets its own directory and server, so the players, applied lines and reports of one
// test never reach another.
class HttpApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
        // A fatal failure here makes googletest skip the test body, so the tests can use the
        // server without checking it again.
        ASSERT_TRUE(server);
    }

    // Returns only the parsed reply, in which errors show as "code". Tests that need the HTTP
    // status, the headers or a body that is not JSON use HttpClient directly. An empty cookie
    // stands for a request without a session.
    json Call(const std::string& method, const std::string& path, const std::string& body = "",
              const std::string& cookie = "") {
        return DevserverTest::Call(server->httpPort(), method, path, body, cookie);
    }

    // Reads the stored balance past the HTTP layer. The result of Find is dereferenced unchecked,
    // so the session has to belong to a player in the store.
    int64_t Chips(const Session& s) { return server->store().Find(std::stoll(s.uid))->chips; }

    // The key is a parameter rather than taken from a session, so that a test can also scramble a
    // line with a wrong one.
    std::string UpdateBody(const std::string& line, const std::string& key) {
        return "data=" + Scramble(line, key);
    }

    // Declared before the server because members are destroyed in reverse order: the server goes
    // first, while the directory with its database still exists.
    DevserverTest::TempDir dir;
    std::unique_ptr<Server> server;
};

TEST_F(HttpApiTest, GuestLoginSetsTheSessionCookiesAndAnswersThePlayerRecord) {
    // Uses the client itself, since Call would drop the status and the Set-Cookie headers checked
    // below.
    auto client = DevserverTest::HttpClient(server->httpPort());
    auto res = client.Post("/api/user/login", "&isHuman=1&ver=3.1.9&deviceId=phone-1",
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value_count("Set-Cookie"), 2u);
    const json reply = json::parse(res->body);
    EXPECT_EQ(reply["code"], 0);
    const json& data = reply["data"];
    EXPECT_EQ(data["chips"], Rules::kStartChips);
    EXPECT_EQ(data["exp"], 0);
    EXPECT_EQ(data["isNewUser"], true);
    EXPECT_EQ(data["loginStreakDay"], 1);
    // A player who has not yet claimed free chips gets the Unix epoch as a date string, not null.
    EXPECT_EQ(data["lastClaimFreeTime"], "1970-01-01T00:00:00.0000000Z");
    EXPECT_TRUE(data["extraConf"].is_null());

    const auto again = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(again);
    // The same device id has to lead back to the same account; the session's uid is the record's
    // shortId.
    EXPECT_EQ(again->uid, data["shortId"]);

    // A login without a device id or Facebook identity is refused.
    EXPECT_EQ(Call("POST", "/api/user/login", "&isHuman=1&ver=3.1.9")["code"], 400);
}

TEST_F(HttpApiTest, SessionRequestsWithoutAValidCookieGetAnErrorAndChangeNothing) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    const auto other = DevserverTest::Login(server->httpPort(), "phone-2");
    ASSERT_TRUE(me && other);
    const std::string cookies[] = {
        "",
        "uid=" + me->uid,
        "uid=" + me->uid + "; skey=0000",
        "uid=" + other->uid + "; skey=" + me->skey,  // someone else's id with my key
        "uid=; skey=" + me->skey,
        "skey=" + me->skey,
    };
    const std::pair<const char*, const char*> requests[] = {
        {"POST", "/api/user/update"},
        {"POST", "/api/user/connect"},
        {"POST", "/api/chips/getfree"},
        {"POST", "/api/idleCoinBonusView"},
        {"POST", "/api/idleCoinBonusReceive"},
        {"GET", "/api/shop/special/lowchips"},
        {"GET", "/api/shop/checkclaimfbpay/12"},
        {"POST", "/api/user/updvip"},
        {"POST", "/api/task_purchase_progress"},
        {"POST", "/api/task_purchase_recv"},
        {"POST", "/api/user/updach"},
        {"POST", "/api/user/chkinv"},
        {"POST", "/api/user/setprofile"},
        {"POST", "/api/feedback"},
        {"POST", "/api/user/logstat"},
        {"POST", "/api/spinWheel"},
        {"POST", "/api/minigame/pexa"},
    };
    // One body serves all requests and carries the parameters that several of them read. The
    // update line is scrambled with the real key, so the cookie is what has to cause the 401.
    const std::string body = UpdateBody("5000;2026122610000001;0;0", me->skey) +
                             "&pts=900&fbId=f&fbToken=t&data=x&option=1&machine=s2&removed=1,2,3,4,5&deal=1";
    for (const auto& cookie : cookies) {
        for (const auto& [method, path] : requests) {
            const json reply = Call(method, path, body, cookie);
            EXPECT_EQ(reply["code"], 401) << method << " " << path << " with '" << cookie << "'";
        }
    }
    // These values would show a request that got through: the update line adds 5000 chips,
    // "pts=900" goes to the VIP update and logstat stores usage lines.
    const auto player = server->store().Find(std::stoll(me->uid));
    EXPECT_EQ(player->chips, Rules::kStartChips);
    EXPECT_EQ(player->vipPoints, 0);
    EXPECT_EQ(server->store().CountUsageLines(player->uid), 0);
}

TEST_F(HttpApiTest, UpdateLineIsUnscrambledWithTheSessionKeyAndAppliedOncePerLineId) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    // Within the day-1 prize the login granted; the experience is the stored one (no spin yet).
    const std::string line = "1500;2026122610000001;101500;0;{\"played_slot\":\"s3\"}";
    json reply = Call("POST", "/api/user/update", UpdateBody(line, me->skey), me->cookie());
    ASSERT_EQ(reply["code"], 0) << reply;
    EXPECT_EQ(reply["data"]["chips"], Rules::kStartChips + 1500);
    EXPECT_EQ(reply["data"]["exp"], 0);
    // The fifth field of the line, a JSON object, ends up in the player's stored extraConf as it
    // was sent.
    EXPECT_EQ(server->store().Find(std::stoll(me->uid))->extraConf, R"({"played_slot":"s3"})");

    // The same line again (the client resends a line whose reply it lost): confirmed, not applied.
    reply = Call("POST", "/api/user/update", UpdateBody(line, me->skey), me->cookie());
    // Success with an unchanged balance lets the client drop the line from its queue; an error
    // would look like a refusal, and a second credit would give 3000 instead of 1500.
    EXPECT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["chips"], Rules::kStartChips + 1500);

    // Refusals: each leaves the balance where it is.
    const struct {
        std::string body;
        int code;
    } bad[] = {
        {UpdateBody("9000;2026122610000001;0;0", me->skey), 409},       // another line under a used id
        {UpdateBody("1500;2026122610000002;0;0", "not-the-key"), 400},  // scrambled with another key
        {"data=" + std::string("1500;2026122610000003;0;0"), 400},      // not scrambled at all
        {"data=abc", 400},
        {"data=", 400},
        {UpdateBody("1500;x;0;0", me->skey), 400},
    };
    // The order of the cases does not matter, because none of them may change the balance or use
    // up a line id. The 409 is for a well-formed line whose id was already applied with other
    // content, the 400 for a body that cannot be read as a line.
    for (const auto& b : bad) {
        reply = Call("POST", "/api/user/update", b.body, me->cookie());
        EXPECT_EQ(reply["code"], b.code) << b.body;
        EXPECT_TRUE(reply["message"].is_string() && !reply["message"].get<std::string>().empty());
        EXPECT_EQ(Chips(*me), Rules::kStartChips + 1500) << b.body;
    }
}

TEST_F(HttpApiTest, LobbyListsTheTenMachinesWithTheMembersTheClientRequires) {
    const json reply = Call("GET", "/api/lobby?&ver=3.1.9");
    ASSERT_EQ(reply["code"], 0);
    const json& data = reply["data"];
    EXPECT_TRUE(data["free_chip_conf"]["interval_min"].is_number_integer());
    EXPECT_TRUE(data["free_chip_conf"]["amount"].is_number_integer());
    EXPECT_TRUE(data["social_connect_conf"]["reward"].is_number_integer());
    std::vector<std::string> machines;
    for (const auto& item : data["layout"]) {
        const std::string id = item["id"];
        // With a start position of 0, rfind looks at the first character only, so this skips
        // layout entries whose id does not begin with "s".
        if (id.rfind('s', 0) != 0) continue;
        for (const char* key : {"scene_version", "data_version", "level", "minBet"})
            EXPECT_TRUE(item[key].is_number_integer()) << id << " " << key;
        machines.push_back(id);
    }
    // The order counts too: s10 comes last, where a sort by text would put it right after s1.
    EXPECT_EQ(machines,
              (std::vector<std::string>{"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"}));
}

TEST_F(HttpApiTest, RefreshableTablesAnswerEmptyDataWhenTheClientHoldsTheirVersion) {
    for (const char* path : {"/api/levelCfg", "/api/idleCoinBonusCfg", "/api/spinWheelCfg", "/api/vipconf"}) {
        const json full = Call("GET", std::string(path) + "?clientVer=0");
        ASSERT_EQ(full["code"], 0) << path;
        ASSERT_TRUE(full["data"]["ver"].is_string()) << path;
        const std::string ver = full["data"]["ver"];
        // Comparing the dumped text tells an empty object from null and from an empty array, which
        // would dump as "null" and "[]".
        EXPECT_EQ(Call("GET", std::string(path) + "?clientVer=" + ver)["data"].dump(), "{}") << path;
    }
    const json level = Call("GET", "/api/levelCfg?clientVer=0")["data"]["slot"];
    // Without a second row the loop below would check nothing and still pass.
    ASSERT_GT(level.size(), 1u);
    for (size_t i = 1; i < level.size(); ++i) {
        EXPECT_EQ(level[i].size(), 8u);
        EXPECT_GT(level[i][1], level[i - 1][1]);  // thresholds rise
    }
    // The bets and auto-spin counts a level offers are the machines' and the client's own table's,
    // and a level-up announces exactly the bet or count that it newly offers.
    std::ifstream builtIn(std::string(MARZELLE_DATA_DIR) + "/resources/Data/level");
    // An unreadable file makes parse throw, which fails the test instead of leaving an empty table
    // to compare.
    const json client = json::parse(builtIn)["slot"];
    ASSERT_GE(client.size(), 50u);
    for (size_t i = 0; i < level.size() && i < client.size(); ++i) {
        EXPECT_EQ(level[i][6], client[i][6]) << "level " << i + 1;
        EXPECT_EQ(level[i][7], client[i][7]) << "level " << i + 1;
        // The first level has no predecessor, and i - 1 would wrap around for an unsigned 0.
        if (i == 0) continue;
        // Column 3 repeats column 6 only where that changes: if column 6 ran 100, 100, 200, column
        // 3 would have to be 0 at the second level and 200 at the third.
        EXPECT_EQ(level[i][3], level[i][6] != level[i - 1][6] ? level[i][6] : json(0)) << "level " << i + 1;
        EXPECT_EQ(level[i][4], level[i][7] != level[i - 1][7] ? level[i][7] : json(0)) << "level " << i + 1;
    }
    const json daily = Call("GET", "/api/daily7")["data"];
    ASSERT_EQ(daily.size(), 7u);
    for (const auto& d : daily)
        EXPECT_GT(d["c"], 0);
}

TEST_F(HttpApiTest, ShopAndRankReplies) {
    const json shop = Call("GET", "/api/shop?platform=android")["data"];
    ASSERT_EQ(shop["skus"].size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const json& sku = shop["skus"][i];
        // The packs are coin0 to coin8 in this order, so the index alone gives the expected id.
        EXPECT_EQ(sku["id"], "coin" + std::to_string(i));
        for (const char* key : {"baseChip", "addChip", "status"})
            EXPECT_TRUE(sku[key].is_number_integer()) << key;
        EXPECT_TRUE(sku["freePercent"].is_string());
    }
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    // The coin boards rank winnings, not balances: a new player has none.
    for (const char* board : {"/api/weeklyRank?clientVer=0", "/api/monthlyRank?clientVer=0"}) {
        const json items = Call("GET", board)["data"]["items"];
        EXPECT_TRUE(items.is_array() && items.empty()) << board;
    }
    const json vip = Call("GET", "/api/vipPointsRank?clientVer=0")["data"]["items"];
    // The VIP board, unlike the coin boards, lists a player who has not earned anything yet.
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0]["shortId"], me->uid);
    EXPECT_TRUE(Call("GET", "/api/dailyWinRank?clientVer=0")["data"].is_array());
}

TEST_F(HttpApiTest, FreeChipsOncePerIntervalAndUsageLinesAreKept) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    json reply = Call("POST", "/api/chips/getfree", "k=v", me->cookie());
    ASSERT_EQ(reply["code"], 0);
    EXPECT_EQ(reply["data"]["chips"], Rules::kStartChips + Rules::kFreeChipsAmount);
    reply = Call("POST", "/api/chips/getfree", "k=v", me->cookie());
    // The second claim follows at once and so falls within the interval: it is refused with 429
    // and, as the next check shows, adds nothing.
    EXPECT_EQ(reply["code"], 429);
    EXPECT_EQ(Chips(*me), Rules::kStartChips + Rules::kFreeChipsAmount);

    EXPECT_EQ(Call("POST", "/api/user/logstat", "data=clkRate", me->cookie())["code"], 0);
    EXPECT_EQ(server->store().CountUsageLines(std::stoll(me->uid)), 1);
    EXPECT_EQ(Call("POST", "/api/report", "type=exception&data=trace", me->cookie())["code"], 0);
    EXPECT_EQ(Call("POST", "/api/report", "data=trace", me->cookie())["code"], 400);
    // Two reports were sent, but the one without a type was refused and must not be stored.
    EXPECT_EQ(server->store().CountReports(), 1);
}

TEST_F(HttpApiTest, OnlineBonusViewAndClaimCarryTheMembersTheClientReads) {
    const auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    const json view = Call("POST", "/api/idleCoinBonusView", "chip=100000", me->cookie());
    ASSERT_EQ(view["code"], 0);
    for (const char* key : {"vipLevel", "duration", "bonus"})
        EXPECT_TRUE(view["data"][key].is_number_integer()) << key;
    const json claim = Call("POST", "/api/idleCoinBonusReceive", "chip=100000", me->cookie());
    ASSERT_EQ(claim["code"], 0);
    for (const char* key : {"receiveSuccess", "receiveBonus", "receiveBonusTotal", "chips"})
        EXPECT_TRUE(claim["data"][key].is_number_integer()) << key;
    // Chips is evaluated after the claim, so the balance in the reply has to be the stored one
    // with any bonus already in it.
    EXPECT_EQ(claim["data"]["chips"], Chips(*me));
}

TEST_F(HttpApiTest, VersionCheckOffersAnUpdateOnlyToOlderClients) {
    EXPECT_FALSE(Call("POST", "/api/version/check", "currentVer=3.1.9").contains("data"));
    // The versions have different numbers of parts: 3.2 counts as newer than 3.1.9 although it has
    // no third part, so no update is offered.
    EXPECT_FALSE(Call("POST", "/api/version/check", "currentVer=3.2").contains("data"));
    const json data = Call("POST", "/api/version/check", "currentVer=3.1.8")["data"];
    for (const char* key : {"newVer", "prompt", "uri"})
        EXPECT_TRUE(data[key].is_string()) << key;
    EXPECT_EQ(data["force"], false);
}

TEST_F(HttpApiTest, StaticDownloadsServeOnlyMachineFilesByValidatedNames) {
    std::filesystem::create_directories(dir.path() / "static" / "gd");
    std::filesystem::create_directories(dir.path() / "static" / "gab_android");
    // The temporary stream is destroyed at the end of the statement, which writes the file out
    // before the first request asks for it.
    std::ofstream(dir.File("static/gd/s3_5"), std::ios::binary) << "machine-data";
    std::ofstream(dir.File("static/gab_android/s3_2.gab"), std::ios::binary) << "bundle";
    // Lies one level above the static directory, as the target of the climbing paths below.
    std::ofstream(dir.File("secret.txt")) << "secret";
    auto client = DevserverTest::HttpClient(server->httpPort());
    auto res = client.Get("/static/gd/s3_5");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "machine-data");
    res = client.Get("/static/gab_android/s3_2.gab");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "bundle");
    // Covers a well-formed name without a file (s3_6), a machine beyond the ten (s11), a bundle
    // name without its extension and paths that climb out, plain and percent-encoded. All get the
    // same 404.
    for (const char* path :
         {"/static/gd/s3_6", "/static/gd/s11_1", "/static/gd/../secret.txt", "/static/gd/%2e%2e%2fsecret.txt",
          "/static/gab_android/s3_2", "/static/face/../../secret.txt"}) {
        res = client.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(HttpApiTest, TheVipPageListsTheLevelsOfTheVipTable) {
    auto client = DevserverTest::HttpClient(server->httpPort());
    const auto page = client.Get("/vip/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    // Tests only the start of the header, so a charset after the type is allowed.
    EXPECT_EQ(page->get_header_value("Content-Type").rfind("text/html", 0), 0u);
    // Each row as "/api/vipconf" gives it: level, points, coin bonus, spins, free chips, monthly %.
    const json table = Call("GET", "/api/vipconf?clientVer=0")["data"];
    int rows = 0;
    for (const auto& [name, row] : table["levels"].items()) {
        const int level = row["level"];
        // Level 0 is shown as "Basic", level 2 as "VIP 2". Joining three cells into one string
        // also checks that they stand next to each other in this order.
        const std::string cells = "<td>" + (level ? "VIP " + std::to_string(level) : std::string("Basic")) +
                                  "</td><td>" + row["exp"].dump() + "</td><td>" + row["mul"].dump() + "</td>";
        EXPECT_NE(page->body.find(cells), std::string::npos) << cells;
        ++rows;
    }
    // Guards against a table without levels, for which the loop would pass without looking at the
    // page.
    EXPECT_EQ(rows, 6);
}

// Does not use the fixture, because the static directory has to be the generated server data and
// not an empty temporary one; only the database is temporary.
TEST(HttpApiDownloads, EachLobbyMachineHasItsMachineDataAtTheLobbyVersion) {
    DevserverTest::TempDir dir;
    auto server = DevserverTest::StartServer(dir.File("players.db"),
                                             std::string(MARZELLE_GENERATED_DATA_DIR) + "/server");
    ASSERT_TRUE(server);
    auto client = DevserverTest::HttpClient(server->httpPort());
    const auto lobby = client.Get("/api/lobby?&ver=3.1.9");
    ASSERT_TRUE(lobby);
    int machines = 0;
    const json reply = json::parse(lobby->body);
    for (const auto& item : reply["data"]["layout"]) {
        const std::string id = item["id"];
        if (id.rfind('s', 0) != 0) continue;
        ++machines;
        // Builds the name from the lobby entry: id "s3" with data_version 5 would ask for
        // "/static/gd/s3_5". Raising a version without generating the matching file therefore
        // fails here.
        const auto res =
            client.Get("/static/gd/" + id + "_" + std::to_string(item["data_version"].get<int>()));
        ASSERT_TRUE(res) << id;
        ASSERT_EQ(res->status, 200) << id;
        const auto text = Zeph::Data::DecodeWebData(
            std::span(reinterpret_cast<const uint8_t*>(res->body.data()), res->body.size()));
        ASSERT_TRUE(text) << id;
        // With exceptions turned off, broken JSON yields a discarded value, which is not an
        // object, so the check fails with the machine's id in the message.
        EXPECT_TRUE(json::parse(*text, nullptr, false).is_object()) << id;
    }
    EXPECT_EQ(machines, 10);
}

TEST_F(HttpApiTest, RestartKeepsPlayersAndAppliedLines) {
    auto me = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(me);
    const std::string line = "700;2026122610000001;0;0";
    ASSERT_EQ(Call("POST", "/api/user/update", UpdateBody(line, me->skey), me->cookie())["code"], 0);
    // The new server is started before the assignment destroys the old object, so without this
    // call both would run on the same database file.
    server->Stop();
    server = DevserverTest::StartServer(dir.File("players.db"), dir.File("static"));
    ASSERT_TRUE(server);
    // The session survives the restart, and so does the record of applied lines.
    EXPECT_EQ(Call("POST", "/api/user/update", UpdateBody("5;2026122610000001;0;0", me->skey),
                   me->cookie())["code"],
              409);
    // Sent with the cookie and key from before the restart, and ahead of the next login, so it is
    // the stored session that is tested and not a new one.
    const json replay = Call("POST", "/api/user/update", UpdateBody(line, me->skey), me->cookie());
    EXPECT_EQ(replay["code"], 0);
    EXPECT_EQ(replay["data"]["chips"], Rules::kStartChips + 700);
    auto again = DevserverTest::Login(server->httpPort(), "phone-1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uid, me->uid);
    // Still 700 and not 1400: neither the replayed line nor the second login has credited anything
    // more.
    EXPECT_EQ(Chips(*again), Rules::kStartChips + 700);
    EXPECT_EQ(server->store().Find(std::stoll(me->uid))->exp, 0);
}

}  // namespace
}  // namespace Devserver
