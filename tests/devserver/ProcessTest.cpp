// The server program itself: flags, the printed ports, a stop by signal, and a restart on the same
// player file that keeps every chip of the spins played before.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "devserver/GameRules.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"
#include "support/ChildExit.h"

extern char** environ;

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;
using DevserverTest::Session;

class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), MARZELLE_DEVSERVER_PROGRAM);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        out_ = out[0];
    }
    ~ServerProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    // The first line the program prints, within the time.
    std::string FirstLine(int timeoutMs = 10000) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        return line;
    }
    // The exit status after a signal (or of its own end), within the time; -1 when it did not end.
    int StopWith(int signal, int timeoutMs = 10000) {
        if (signal) ::kill(pid_, signal);
        const auto status = TestSupport::WaitChild(pid_, std::chrono::milliseconds(timeoutMs));
        if (!status) return -1;
        exited_ = true;
        return *status;
    }
    bool started() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
};

struct Ports {
    uint16_t http = 0;
    uint16_t socket = 0;
};

// From "marzelle-devserver http 127.0.0.1:N socket 127.0.0.1:M ...".
std::optional<Ports> ParsePorts(const std::string& line) {
    const auto portAfter = [&](const std::string& marker) -> int {
        const size_t at = line.find(marker);
        if (at == std::string::npos) return 0;
        int port = 0;
        for (size_t i = at + marker.size();
             i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
            port = port * 10 + (line[i] - '0');
        return port;
    };
    const int http = portAfter("http 127.0.0.1:");
    const int socket = portAfter("socket 127.0.0.1:");
    if (http <= 0 || socket <= 0 || http > 65535 || socket > 65535) return std::nullopt;
    return Ports{static_cast<uint16_t>(http), static_cast<uint16_t>(socket)};
}

TEST(ServerProgram, RefusesUnknownFlagsAndBadPorts) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--port", "1"}, std::vector<std::string>{"--http-port", "70000"},
          std::vector<std::string>{"--db"}}) {
        ServerProcess p(args);
        ASSERT_TRUE(p.started());
        EXPECT_EQ(p.StopWith(0), 2) << args[0];
    }
}

TEST(ServerProgram, RestartOnTheSamePlayerFileKeepsTheBalanceOfEverySpin) {
    DevserverTest::TempDir dir;
    const std::vector<std::string> args = {
        "--http-port", "0", "--socket-port", "0", "--db", dir.File("players.db"), "--seed", "42"};
    int64_t expected = Rules::kStartChips;
    int64_t expectedExp = 0;
    std::string uid;
    {
        ServerProcess p(args);
        ASSERT_TRUE(p.started());
        const auto ports = ParsePorts(p.FirstLine());
        ASSERT_TRUE(ports);
        const auto me = DevserverTest::Login(ports->http, "phone-1");
        ASSERT_TRUE(me);
        uid = me->uid;
        DevserverTest::SocketClient c(ports->socket);
        pc::VerifyReq verify;
        verify.set_userid(me->uid);
        verify.set_sessionkey(me->skey);
        c.Send(pc::MSGID_VERIFY_REQ, &verify);
        pc::InitGameReq init;
        init.set_type("slot_" + me->uid);
        init.set_name("s3");
        c.Send(pc::MSGID_INIT_GAME_REQ, &init);
        ASSERT_TRUE(c.Expect<ps::SlotJoinTableAck>(ps::MSGID_JOIN_TABLE_ACK));
        for (int i = 0; i < 40; ++i) {
            ps::SlotSpinReq spin;
            spin.set_betlines(25);
            spin.set_betunit(20);
            c.Send(ps::MSGID_SPIN_REQ, &spin);
            const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK);
            ASSERT_TRUE(ack && ack->result() == 0) << i;
            ASSERT_EQ(ack->playercoins(), expected) << i;
            expected += ack->totallinepayout() + ack->totalminigamepayout() - ack->paytoken();
            expectedExp += ack->paytoken();
        }
        EXPECT_EQ(p.StopWith(SIGTERM), 0);
    }
    ServerProcess p(args);
    const auto ports = ParsePorts(p.FirstLine());
    ASSERT_TRUE(ports);
    auto client = DevserverTest::HttpClient(ports->http);
    const auto res =
        client.Post("/api/user/login", "&isHuman=1&deviceId=phone-1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    const auto reply = nlohmann::ordered_json::parse(res->body);
    EXPECT_EQ(reply["data"]["shortId"], uid);
    EXPECT_EQ(reply["data"]["chips"], expected);
    EXPECT_EQ(reply["data"]["exp"], expectedExp);
    EXPECT_EQ(p.StopWith(SIGINT), 0);
}

// What one player saw of the spins the server answered: the chain of balances they state.
struct Account {
    std::string device;
    Session session;
    int64_t balance = Rules::kStartChips;  // after the last answered spin
    int64_t charged = 0;                   // the costs of every answered spin
    int answered = 0;
    int owedAfter = 0;      // free spins owed after the last answered spin
    bool chainHeld = true;  // each reply's balance before was the one after the spin before
    std::string failure;
};

constexpr int kLines = 25;
constexpr int kUnit = 20;

// Seats the player and spins until told to stop or the connection ends, noting every answer.
void SpinUntilStopped(uint16_t port, Account& account, const std::atomic<bool>& stop,
                      std::atomic<int>& answeredTotal) {
    DevserverTest::SocketClient c(port);
    if (!DevserverTest::SitDown(c, account.session, "s3", 10000)) {
        account.failure = "not seated";
        return;
    }
    for (int i = 0; !stop; ++i) {
        ps::SlotSpinReq spin;
        spin.set_betlines(kLines);
        spin.set_betunit(kUnit);
        spin.set_spinid(i);
        c.Send(ps::MSGID_SPIN_REQ, &spin);
        const auto ack = c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
        if (!ack) return;                  // the server ended
        if (ack->result() != 0) continue;  // refused: nothing charged, nothing paid
        if (ack->playercoins() != account.balance) account.chainHeld = false;
        account.balance =
            ack->playercoins() - ack->paytoken() + ack->totallinepayout() + ack->totalminigamepayout();
        account.charged += ack->paytoken();
        account.owedAfter = ack->freespinremaining();
        ++account.answered;
        ++answeredTotal;
    }
}

// The stored player against what the answers said: every answered spin stored once, with its
// free spins; at most the one spin in flight at the end stored without an answer.
void ExpectStoredAsAnswered(uint16_t httpPort, uint16_t socketPort, const Account& a) {
    SCOPED_TRACE("device " + a.device);
    EXPECT_TRUE(a.failure.empty()) << a.failure;
    EXPECT_TRUE(a.chainHeld);
    auto client = DevserverTest::HttpClient(httpPort);
    const auto res = client.Post("/api/user/login", "&isHuman=1&deviceId=" + a.device,
                                 "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    const auto reply = nlohmann::ordered_json::parse(res->body, nullptr, false);
    ASSERT_TRUE(reply.is_object() && reply["code"] == 0) << res->body;
    const int64_t chips = reply["data"]["chips"].get<int64_t>();
    const int64_t exp = reply["data"]["exp"].get<int64_t>();
    Session again{reply["data"]["shortId"].get<std::string>(), ""};
    EXPECT_EQ(again.uid, a.session.uid);
    for (auto [it, end] = res->headers.equal_range("Set-Cookie"); it != end; ++it)
        if (it->second.rfind("skey=", 0) == 0) again.skey = it->second.substr(5, it->second.find(';') - 5);
    DevserverTest::SocketClient c(socketPort);
    const auto joined = DevserverTest::SitDown(c, again, "s3", 10000);
    ASSERT_TRUE(joined);
    const int owed = joined->slotdata().freespinremaining();
    if (exp == a.charged && chips == a.balance) {
        // The counters of the last answered spin, never fewer (a reply that wins the free game
        // that adds its spins leaves those out of its count); or an owed free spin in flight that
        // paid nothing was stored and its answer lost, which moves neither the experience nor
        // the chips: one owed spin fewer.
        EXPECT_GE(owed, a.owedAfter > 0 ? a.owedAfter - 1 : 0);
        return;
    }
    // The spin in flight was stored, its answer lost: one more spin's cost (none when it was
    // owed), its payout, and its free spins.
    const int64_t cost = a.owedAfter > 0 ? 0 : kLines * kUnit;
    EXPECT_EQ(exp, a.charged + cost);
    EXPECT_GE(chips, a.balance - cost);
    EXPECT_GE(owed, a.owedAfter > 0 ? a.owedAfter - 1 : 0);
}

class StoppedWhileSpinning : public ::testing::TestWithParam<int> {};

// 24 players spin when the server is killed (or told to stop); after a restart on the same file
// every answered spin is there once, with its counters.
TEST_P(StoppedWhileSpinning, EveryAnsweredSpinIsStoredOnce) {
    const int signal = GetParam();
    DevserverTest::TempDir dir;
    const std::vector<std::string> args = {
        "--http-port", "0", "--socket-port", "0", "--db", dir.File("players.db"), "--seed", "7"};
    constexpr int kPlayers = 24;
    std::vector<Account> accounts(kPlayers);
    {
        ServerProcess p(args);
        ASSERT_TRUE(p.started());
        const auto ports = ParsePorts(p.FirstLine());
        ASSERT_TRUE(ports);
        for (int i = 0; i < kPlayers; ++i) {
            Account& a = accounts[static_cast<size_t>(i)];
            a.device = "p" + std::to_string(i);
            const auto me = DevserverTest::Login(ports->http, a.device);
            ASSERT_TRUE(me);
            a.session = *me;
        }
        std::atomic<bool> stop{false};
        std::atomic<int> answered{0};
        std::vector<std::thread> players;
        for (auto& a : accounts)
            players.emplace_back([&, port = ports->socket] { SpinUntilStopped(port, a, stop, answered); });
        // The signal lands while every player is in the middle of spinning.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (answered < kPlayers * 20 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        EXPECT_GE(answered.load(), kPlayers * 20);
        const int status = p.StopWith(signal);
        stop = true;
        for (auto& t : players)
            t.join();
        EXPECT_EQ(status, signal == SIGKILL ? 128 + SIGKILL : 0);
    }
    // The devices log in again as the same players.
    ServerProcess p(args);
    const auto ports = ParsePorts(p.FirstLine());
    ASSERT_TRUE(ports);
    for (const auto& a : accounts)
        ExpectStoredAsAnswered(ports->http, ports->socket, a);
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedWhileSpinning, ::testing::Values(SIGKILL, SIGTERM));

// The player file on a full disk (the server may write no file beyond a size): records and spins
// are refused as storage errors, and every spin answered as played is in the file after a restart
// with room again.
TEST(ServerProgram, AFullDiskAnswersNothingAsStoredThatWasNot) {
    DevserverTest::TempDir dir;
    const std::vector<std::string> args = {
        "--http-port", "0",  "--socket-port",      "0",        "--db", dir.File("players.db"),
        "--seed",      "11", "--new-player-chips", "100000000"};
    Account a;
    a.device = "phone-full";
    a.balance = 100000000;  // the new player's chips the server is started with
    int refusedSpins = 0;
    {
        // The limit and the ignored signal pass to the child; this process writes nothing big.
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 1 << 20;
        const auto previous = ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        ServerProcess p(args);
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, previous);
        ASSERT_TRUE(p.started());
        const auto ports = ParsePorts(p.FirstLine());
        ASSERT_TRUE(ports);
        const auto me = DevserverTest::Login(ports->http, a.device);
        ASSERT_TRUE(me);
        a.session = *me;
        DevserverTest::SocketClient c(ports->socket);
        ASSERT_TRUE(DevserverTest::SitDown(c, a.session, "s3", 10000));
        auto client = DevserverTest::HttpClient(ports->http);
        const httplib::Headers cookie = {{"Cookie", a.session.cookie()}};
        const std::string report = "type=fill&data=" + std::string(4000, 'x');
        const auto spinOnce = [&c] {
            ps::SlotSpinReq spin;
            spin.set_betlines(kLines);
            spin.set_betunit(kUnit);
            c.Send(ps::MSGID_SPIN_REQ, &spin);
            return c.Expect<ps::SlotSpinAck>(ps::MSGID_SPIN_ACK, 10000);
        };
        bool full = false;
        for (int i = 0; i < 2000 && !full; ++i) {
            // A spin between the records, so some land as the file fills.
            const auto ack = spinOnce();
            ASSERT_TRUE(ack);
            if (ack->result() == 0) {
                EXPECT_EQ(ack->playercoins(), a.balance) << i;
                a.balance = ack->playercoins() - ack->paytoken() + ack->totallinepayout() +
                            ack->totalminigamepayout();
                a.charged += ack->paytoken();
                a.owedAfter = ack->freespinremaining();
            } else {
                EXPECT_EQ(ack->result(), Zeph::Protocol::ErrorCode::ERR_STORAGE);
                ++refusedSpins;
            }
            const auto res = client.Post("/api/report", cookie, report, "application/x-www-form-urlencoded");
            ASSERT_TRUE(res);
            const auto reply = nlohmann::json::parse(res->body, nullptr, false);
            full = reply.is_object() && reply["code"] == 500;
        }
        EXPECT_TRUE(full);
        // Spins on the full disk: each refused, or stored and answered as such.
        for (int i = 0; i < 10; ++i) {
            const auto ack = spinOnce();
            ASSERT_TRUE(ack);
            if (ack->result() != 0) {
                ++refusedSpins;
                continue;
            }
            EXPECT_EQ(ack->playercoins(), a.balance);
            a.balance =
                ack->playercoins() - ack->paytoken() + ack->totallinepayout() + ack->totalminigamepayout();
            a.charged += ack->paytoken();
            a.owedAfter = ack->freespinremaining();
        }
        EXPECT_GT(refusedSpins, 0);
        EXPECT_EQ(p.StopWith(SIGTERM), 0);
    }
    ServerProcess p(args);
    const auto ports = ParsePorts(p.FirstLine());
    ASSERT_TRUE(ports);
    ExpectStoredAsAnswered(ports->http, ports->socket, a);
    EXPECT_EQ(p.StopWith(SIGTERM), 0);
}

}  // namespace
}  // namespace Devserver
