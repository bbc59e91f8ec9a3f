// The client killed (SIGKILL) at random points of a 500-spin session and started again, 20
// times: at the end the client's balance, the server's stored balance and the sum of every
// spin's result agree to the chip.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "e2e/Process.h"
#include "e2e/SessionText.h"

namespace {

using namespace E2eTest;

constexpr int kStartMs = 20000;
constexpr int kSessionMs = 240000;
constexpr int kTotalSpins = 500;
constexpr int kKills = 20;

class KillTest : public ::testing::Test {
  protected:
    std::unique_ptr<Process> Client(int spins, int run) {
        const std::string name = "client" + std::to_string(run);
        return std::make_unique<Process>(
            MARZELLE_CLIENT_PROGRAM,
            std::vector<std::string>{
                "--headless", "--server", "127.0.0.1", "--http-port", std::to_string(ports_.http),
                "--socket-port", std::to_string(ports_.socket), "--data-dir", dir_.File("client"),
                "--log-level", "warn", "--autoplay", std::to_string(spins), "--bet", "1", "--fast"},
            dir_.File(name + ".out"), dir_.File(name + ".err"));
    }
    std::size_t SpinsSettled() const { return ServerSpins(ReadFile(dir_.File("server.err"))).size(); }

    TempDir dir_;
    Ports ports_;
};

TEST_F(KillTest, BalancesAgreeAfterTwentyKills) {
    Process server(MARZELLE_SERVER_PROGRAM,
                   // Level 60: the session's machine is open to the new player.
                   {"--http-port", "0", "--socket-port", "0", "--db", dir_.File("players.db"),
                    "--new-player-level", "60", "--log-spins", "on"},
                   dir_.File("server.out"), dir_.File("server.err"));
    const auto ports = ParsePorts(server.FirstLine(kStartMs));
    ASSERT_TRUE(ports) << ReadFile(dir_.File("server.err"));
    ports_ = *ports;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    bool endedByItself = false;
    for (int run = 0; run < kKills && !endedByItself; ++run) {
        const std::size_t before = SpinsSettled();
        // A kill lands after some spins of this run, wherever the client is in its frame then:
        // waiting for a reply, writing its record, appending to its log.
        const std::size_t target = before + std::uniform_int_distribution<std::size_t>(1, 30)(rng);
        auto client = Client(kTotalSpins - static_cast<int>(before), run);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSessionMs);
        std::optional<int> status;
        while (SpinsSettled() < target && std::chrono::steady_clock::now() < deadline) {
            status = client->Wait(1);
            if (status) break;
        }
        if (status) {
            ASSERT_EQ(*status, 0) << client->Err();
            endedByItself = true;  // every spin played before the kill came
            break;
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no spins: " << client->Err();
        ASSERT_EQ(client->Wait(kStartMs, SIGKILL), 128 + SIGKILL);
    }

    // The last run plays what is left and uploads the change log.
    const int left = kTotalSpins - static_cast<int>(SpinsSettled());
    std::map<std::string, std::string> last;
    if (!endedByItself) {
        auto client = Client(left, kKills);
        ASSERT_EQ(client->Wait(kSessionMs), 0) << client->Err();
        last = ParseSummary(client->Out());
        EXPECT_EQ(Number(last, "spins"), left);
    }
    // The balance the server stored, as a new login reads it.
    auto check = Client(0, kKills + 1);
    ASSERT_EQ(check->Wait(kSessionMs), 0) << check->Err();
    const auto stored = ParseSummary(check->Out());

    const std::vector<ServerSpin> spins = ServerSpins(ReadFile(dir_.File("server.err")));
    ASSERT_EQ(spins.size(), static_cast<std::size_t>(kTotalSpins));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        sum += spins[i].win - spins[i].cost;
        if (i > 0) {
            EXPECT_EQ(spins[i].before, spins[i - 1].after) << "spin " << i;
        }
    }
    const std::int64_t start = spins.front().before;
    EXPECT_EQ(Number(stored, "balance before"), start + sum);
    if (!endedByItself) {
        EXPECT_EQ(Number(last, "balance after"), start + sum);
        EXPECT_EQ(Number(last, "server balance"), start + sum);
    }
    EXPECT_EQ(server.Wait(kStartMs, SIGTERM), 0);
}

}  // namespace
