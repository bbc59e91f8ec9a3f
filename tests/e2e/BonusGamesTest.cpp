// Seeded spins of the unattended session against the local server reach the bonus games of each
// machine: the session plays every result through the scene's games, choosing where a game asks
// the player, and the balance it shows, the data agent's and the server's stored one agree after
// every spin (the session checks the first two after each spin's games and stops otherwise; the
// server's spin lines chain from one stored balance to the next and end on the one shown).
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "e2e/Process.h"
#include "e2e/SessionText.h"

namespace {

using E2eTest::Number;
using E2eTest::ParsePorts;
using E2eTest::ParseSummary;
using E2eTest::Ports;
using E2eTest::Process;
using E2eTest::ServerSpins;
using E2eTest::TempDir;

constexpr int kStartMs = 20000;
constexpr int kSessionMs = 240000;

struct Case {
    const char* machine;
    const char* seed;
    const char* spins;
    std::vector<int> games;  // result ids the session must have played
};

std::vector<int> PlayedIds(const std::string& line) {
    // "2 x1, 202 x3"
    std::vector<int> ids;
    std::istringstream in(line);
    std::string item;
    while (std::getline(in, item, ',')) {
        std::istringstream one(item);
        int id = 0;
        if (one >> id) ids.push_back(id);
    }
    return ids;
}

class BonusGamesE2e : public ::testing::TestWithParam<Case> {
  protected:
    TempDir dir_;
};

TEST_P(BonusGamesE2e, SeededSpinsReachTheMachinesGamesAndTheBalancesAgree) {
    const Case c = GetParam();
    Process server(MARZELLE_SERVER_PROGRAM,
                   {"--http-port", "0", "--socket-port", "0", "--db", dir_.File("players.db"), "--seed",
                    c.seed, "--new-player-level", "60", "--new-player-chips", "100000000"},
                   dir_.File("server.out"), dir_.File("server.err"));
    const auto ports = ParsePorts(server.FirstLine(kStartMs));
    ASSERT_TRUE(ports) << server.Err();
    Process client(MARZELLE_CLIENT_PROGRAM,
                   {"--headless", "--server", "127.0.0.1", "--http-port", std::to_string(ports->http),
                    "--socket-port", std::to_string(ports->socket), "--data-dir", dir_.File("client"),
                    "--log-level", "warn", "--fast", "--autoplay", c.spins, "--machine", c.machine},
                   dir_.File("client.out"), dir_.File("client.err"));
    const auto status = client.Wait(kSessionMs);
    ASSERT_TRUE(status) << "client overran: " << client.Err();
    ASSERT_EQ(*status, 0) << client.Err();
    const auto summary = ParseSummary(client.Out());
    // Every game played its result: none was skipped as one it could not play.
    EXPECT_EQ(client.Err().find("cannot play its result"), std::string::npos) << client.Err();
    const auto played = PlayedIds(summary.count("bonus games") ? summary.at("bonus games") : "");
    for (const int id : c.games)
        EXPECT_NE(std::find(played.begin(), played.end(), id), played.end())
            << "game " << id << " not reached; played: " << client.Out();

    const std::int64_t after = Number(summary, "balance after");
    EXPECT_EQ(Number(summary, "balance before") + Number(summary, "net of spins"), after);
    EXPECT_EQ(Number(summary, "server balance"), after);
    EXPECT_EQ(server.Wait(kStartMs, SIGTERM), 0);
    const auto spins = ServerSpins(server.Err() + server.Out());
    ASSERT_EQ(static_cast<std::int64_t>(spins.size()), Number(summary, "spins"));
    for (std::size_t i = 1; i < spins.size(); ++i)
        EXPECT_EQ(spins[i].before, spins[i - 1].after) << i;
    EXPECT_EQ(spins.back().after, after);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, BonusGamesE2e,
    testing::Values(Case{"s2", "7", "60", {2, 201, 202, 203}}, Case{"s4", "7", "60", {101, 102, 103}},
                    Case{"s5", "7", "60", {2, 402}}, Case{"s8", "7", "60", {501, 502, 503, 504, 505}},
                    Case{"s1", "7", "60", {2}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.machine); });

}  // namespace
