// The server program itself: flags, the printed ports, a stop by signal, and a restart on the same
// player file that keeps every chip of the spins played before.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "devserver/GameRules.h"
#include "devserver/TestServer.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"
#include "support/ChildExit.h"

extern char** environ;

namespace Devserver {
namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;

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

}  // namespace
}  // namespace Devserver
