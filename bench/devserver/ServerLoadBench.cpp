// The server under load on loopback: spins per second and p50/p99 spin latency with 1, 16 and 64
// clients spinning at once (each a fixed number of spins), beside the same clients against an echo
// server of the same frames (also in one benchmark, with the ratio and each side's CPU time per
// spin), the write-ahead log's size after a minute of 64 clients, one kept-alive HTTP request's
// latency, and many kept-alive HTTP connections on few workers. Every run is bounded and ends by
// itself.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BlockingClient.h"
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

using DevserverBench::BlockingClient;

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
    explicit BenchServer(int httpWorkers = 256) {
        dir_ = std::filesystem::temp_directory_path() / ("bench-load-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Settings settings;
        settings.httpPort = 0;
        settings.socketPort = 0;
        settings.dbPath = (dir_ / "players.db").string();
        settings.socketThreads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
        settings.guestsPerAddressHour = 1000;  // every client of the load is a guest of loopback
        settings.httpWorkers = httpWorkers;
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
    std::string dbPath() const { return (dir_ / "players.db").string(); }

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

// The clients of one thread spin until each has made its spins (or the time is up); false when one
// fails or nothing arrives for the receive time-out.
bool DriveClients(std::vector<LoadClient>& clients, const Zeph::Protocol::slot::SlotSpinReq& spin,
                  Clock::time_point until = Clock::time_point::max()) {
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
            if (--c.spinsLeft == 0 || Clock::now() >= until) {
                c.spinsLeft = 0;
                --running;
                continue;
            }
            c.sentAt = Clock::now();
            c.connection->Send(107, spin);
        }
    }
    return true;
}

struct LoadFigures {
    bool ok = false;
    double spinsPerSecond = 0, p50 = 0, p99 = 0, seconds = 0;
    double serverCpuPerSpinUs = 0;  // the process's CPU time less the client threads'
};

double CpuSeconds(int who) {
    rusage u{};
    ::getrusage(who, &u);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Connects the clients (verified and seated where the server is the game's), spreads them over
// few client threads, so the run measures the server rather than the wake-ups of one client
// thread per connection, and spins until each has made its share.
LoadFigures RunLoad(uint16_t port, const std::vector<Cookies>& players, bool join,
                    Clock::duration runFor = Clock::duration::max()) {
    const int clients = static_cast<int>(players.size());
    const int threadCount = std::min(clients, kClientThreads);
    std::vector<std::vector<LoadClient>> groups(static_cast<size_t>(threadCount));
    for (int i = 0; i < clients; ++i) {
        LoadClient c;
        c.connection = std::make_unique<BlockingClient>(port, 10);
        if (join) {
            Zeph::Protocol::connect::VerifyReq verify;
            verify.set_userid(players[static_cast<size_t>(i)].uid);
            verify.set_sessionkey(players[static_cast<size_t>(i)].skey);
            c.connection->Send(11, verify);
            Zeph::Protocol::connect::InitGameReq init;
            init.set_type("slot_" + players[static_cast<size_t>(i)].uid);
            init.set_name("s3");
            c.connection->Send(13, init);
            if (!c.connection->WaitFor(102)) return {};
        }
        c.spinsLeft = runFor == Clock::duration::max() ? kSpinsPerRun / clients : INT32_MAX;
        c.latencies.reserve(static_cast<size_t>(std::min(c.spinsLeft, kSpinsPerRun)));
        groups[static_cast<size_t>(i % threadCount)].push_back(std::move(c));
    }
    Zeph::Protocol::slot::SlotSpinReq spin;
    spin.set_betlines(25);
    spin.set_betunit(1);
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    std::vector<double> clientCpu(groups.size());
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    const auto start = Clock::now();
    const auto until = runFor == Clock::duration::max() ? Clock::time_point::max() : start + runFor;
    for (size_t g = 0; g < groups.size(); ++g)
        threads.emplace_back([&, g] {
            if (!DriveClients(groups[g], spin, until)) failed = true;
            clientCpu[g] = CpuSeconds(RUSAGE_THREAD);
        });
    for (auto& t : threads)
        t.join();
    LoadFigures f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double serverCpu = CpuSeconds(RUSAGE_SELF) - cpuBefore;
    for (const double c : clientCpu)
        serverCpu -= c;
    if (failed.load()) return f;
    std::vector<double> all;
    for (const auto& group : groups)
        for (const auto& c : group)
            all.insert(all.end(), c.latencies.begin(), c.latencies.end());
    f.ok = true;
    f.spinsPerSecond = static_cast<double>(all.size()) / f.seconds;
    f.serverCpuPerSpinUs = all.empty() ? 0 : std::max(0.0, serverCpu) / static_cast<double>(all.size()) * 1e6;
    f.p50 = Percentile(all, 0.50);
    f.p99 = Percentile(all, 0.99);
    return f;
}

void Report(benchmark::State& state, const LoadFigures& f) {
    state.counters["spins_per_s"] = f.spinsPerSecond;
    state.counters["p50_ms"] = f.p50;
    state.counters["p99_ms"] = f.p99;
    state.counters["cpu_us_per_spin"] = f.serverCpuPerSpinUs;
}

// The bench loop of one load: each iteration's time is the load's own, its figures reported.
void TimeLoad(benchmark::State& state, uint16_t port, const std::vector<Cookies>& players, bool join) {
    LoadFigures f;
    for (auto _ : state) {
        f = RunLoad(port, players, join);
        if (!f.ok) {
            state.SkipWithError("a client failed");
            return;
        }
        state.SetIterationTime(f.seconds);
    }
    Report(state, f);
}

void BM_ServerSpins(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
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
    TimeLoad(state, server->socketPort(), players, true);
}
BENCHMARK(BM_ServerSpins)
    ->Arg(1)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The write-ahead log of the player file under steady play: 64 clients spin for a minute
// (MARZELLE_BENCH_WAL_SECONDS changes it) while its size is sampled every 100 ms; the log is reset
// while spins go on, so its largest size stays near the reset size however long the play.
void BM_WalUnderSteadyPlay(benchmark::State& state) {
    constexpr int kClients = 64;
    int seconds = 60;
    if (const char* env = std::getenv("MARZELLE_BENCH_WAL_SECONDS")) seconds = std::max(1, std::atoi(env));
    BenchServer holder;
    Server* server = holder.get();
    if (!server) {
        state.SkipWithError("server did not start");
        return;
    }
    std::vector<Cookies> players;
    {
        httplib::Client http("127.0.0.1", server->httpPort());
        for (int i = 0; i < kClients; ++i)
            players.push_back(LoginGuest(http, "wal-" + std::to_string(i)));
    }
    const std::filesystem::path wal = holder.dbPath() + "-wal";
    const auto walBytes = [&wal] {
        std::error_code ec;
        const auto size = std::filesystem::file_size(wal, ec);
        return ec ? 0.0 : static_cast<double>(size);
    };
    LoadFigures f;
    double largest = 0;
    for (auto _ : state) {
        std::atomic<bool> running{true};
        std::thread sampler([&] {
            while (running) {
                largest = std::max(largest, walBytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        f = RunLoad(server->socketPort(), players, true, std::chrono::seconds(seconds));
        running = false;
        sampler.join();
        if (!f.ok) {
            state.SkipWithError("a client failed");
            return;
        }
        state.SetIterationTime(f.seconds);
    }
    Report(state, f);
    state.counters["wal_mib_at_end"] = walBytes() / (1 << 20);
    state.counters["wal_mib_largest"] = largest / (1 << 20);
    state.counters["db_mib"] = static_cast<double>(std::filesystem::file_size(holder.dbPath())) / (1 << 20);
}
BENCHMARK(BM_WalUnderSteadyPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference beside it: the same clients against a server that answers each spin request at
// once with a prepared reply of a spin's size (a thread per connection, no game, no store).
class EchoServer {
  public:
    EchoServer() {
        Zeph::Protocol::slot::SlotSpinAck ack;
        ack.set_result(0);
        ack.set_playercoins(1000000);
        ack.set_paytoken(25);
        ack.set_matrix("[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7]]");
        ack.set_longwins("[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
        reply_ = EncodeFrame(108, &ack, 1);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 128) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~EchoServer() {
        ::shutdown(listener_, SHUT_RDWR);  // ends the accept
        if (acceptor_.joinable()) acceptor_.join();
        ::close(listener_);
        // Each answering thread ends when its client closes.
        for (auto& t : answering_)
            t.join();
    }
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;
    uint16_t port() const { return port_; }

  private:
    void Accept() {
        while (true) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            answering_.emplace_back([this, fd] { Answer(fd); });
        }
    }
    void Answer(int fd) {
        FrameReader reader;
        std::vector<RawFrame> frames;
        std::vector<char> buffer(65536);
        while (true) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n <= 0) break;
            frames.clear();
            reader.Feed(buffer.data(), static_cast<size_t>(n), frames);
            for (const auto& f : frames)
                if (f.msgId == 107) ::send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        }
        ::close(fd);
    }

    std::string reply_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> answering_;  // touched by the accept thread, then by the destructor
};

void BM_EchoReference(benchmark::State& state) {
    const std::vector<Cookies> clients(static_cast<size_t>(state.range(0)));
    EchoServer echo;
    if (echo.port() == 0) {
        state.SkipWithError("echo server did not start");
        return;
    }
    TimeLoad(state, echo.port(), clients, false);
}
BENCHMARK(BM_EchoReference)
    ->Arg(1)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game server and the echo server in one run, one after the other with the same clients: the
// ratio of their spin rates and each side's CPU time per spin, measured on the same machine load.
void BM_ServerBesideEcho(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    BenchServer holder;
    Server* server = holder.get();
    EchoServer echo;
    if (!server || echo.port() == 0) {
        state.SkipWithError("a server did not start");
        return;
    }
    std::vector<Cookies> players;
    {
        httplib::Client http("127.0.0.1", server->httpPort());
        for (int i = 0; i < clients; ++i)
            players.push_back(LoginGuest(http, "beside-" + std::to_string(i)));
    }
    LoadFigures game, reference;
    for (auto _ : state) {
        reference = RunLoad(echo.port(), std::vector<Cookies>(players.size()), false);
        game = RunLoad(server->socketPort(), players, true);
        if (!game.ok || !reference.ok) {
            state.SkipWithError("a client failed");
            return;
        }
        state.SetIterationTime(game.seconds);
    }
    Report(state, game);
    state.counters["echo_spins_per_s"] = reference.spinsPerSecond;
    state.counters["echo_p99_ms"] = reference.p99;
    state.counters["echo_cpu_us_per_spin"] = reference.serverCpuPerSpinUs;
    state.counters["ratio_to_echo"] =
        reference.spinsPerSecond > 0 ? game.spinsPerSecond / reference.spinsPerSecond : 0;
}
BENCHMARK(BM_ServerBesideEcho)
    ->Arg(1)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Many kept-alive HTTP connections on a server with few workers, each sending requests with a
// pause between them: the slowest request shows whether an idle connection holds a worker from
// the others (it would make them wait out its kept-alive time).
void BM_KeptAliveConnectionsBeyondWorkers(benchmark::State& state) {
    constexpr int kWorkers = 4, kConnections = 32, kRequests = 10;
    BenchServer holder(kWorkers);
    Server* server = holder.get();
    if (!server) {
        state.SkipWithError("server did not start");
        return;
    }
    Cookies player;
    {
        httplib::Client http("127.0.0.1", server->httpPort());
        player = LoginGuest(http, "bench-many-http");
    }
    const httplib::Headers headers{{"Cookie", "uid=" + player.uid + "; skey=" + player.skey}};
    std::vector<double> latencies;
    for (auto _ : state) {
        std::vector<std::vector<double>> each(kConnections);
        std::atomic<bool> failed{false};
        std::vector<std::thread> threads;
        const auto start = Clock::now();
        for (int i = 0; i < kConnections; ++i)
            threads.emplace_back([&, i] {
                httplib::Client http("127.0.0.1", server->httpPort());
                http.set_keep_alive(true);
                http.set_read_timeout(10, 0);
                for (int r = 0; r < kRequests && !failed; ++r) {
                    const auto t0 = Clock::now();
                    auto res =
                        http.Post("/api/idleCoinBonusView", headers, "", "application/x-www-form-urlencoded");
                    if (!res || res->status != 200) failed = true;
                    each[static_cast<size_t>(i)].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a client's think time
                }
            });
        for (auto& t : threads)
            t.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (failed) {
            state.SkipWithError("a request failed");
            return;
        }
        for (const auto& v : each)
            latencies.insert(latencies.end(), v.begin(), v.end());
    }
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["max_ms"] = latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
}
BENCHMARK(BM_KeptAliveConnectionsBeyondWorkers)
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
