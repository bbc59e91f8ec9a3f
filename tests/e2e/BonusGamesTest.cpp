// Seeded spins of the unattended session against the local server reach the bonus games of each
// machine, free spins and the free-play games that start them included: the machine screen plays
// every result through the scene's games at its end of spin, the session choosing where a game
// asks the player, and the balance it shows, the data agent's and the server's stored one agree
// after every spin, free spins too (the session checks the first two when each spin's
// presentation is over and stops otherwise; the server's spin lines chain from one stored balance
// to the next and end on the one shown).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/Process.h"
#include "e2e/SessionText.h"

namespace {

using E2eTest::Number;
using E2eTest::ParseSummary;
using E2eTest::Process;
using E2eTest::ServerDeals;
using E2eTest::ServerSpins;
using E2eTest::TempDir;

constexpr int kStartMs = 20000;
constexpr int kSessionMs = 240000;

struct Case {
    const char* machine;
    const char* seed;        // the server's: a run of 200 spins that wins free spins
    std::vector<int> games;  // result ids the session must have played
};

// Every machine, each with a seeded run that deals these games and free spins: the generic free
// game (2), or the machine's own free-play game (151 on s1, 301 on s3, 101 on s4, 551 on s7, 501 on s8, 601
// on s9, 611 on s10), the s10 wheel (613) and the Classic7 bet wheel (451 on s6).
const std::vector<Case> kCases = {
    {"s1", "9", {151, 152, 153, 154}},
    {"s2", "1", {2, 201, 202, 203}},
    {"s3", "1", {301, 302, 303, 304}},
    {"s4", "1", {101, 102, 103}},
    {"s5", "2", {2, 402}},
    {"s6", "1", {2, 451}},
    {"s7", "1", {551, 552}},
    {"s8", "1", {501, 502, 503, 504, 505}},
    {"s9", "1", {601, 603, 604, 605, 606}},
    {"s10", "15", {611, 612, 613, 614}},
};
constexpr const char* kSpins = "200";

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

// One machine's server and session, each with its own player file and data folder.
struct MachineRun {
    std::unique_ptr<Process> server, client;
};

TEST(BonusGamesE2e, SeededSpinsReachEachMachinesGamesAndTheBalancesAgree) {
    TempDir dir;
    std::vector<MachineRun> runs;
    // The machines play side by side: each session waits only for its own server.
    for (const Case& c : kCases) {
        const std::string m = c.machine;
        MachineRun run;
        auto server =
            E2eTest::StartServer(MARZELLE_SERVER_PROGRAM, dir.File(m + ".db"),
                                 {"--seed", c.seed, "--new-player-chips", "100000000"},
                                 dir.File(m + "-server.out"), dir.File(m + "-server.err"), kStartMs);
        run.server = std::move(server.process);
        const auto& ports = server.ports;
        ASSERT_TRUE(ports) << m << ": " << run.server->Err();
        run.client = std::make_unique<Process>(
            MARZELLE_CLIENT_PROGRAM,
            std::vector<std::string>{"--headless", "--server", "127.0.0.1", "--http-port",
                                     std::to_string(ports->http), "--socket-port",
                                     std::to_string(ports->socket), "--data-dir", dir.File(m), "--log-level",
                                     "info", "--fast", "--autoplay", kSpins, "--machine", m},
            dir.File(m + ".out"), dir.File(m + ".err"));
        runs.push_back(std::move(run));
    }
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.machine);
        MachineRun& run = runs[i];
        const auto status = run.client->Wait(kSessionMs);
        ASSERT_TRUE(status) << "client overran";
        ASSERT_EQ(*status, 0) << run.client->Err();
        const auto summary = ParseSummary(run.client->Out());
        // Every game played its result: none was skipped as one it could not play.
        EXPECT_EQ(run.client->Err().find("cannot play its result"), std::string::npos);
        // Every control a game offered was shown and pressed on the screen, as a person would.
        EXPECT_EQ(run.client->Err().find("through its handler"), std::string::npos) << run.client->Err();
        const auto played = PlayedIds(summary.count("bonus games") ? summary.at("bonus games") : "");
        for (const int id : c.games)
            EXPECT_NE(std::find(played.begin(), played.end(), id), played.end())
                << "game " << id << " not reached; played: " << run.client->Out();

        EXPECT_GT(Number(summary, "free spins"), 0) << run.client->Out();

        const std::int64_t after = Number(summary, "balance after");
        // The briefcase deals are paid off the spins, on the game's report.
        const std::int64_t games = Number(summary, "games paid");
        EXPECT_EQ(Number(summary, "balance before") + Number(summary, "net of spins") + games, after);
        EXPECT_EQ(Number(summary, "server balance"), after);
        EXPECT_EQ(run.server->Wait(kStartMs, SIGTERM), 0);
        const std::string log = run.server->Err() + run.server->Out();
        const auto spins = ServerSpins(log);
        const auto deals = ServerDeals(log);
        ASSERT_EQ(static_cast<std::int64_t>(spins.size()), Number(summary, "spins"));
        std::size_t d = 0;
        for (std::size_t k = 1; k < spins.size(); ++k) {
            if (spins[k].before == spins[k - 1].after) continue;
            ASSERT_LT(d, deals.size()) << k;
            EXPECT_EQ(spins[k].before, spins[k - 1].after + deals[d++]) << k;
        }
        std::int64_t lastDeals = 0;
        for (; d < deals.size(); ++d)
            lastDeals += deals[d];
        EXPECT_EQ(spins.back().after + lastDeals, after);
        std::int64_t dealt = 0;
        for (const std::int64_t p : deals)
            dealt += p;
        EXPECT_EQ(dealt, games);
    }
}

// The ghost counts the Witch tray showed, in order ("ghost tray 3/10" lines).
std::vector<int> TrayCounts(const std::string& log) {
    std::vector<int> counts;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("ghost tray ");
        if (at != std::string::npos) counts.push_back(std::stoi(line.substr(at + 11)));
    }
    return counts;
}

// A player who leaves s9 with the tray part filled finds it as the server stored it: on the same
// device, and on a device that holds nothing of the machine (so the count can only be the server's).
TEST(BonusGamesE2e, AReconnectInTheMiddleOfACollectionKeepsItsCount) {
    TempDir dir;
    auto server = E2eTest::StartServer(MARZELLE_SERVER_PROGRAM, dir.File("s9.db"),
                                       {"--seed", "1", "--new-player-chips", "100000000"},
                                       dir.File("server.out"), dir.File("server.err"), kStartMs);
    ASSERT_TRUE(server.ports) << server.process->Err();
    const auto play = [&](const std::string& data, const std::string& spins) {
        Process client(
            MARZELLE_CLIENT_PROGRAM,
            {"--headless", "--server", "127.0.0.1", "--http-port", std::to_string(server.ports->http),
             "--socket-port", std::to_string(server.ports->socket), "--data-dir", dir.File(data),
             "--log-level", "info", "--fast", "--autoplay", spins, "--machine", "s9"},
            dir.File(data + spins + ".out"), dir.File(data + spins + ".err"));
        const auto status = client.Wait(kSessionMs);
        EXPECT_TRUE(status && *status == 0) << client.Err();
        return TrayCounts(client.Err() + client.Out());
    };
    // 40 spins of this seed collect three ghosts and start no free play that would empty the tray.
    const auto first = play("home", "40");
    ASSERT_FALSE(first.empty());
    const int kept = first.back();
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, 10);

    std::filesystem::create_directories(dir.File("other"));
    std::filesystem::copy_file(dir.File("home") + "/device-id", dir.File("other") + "/device-id");
    const auto elsewhere = play("other", "1");
    ASSERT_FALSE(elsewhere.empty());
    EXPECT_EQ(elsewhere.front(), kept);

    const auto again = play("home", "1");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), kept);
    EXPECT_EQ(server.process->Wait(kStartMs, SIGTERM), 0);
}

}  // namespace
