// The server under load on loopback: spins per second and p50/p99 spin latency with 1, 16 and 64
// clients spinning at once (each a fixed number of spins), and one kept-alive HTTP request's
// latency. Every run is bounded and ends by itself.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devserver/EngineSpinner.h"
#include "devserver/Frame.h"
#include "devserver/Server.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"

namespace {

using namespace Devserver;
using Clock = std::chrono::steady_clock;

constexpr int kSpinsPerRun = 32000;  // shared by the clients of one run
constexpr int kClientThreads = 4;    // the load's client threads, each polling its share

class BlockingClient {
  public:
    explicit BlockingClient(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ok_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~BlockingClient() { ::close(fd_); }
    BlockingClient(const BlockingClient&) = delete;
    BlockingClient& operator=(const BlockingClient&) = delete;
    bool ok() const { return ok_; }
    int fd() const { return fd_; }
    void Send(uint32_t id, const google::protobuf::MessageLite& body) {
        const std::string frame = EncodeFrame(id, &body, seq_++);
        ok_ = ok_ &&
              ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    bool WaitFor(uint32_t id) {
        while (ok_) {
            for (size_t i = 0; i < pending_.size(); ++i) {
                if (pending_[i].msgId != id) continue;
                pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return true;
            }
            pending_.clear();
            // One read takes whatever has arrived (a reply and the table's notices), every frame
            // of it parsed at once.
            const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
            if (n <= 0)
                ok_ = false;
            else
                reader_.Feed(buffer_.data(), static_cast<size_t>(n), pending_);
        }
        return false;
    }

    // Takes what has arrived without waiting and counts the frames of this id; false once the
    // connection has failed or closed.
    bool Receive(uint32_t id, int& count) {
        pending_.clear();
        const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ok_;
        if (n <= 0) return ok_ = false;
        reader_.Feed(buffer_.data(), static_cast<size_t>(n), pending_);
        for (const auto& f : pending_)
            count += f.msgId == id ? 1 : 0;
        return ok_;
    }

  private:
    int fd_ = -1;
    bool ok_ = false;
    int32_t seq_ = 1;
    FrameReader reader_;
    std::vector<RawFrame> pending_;
    std::vector<char> buffer_ = std::vector<char>(65536);
};

struct Cookies {
    std::string uid, skey;
};

Cookies LoginGuest(httplib::Client& http, const std::string& device) {
    Cookies c;
    auto res = http.Post("/api/user/login", "&deviceId=" + device, "application/x-www-form-urlencoded");
    if (!res) return c;
    for (auto [it, end] = res->headers.equal_range("Set-Cookie"); it != end; ++it) {
        const std::string v = it->second.substr(0, it->second.find(';'));
        const auto eq = v.find('=');
        (v.substr(0, eq) == "uid" ? c.uid : c.skey) = v.substr(eq + 1);
    }
    return c;
}

// A server with a fresh player file in a temporary folder, removed afterwards.
class BenchServer {
  public:
    BenchServer() {
        dir_ = std::filesystem::temp_directory_path() / ("bench-load-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Settings settings;
        settings.httpPort = 0;
        settings.socketPort = 0;
        settings.dbPath = (dir_ / "players.db").string();
        settings.socketThreads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
        server_ = std::make_unique<Server>(
            settings, std::make_unique<EngineSpinnerFactory>(
                          std::string(MARZELLE_GENERATED_DATA_DIR) + "/resources/Data", 99));
        if (!server_->Start()) server_.reset();
    }
    ~BenchServer() {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Server* get() { return server_.get(); }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<Server> server_;
};

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// One client connection of the load: verified and seated with blocking waits, then driven by its
// thread's poll loop, one spin in flight at a time.
struct LoadClient {
    std::unique_ptr<BlockingClient> connection;
    int spinsLeft = 0;
    Clock::time_point sentAt;
    std::vector<double> latencies;
};

// The clients of one thread spin until each has made its spins; false when one fails or nothing
// arrives for the receive time-out.
bool DriveClients(std::vector<LoadClient>& clients, const Zeph::Protocol::slot::SlotSpinReq& spin) {
    const int poller = ::epoll_create1(0);
    if (poller < 0) return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{poller};
    int running = 0;
    for (size_t i = 0; i < clients.size(); ++i) {
        LoadClient& c = clients[i];
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = i;
        if (::epoll_ctl(poller, EPOLL_CTL_ADD, c.connection->fd(), &ev) != 0) return false;
        if (c.spinsLeft == 0) continue;
        ++running;
        c.sentAt = Clock::now();
        c.connection->Send(107, spin);
    }
    std::vector<epoll_event> ready(clients.size());
    while (running > 0) {
        const int n = ::epoll_wait(poller, ready.data(), static_cast<int>(ready.size()), 10000);
        if (n <= 0) return false;
        for (int k = 0; k < n; ++k) {
            LoadClient& c = clients[ready[static_cast<size_t>(k)].data.u64];
            int replies = 0;
            if (!c.connection->Receive(108, replies)) return false;
            if (replies == 0) continue;
            c.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.sentAt).count());
            if (--c.spinsLeft == 0) {
                --running;
                continue;
            }
            c.sentAt = Clock::now();
            c.connection->Send(107, spin);
        }
    }
    return true;
}

void BM_ServerSpins(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const int spinsEach = kSpinsPerRun / clients;
    BenchServer holder;
    Server* server = holder.get();
    if (!server) {
        state.SkipWithError("server did not start");
        return;
    }
    std::vector<Cookies> players;
    {
        httplib::Client http("127.0.0.1", server->httpPort());
        for (int i = 0; i < clients; ++i)
            players.push_back(LoginGuest(http, "bench-" + std::to_string(i)));
    }
    Zeph::Protocol::slot::SlotSpinReq spin;
    spin.set_betlines(25);
    spin.set_betunit(1);
    double spinsPerSecond = 0, p50 = 0, p99 = 0;
    for (auto _ : state) {
        // The clients take few threads, so the run measures the server rather than the wake-ups
        // of one client thread per connection.
        const int threadCount = std::min(clients, kClientThreads);
        std::vector<std::vector<LoadClient>> groups(static_cast<size_t>(threadCount));
        bool joined = true;
        for (int i = 0; i < clients && joined; ++i) {
            LoadClient c;
            c.connection = std::make_unique<BlockingClient>(server->socketPort());
            Zeph::Protocol::connect::VerifyReq verify;
            verify.set_userid(players[static_cast<size_t>(i)].uid);
            verify.set_sessionkey(players[static_cast<size_t>(i)].skey);
            c.connection->Send(11, verify);
            Zeph::Protocol::connect::InitGameReq init;
            init.set_type("slot_" + players[static_cast<size_t>(i)].uid);
            init.set_name("s3");
            c.connection->Send(13, init);
            joined = c.connection->WaitFor(102);
            c.spinsLeft = spinsEach;
            c.latencies.reserve(static_cast<size_t>(spinsEach));
            groups[static_cast<size_t>(i % threadCount)].push_back(std::move(c));
        }
        if (!joined) {
            state.SkipWithError("a client could not join a table");
            return;
        }
        std::atomic<bool> failed{false};
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (auto& group : groups)
            threads.emplace_back([&] {
                if (!DriveClients(group, spin)) failed = true;
            });
        for (auto& t : threads)
            t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (failed.load()) {
            state.SkipWithError("a client failed");
            return;
        }
        std::vector<double> all;
        for (const auto& group : groups)
            for (const auto& c : group)
                all.insert(all.end(), c.latencies.begin(), c.latencies.end());
        spinsPerSecond = static_cast<double>(all.size()) / seconds;
        p50 = Percentile(all, 0.50);
        p99 = Percentile(all, 0.99);
        state.SetIterationTime(seconds);
    }
    state.counters["spins_per_s"] = spinsPerSecond;
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
}
BENCHMARK(BM_ServerSpins)
    ->Arg(1)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One request on a connection the client keeps open, after the first.
void BM_KeptAliveHttpRequest(benchmark::State& state) {
    BenchServer holder;
    Server* server = holder.get();
    if (!server) {
        state.SkipWithError("server did not start");
        return;
    }
    httplib::Client http("127.0.0.1", server->httpPort());
    http.set_keep_alive(true);
    const Cookies c = LoginGuest(http, "bench-http");
    const httplib::Headers headers{{"Cookie", "uid=" + c.uid + "; skey=" + c.skey}};
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto res = http.Post("/api/idleCoinBonusView", headers, "", "application/x-www-form-urlencoded");
        if (!res || res->status != 200) {
            state.SkipWithError("request failed");
            return;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}
BENCHMARK(BM_KeptAliveHttpRequest)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
