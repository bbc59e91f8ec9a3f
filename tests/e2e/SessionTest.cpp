// The unattended client session against the local server, each its own program on loopback:
// the balance the client shows, the balance the server stored (read back after a restart) and
// the sum of the spins' results agree to the chip. The session plays the machine screen through
// its spin button and waits for each presentation, so longer sessions run the game clock fast.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "e2e/Process.h"
#include "e2e/SessionText.h"

namespace {

using E2eTest::Number;
using E2eTest::ParseSummary;
using E2eTest::Ports;
using E2eTest::Process;
using E2eTest::TempDir;

constexpr int kStartMs = 20000;
constexpr int kSessionMs = 90000;

// A port nothing listens on (bound and released at once).
int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class E2eSession : public ::testing::Test {
  protected:
    // Starts the server on the test's player file and free ports.
    std::unique_ptr<Process> StartServer(std::vector<std::string> extra = {}) {
        auto server = E2eTest::StartServer(MARZELLE_SERVER_PROGRAM, dir_.File("players.db"), std::move(extra),
                                           dir_.File("server.out"), dir_.File("server.err"), kStartMs);
        if (!server.ports) {
            ADD_FAILURE() << "server did not start: " << server.process->Err();
            return nullptr;
        }
        ports_ = *server.ports;
        return std::move(server.process);
    }

    // A client session on its own data folder ("client" unless named), not yet waited for.
    std::unique_ptr<Process> SpawnClient(std::vector<std::string> extra, const std::string& name = "client") {
        std::vector<std::string> args = {"--headless",
                                         "--server",
                                         "127.0.0.1",
                                         "--http-port",
                                         std::to_string(ports_.http),
                                         "--socket-port",
                                         std::to_string(ports_.socket),
                                         "--data-dir",
                                         dir_.File(name),
                                         "--log-level",
                                         "warn"};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<Process>(MARZELLE_CLIENT_PROGRAM, args, dir_.File(name + ".out"),
                                         dir_.File(name + ".err"));
    }

    // Runs one client session to its end; its exit status, or -1 when it overran.
    int RunClient(std::vector<std::string> extra, std::map<std::string, std::string>* summary,
                  std::string* errors = nullptr) {
        const auto client = SpawnClient(std::move(extra));
        const auto status = client->Wait(kSessionMs);
        if (summary) *summary = ParseSummary(client->Out());
        if (errors) *errors = client->Err();
        if (!status) ADD_FAILURE() << "client overran: " << client->Err();
        return status.value_or(-1);
    }

    TempDir dir_;
    Ports ports_;
};

TEST_F(E2eSession, BalancesAgreeAcrossAServerRestart) {
    std::map<std::string, std::string> played;
    {
        const auto server = StartServer();
        ASSERT_TRUE(server);
        std::string errors;
        ASSERT_EQ(RunClient({"--autoplay", "40", "--fast"}, &played, &errors), 0) << errors;
        EXPECT_EQ(server->Wait(kStartMs, SIGTERM), 0);
    }
    EXPECT_EQ(Number(played, "spins"), 40);
    const std::int64_t before = Number(played, "balance before");
    const std::int64_t after = Number(played, "balance after");
    EXPECT_EQ(before + Number(played, "net of spins"), after);
    EXPECT_EQ(Number(played, "server balance"), after);
    EXPECT_LE(Number(played, "wins"), 40);

    // Same player file, new ports, the same device: the login reads the stored balance.
    std::map<std::string, std::string> again;
    const auto server = StartServer();
    ASSERT_TRUE(server);
    ASSERT_EQ(RunClient({"--autoplay", "0"}, &again), 0);
    EXPECT_EQ(again["player"], played["player"]);
    EXPECT_EQ(Number(again, "balance before"), after);
    EXPECT_EQ(server->Wait(kStartMs, SIGINT), 0);
}

TEST_F(E2eSession, TwoPlayersAtOneMachineEachKeepTheirOwnBalance) {
    const auto server = StartServer();
    ASSERT_TRUE(server);
    const auto first = SpawnClient({"--autoplay", "30", "--fast"}, "first");
    const auto second = SpawnClient({"--autoplay", "30", "--fast"}, "second");
    ASSERT_EQ(first->Wait(kSessionMs), 0) << first->Err();
    ASSERT_EQ(second->Wait(kSessionMs), 0) << second->Err();
    const auto a = ParseSummary(first->Out());
    const auto b = ParseSummary(second->Out());
    EXPECT_NE(a.at("player"), b.at("player"));
    for (const auto* summary : {&a, &b}) {
        EXPECT_EQ(Number(*summary, "spins"), 30);
        EXPECT_EQ(Number(*summary, "balance before") + Number(*summary, "net of spins"),
                  Number(*summary, "balance after"));
        EXPECT_EQ(Number(*summary, "server balance"), Number(*summary, "balance after"));
    }
}

TEST_F(E2eSession, SessionStopsWhenTheBalanceNoLongerCoversTheBet) {
    // A fixed generator and a small purse: the highest bet breaks this player within a few dozen
    // spins, well before the spins run out.
    const auto server = StartServer({"--seed", "42", "--new-player-chips", "50000"});
    ASSERT_TRUE(server);
    std::map<std::string, std::string> played;
    std::string errors;
    ASSERT_EQ(RunClient({"--autoplay", "1000", "--bet", "1000", "--fast"}, &played, &errors), 0) << errors;
    EXPECT_NE(errors.find("not enough chips for the bet"), std::string::npos) << errors;
    EXPECT_LT(Number(played, "spins"), 1000);
    const std::int64_t after = Number(played, "balance after");
    EXPECT_LT(after, 25 * 1000);
    EXPECT_EQ(Number(played, "balance before") + Number(played, "net of spins"), after);
    EXPECT_EQ(Number(played, "server balance"), after);
}

TEST_F(E2eSession, RefusedBetEndsTheSessionWithAnErrorAndCostsNothing) {
    const auto server = StartServer();
    ASSERT_TRUE(server);
    std::map<std::string, std::string> first;
    std::string errors;
    // More lines than any machine has (at a total bet the balance covers): the server refuses
    // the spin without a result.
    EXPECT_EQ(RunClient({"--autoplay", "3", "--bet-lines", "1000", "--bet", "1"}, &first, &errors), 1);
    EXPECT_NE(errors.find("spin refused, result 106"), std::string::npos) << errors;
    EXPECT_EQ(Number(first, "spins"), 0);
    std::map<std::string, std::string> again;
    ASSERT_EQ(RunClient({"--autoplay", "0"}, &again), 0);
    EXPECT_EQ(Number(again, "balance before"), Number(first, "balance before"));
}

// Every machine with a scene, entered through the lobby's entry (the bundle downloaded for a
// machine not built in), with free spins and bonus games as the seeded server deals them. One
// player plays them all, each machine against a fresh server on the same player file.
TEST_F(E2eSession, EveryMachineKeepsTheBalancesEqual) {
    for (const char* machine : {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10"}) {
        SCOPED_TRACE(machine);
        const auto server = StartServer({"--seed", "7"});
        ASSERT_TRUE(server);
        std::map<std::string, std::string> played;
        std::string errors;
        ASSERT_EQ(RunClient({"--autoplay", "4", "--fast", "--machine", machine}, &played, &errors), 0)
            << errors;
        EXPECT_EQ(Number(played, "spins"), 4);
        const std::int64_t after = Number(played, "balance after");
        EXPECT_EQ(Number(played, "balance before") + Number(played, "net of spins"), after);
        EXPECT_EQ(Number(played, "server balance"), after);
        EXPECT_EQ(server->Wait(kStartMs, SIGTERM), 0);
    }
}

// A fresh player at several start levels: the levels where the seeded spins reach a level-up
// credit its reward while the spins go on. The reward is logged for the upload and is part of
// the balance shown until then; the session itself fails when the screen, the data agent and
// the replies disagree, and the server's stored balance must end on the same figure.
TEST_F(E2eSession, LevelUpRewardsKeepTheBalancesEqualAtEveryStartLevel) {
    struct Case {
        const char* machine;
        int level;
    };
    const Case cases[] = {{"s1", 1},  {"s3", 5},  {"s3", 18}, {"s3", 30}, {"s3", 60},
                          {"s8", 18}, {"s8", 30}, {"s8", 60}, {"s9", 30}};
    std::int64_t credited = 0;
    for (const Case& c : cases) {
        const std::string name = std::string(c.machine) + "_" + std::to_string(c.level);
        SCOPED_TRACE(name);
        const auto server = StartServer(
            {"--seed", "7", "--new-player-level", std::to_string(c.level), "--db", dir_.File(name + ".db")});
        ASSERT_TRUE(server);
        const auto client = SpawnClient({"--autoplay", "30", "--fast", "--machine", c.machine}, name);
        const auto status = client->Wait(kSessionMs);
        ASSERT_EQ(status, 0) << client->Err();
        const auto played = ParseSummary(client->Out());
        EXPECT_EQ(Number(played, "spins"), 30);
        const std::int64_t after = Number(played, "balance after");
        EXPECT_EQ(
            Number(played, "balance before") + Number(played, "net of spins") + Number(played, "credits"),
            after);
        EXPECT_EQ(Number(played, "server balance"), after);
        credited += Number(played, "credits");
        EXPECT_EQ(server->Wait(kStartMs, SIGTERM), 0);
    }
    // The table reaches level-ups at all: else it would not show what it is for.
    EXPECT_GT(credited, 0);
}

TEST_F(E2eSession, LockedMachineIsNotEntered) {
    const auto server = StartServer({"--new-player-level", "1"});
    ASSERT_TRUE(server);
    const auto client = SpawnClient({"--autoplay", "3", "--machine", "s10"});
    const auto status = client->Wait(kSessionMs);
    ASSERT_TRUE(status) << client->Err();
    EXPECT_EQ(*status, 1);
    EXPECT_NE(client->Out().find("machine s10 is locked until level 25"), std::string::npos) << client->Out();
    EXPECT_EQ(Number(ParseSummary(client->Out()), "spins"), 0);
}

TEST_F(E2eSession, NoServerEndsTheSessionWithAnError) {
    ports_ = {UnusedPort(), UnusedPort()};
    std::string errors;
    EXPECT_EQ(RunClient({"--autoplay", "3"}, nullptr, &errors), 1);
    EXPECT_NE(errors.find("autoplay: version check failed"), std::string::npos) << errors;
}

}  // namespace
