// The weekly and monthly leader boards rank the players' spin winnings by the server's clock: the
// weekly board last week's (Monday to Sunday, UTC), the monthly board this month's so far; a new
// week or month starts every tally at 0.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "devserver/TestServer.h"

namespace Devserver {
namespace {

using DevserverTest::Session;
using json = nlohmann::json;
using Board = std::vector<std::pair<std::string, int64_t>>;  // shortId and chips, best first

constexpr int64_t kSunday = 1799622000;  // 2027-01-10T23:00:00Z, the last hour of a week
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

class RankTallyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each spin of one line at 10 wins 900, then 50.
        server = DevserverTest::StartBigThenSmallWinServer(dir, [this] { return now.load(); });
        ASSERT_NE(server, nullptr);
        for (const char* device : {"phone-a", "phone-b"}) {
            const auto s = DevserverTest::Login(server->httpPort(), device);
            ASSERT_TRUE(s);
            players.push_back(*s);
        }
    }
    void Spins(const Session& s, int count) {
        DevserverTest::SocketClient c(server->socketPort());
        ASSERT_TRUE(DevserverTest::SitDown(c, s, "s1"));
        for (int i = 0; i < count; ++i) {
            const auto ack = DevserverTest::SpinOnce(c, 1, 10);
            ASSERT_TRUE(ack && ack->result() == 0);
        }
    }
    Board Read(const char* path) {
        Board board;
        const json reply = DevserverTest::Call(server->httpPort(), "GET", path);
        for (const json& item : reply["data"]["items"])
            board.emplace_back(item["shortId"].get<std::string>(), item["chips"].get<int64_t>());
        return board;
    }
    Board Weekly() { return Read("/api/weeklyRank?clientVer=0"); }
    Board Monthly() { return Read("/api/monthlyRank?clientVer=0"); }

    DevserverTest::TempDir dir;
    std::atomic<int64_t> now{kSunday};
    std::unique_ptr<Server> server;
    std::vector<Session> players;
};

TEST_F(RankTallyTest, TheWeekAndTheMonthRankTheirOwnWinnings) {
    const std::string a = players[0].uid, b = players[1].uid;
    // Balances do not rank: nobody has won anything yet.
    EXPECT_EQ(Weekly(), Board{});
    EXPECT_EQ(Monthly(), Board{});

    Spins(players[0], 2);          // 950
    Spins(players[1], 1);          // 900
    EXPECT_EQ(Weekly(), Board{});  // the week is not over
    EXPECT_EQ(Monthly(), (Board{{a, 950}, {b, 900}}));

    // Monday: last week's board stands; what is won now counts for this week and the month.
    now = kSunday + 2 * kHour;
    EXPECT_EQ(Weekly(), (Board{{a, 950}, {b, 900}}));
    Spins(players[1], 2);  // 950 more
    EXPECT_EQ(Weekly(), (Board{{a, 950}, {b, 900}}));
    EXPECT_EQ(Monthly(), (Board{{b, 1850}, {a, 950}}));

    // A week on, last week was the one of b's second visit alone.
    now = kSunday + 2 * kHour + 7 * kDay;
    EXPECT_EQ(Weekly(), (Board{{b, 950}}));
    // Two weeks on nobody won last week.
    now = kSunday + 2 * kHour + 14 * kDay;
    EXPECT_EQ(Weekly(), Board{});

    // A new month starts at 0 (2027-02-01).
    now = 1801443600;
    EXPECT_EQ(Monthly(), Board{});
    Spins(players[0], 1);
    EXPECT_EQ(Monthly(), (Board{{a, 900}}));
}

}  // namespace
}  // namespace Devserver
