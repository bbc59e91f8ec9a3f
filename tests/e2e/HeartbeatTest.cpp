// The ordinary client (no unattended session) against the local server: after the guest login
// it keeps its socket session alive with heartbeats, and when the connection is dropped under it
// it connects again, verifies and goes on beating. A relay on loopback sits between the two,
// reads the frames the client sends and drops the first connection on the test's word.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "e2e/Process.h"
#include "e2e/SessionText.h"
#include "net/protocol/connect.pb.h"

namespace {

using E2eTest::ParsePorts;
using E2eTest::Process;
using E2eTest::TempDir;
namespace pc = Zeph::Protocol::connect;

constexpr int kStartMs = 20000;
// The client checks its connection every 6 s of game time; a loaded machine may be slow to
// log in. Generous deadlines, each ended early by its condition.
constexpr int kStepMs = 90000;
constexpr int kStopMs = 20000;
constexpr int kPollMs = 20;
constexpr size_t kFrameHead = 8;  // body length and message id, both 4 bytes big-endian

// A socket relay between the client and the server on loopback. Every frame that a client
// connection sends is noted (connection number, message id); the frames pass on unchanged.
class Relay {
  public:
    explicit Relay(int upstreamPort) : upstreamPort_(upstreamPort) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = Loopback(0);
        socklen_t len = sizeof addr;
        ok_ = listen_ >= 0 && ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(listen_, 4) == 0 &&
              ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        port_ = ntohs(addr.sin_port);
        if (ok_) thread_ = std::thread([this] { Run(); });
    }
    ~Relay() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (Link& link : links_)
            CloseLink(link);
        if (listen_ >= 0) ::close(listen_);
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    bool ok() const { return ok_; }
    int port() const { return port_; }

    // Waits until `done` holds over the frames noted so far (pairs of connection number from 0
    // and message id), or the deadline passes.
    bool WaitFor(const std::function<bool(const std::vector<std::pair<int, uint32_t>>&)>& done,
                 int timeoutMs) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done(frames_); });
    }
    // Closes both sides of connection `n`, as a server dropping the client would.
    void Drop(int n) { dropRequest_ = n; }

  private:
    struct Link {
        int client = -1;
        int server = -1;
        std::string pending;  // client bytes not yet a whole frame
    };

    static sockaddr_in Loopback(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        return addr;
    }
    static void CloseLink(Link& link) {
        if (link.client >= 0) ::close(link.client);
        if (link.server >= 0) ::close(link.server);
        link.client = link.server = -1;
    }
    static uint32_t BigEndian(const std::string& s, size_t at) {
        return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
               (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
    }
    static bool SendAll(int fd, const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    void NoteFrames(int n, Link& link) {
        std::lock_guard lock(mutex_);
        while (link.pending.size() >= kFrameHead) {
            const uint32_t bodyLen = BigEndian(link.pending, 0);
            if (link.pending.size() < kFrameHead + bodyLen) break;
            frames_.emplace_back(n, BigEndian(link.pending, 4));
            link.pending.erase(0, kFrameHead + bodyLen);
        }
        changed_.notify_all();
    }

    void Accept() {
        const int client = ::accept(listen_, nullptr, nullptr);
        if (client < 0) return;
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in addr = Loopback(upstreamPort_);
        if (server < 0 || ::connect(server, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(client);
            if (server >= 0) ::close(server);
            return;
        }
        links_.push_back({client, server, {}});
    }

    // Moves what one side has to the other; false when that side is gone.
    bool Pass(int n, Link& link, bool fromClient) {
        char buffer[16384];
        const ssize_t got = ::recv(fromClient ? link.client : link.server, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        if (fromClient) {
            link.pending.append(buffer, static_cast<size_t>(got));
            NoteFrames(n, link);
        }
        return SendAll(fromClient ? link.server : link.client, buffer, static_cast<size_t>(got));
    }

    void Run() {
        while (!stop_) {
            if (const int drop = dropRequest_.exchange(-1); drop >= 0 && drop < int(links_.size()))
                CloseLink(links_[drop]);
            std::vector<pollfd> fds{{listen_, POLLIN, 0}};
            std::vector<std::pair<int, bool>> owners{{-1, false}};
            for (int n = 0; n < int(links_.size()); ++n) {
                if (links_[n].client < 0) continue;
                fds.push_back({links_[n].client, POLLIN, 0});
                owners.emplace_back(n, true);
                fds.push_back({links_[n].server, POLLIN, 0});
                owners.emplace_back(n, false);
            }
            if (::poll(fds.data(), fds.size(), kPollMs) <= 0) continue;
            if (fds[0].revents & POLLIN) Accept();
            for (size_t i = 1; i < fds.size(); ++i) {
                Link& link = links_[owners[i].first];
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)) || link.client < 0) continue;
                if (!Pass(owners[i].first, link, owners[i].second)) CloseLink(link);
            }
        }
    }

    int upstreamPort_;
    int listen_ = -1;
    int port_ = 0;
    bool ok_ = false;
    std::vector<Link> links_;  // relay thread only
    std::atomic<bool> stop_{false};
    std::atomic<int> dropRequest_{-1};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<int, uint32_t>> frames_;
    std::thread thread_;
};

// Whether connection `n` sent a verify request and, after it, a heartbeat.
bool VerifiedAndBeat(const std::vector<std::pair<int, uint32_t>>& frames, int n) {
    bool verified = false;
    for (const auto& [conn, id] : frames) {
        if (conn != n) continue;
        if (id == pc::MSGID_VERIFY_REQ) verified = true;
        if (id == pc::MSGID_HEARTBEAT_NTF && verified) return true;
    }
    return false;
}

TEST(E2eHeartbeat, OrdinaryClientBeatsAndReconnectsAfterTheConnectionIsDropped) {
    TempDir dir;
    Process server(MARZELLE_SERVER_PROGRAM,
                   {"--http-port", "0", "--socket-port", "0", "--db", dir.File("players.db")},
                   dir.File("server.out"), dir.File("server.err"));
    const auto ports = ParsePorts(server.FirstLine(kStartMs));
    ASSERT_TRUE(ports) << "server did not start: " << server.Err();
    Relay relay(ports->socket);
    ASSERT_TRUE(relay.ok());

    // The ordinary client: the start-up screen, the guest login by its button, then the lobby.
    Process client(MARZELLE_CLIENT_PROGRAM,
                   {"--headless", "--server", "127.0.0.1", "--http-port", std::to_string(ports->http),
                    "--socket-port", std::to_string(relay.port()), "--data-dir", dir.File("client"),
                    "--log-level", "info", "--press", "UI Root/btnLater"},
                   dir.File("client.out"), dir.File("client.err"));
    ASSERT_TRUE(client.started());

    const bool first = relay.WaitFor([](const auto& frames) { return VerifiedAndBeat(frames, 0); }, kStepMs);
    ASSERT_TRUE(first) << "no heartbeat on the first connection\n" << client.Err();

    relay.Drop(0);
    const bool again = relay.WaitFor([](const auto& frames) { return VerifiedAndBeat(frames, 1); }, kStepMs);
    EXPECT_TRUE(again) << "no verified connection with a heartbeat after the drop\n" << client.Err();

    EXPECT_EQ(client.Wait(kStopMs, SIGTERM), 0) << client.Err();
    // The login found its achievement and inbox services, every class a scene named existed,
    // and nothing was sent after the session closed at the end.
    for (const char* fault : {"Singleton Type ERROR", "no component class named", "can't send Proto REQ"})
        EXPECT_EQ(client.Err().find(fault), std::string::npos) << fault << "\n" << client.Err();
}

}  // namespace
