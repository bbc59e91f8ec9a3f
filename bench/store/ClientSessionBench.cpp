// A client session of 400 spins (MARZELLE_BENCH_SPINS to change) against the local game server
// with the client's data folder on the disk, run at the same time as the same session with its
// folder on a memory file system (/dev/shm): spins per second of each over all spins and over the
// first and the last 200, the ratio of the two (disk over memory, 1 when the storage costs
// nothing) and each folder's size at the end. Both run together so a loaded machine slows them alike; each has its own server,
// whose player file lies in memory, so that only the client's storage differs.
//
// The sessions run with --fast: the spin's presentation steps the game clock as fast as the
// frames go instead of playing in real time (seconds a spin), so the spins do the client's whole
// work (reply, presentation, store) without the animations' waits that would hide it. A spin's
// frames still cost more the longer a session runs (the machine screen keeps the objects of its
// finished coin and star effects), so a session of 2,000 spins takes minutes of processor time
// on its own: 400 keep both runs short on a loaded machine, with the same work a spin.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "e2e/Process.h"
#include "e2e/SessionText.h"

namespace {

using namespace E2eTest;

constexpr int kDefaultSpins = 400;
constexpr int kServerStartMs = 20000;
constexpr int kSessionMs = 600000;

int Spins() {
    const char* text = std::getenv("MARZELLE_BENCH_SPINS");
    const int spins = text ? std::atoi(text) : 0;
    return spins > 0 ? spins : kDefaultSpins;
}

std::uintmax_t FolderBytes(const std::filesystem::path& dir) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}

// One client session and its server, with folders made for it and removed after.
class Session {
  public:
    Session(const std::string& base, const std::string& label)
        : dir_(base + "/marzelle_session_bench_" + label + "_" + std::to_string(::getpid())),
          serverDir_("/dev/shm/marzelle_session_bench_server_" + label + "_" + std::to_string(::getpid())) {
        std::filesystem::create_directories(dir_);
        std::filesystem::create_directories(serverDir_);
    }
    ~Session() {
        if (server_) server_->Wait(kServerStartMs, SIGTERM);
        client_.reset();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::remove_all(serverDir_, ec);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool StartServer() {
        server_ = std::make_unique<Process>(MARZELLE_SERVER_PROGRAM,
                                            std::vector<std::string>{"--http-port", "0", "--socket-port", "0",
                                                                     "--db", serverDir_ + "/players.db"},
                                            serverDir_ + "/server.out", serverDir_ + "/server.err");
        ports_ = ParsePorts(server_->FirstLine(kServerStartMs));
        return ports_.has_value();
    }
    void StartClient() {
        client_ = std::make_unique<Process>(
            MARZELLE_CLIENT_PROGRAM,
            std::vector<std::string>{"--headless", "--server", "127.0.0.1", "--http-port",
                                     std::to_string(ports_->http), "--socket-port",
                                     std::to_string(ports_->socket), "--data-dir", dir_ + "/client",
                                     "--log-level", "warn", "--autoplay", std::to_string(Spins()), "--fast",
                                     "--machine", "s1", "--bet", "1"},
            serverDir_ + "/client.out", serverDir_ + "/client.err");
    }
    // The session's summary once it ended well; none when it failed or ran out of time.
    std::optional<std::map<std::string, std::string>> Finish() {
        if (const auto status = client_->Wait(kSessionMs); status != 0) {
            // Why, for the one reading the run: the end of the client's log.
            const std::string err = client_->Err();
            std::fprintf(stderr, "client session in %s: %s\n%s\n", dir_.c_str(),
                         status ? ("exit " + std::to_string(*status)).c_str() : "out of time",
                         err.substr(err.size() > 2000 ? err.size() - 2000 : 0).c_str());
            return std::nullopt;
        }
        auto summary = ParseSummary(client_->Out());
        if (!summary.contains("spins per second")) return std::nullopt;
        return summary;
    }
    std::uintmax_t DataBytes() const { return FolderBytes(dir_ + "/client"); }

  private:
    std::string dir_, serverDir_;
    std::unique_ptr<Process> server_, client_;
    std::optional<Ports> ports_;
};

double Number(const std::map<std::string, std::string>& summary, const std::string& key) {
    const auto it = summary.find(key);
    if (it == summary.end()) return 0;
    try {
        return std::stod(it->second);
    } catch (...) {
        return 0;  // "-": too few spins for that window
    }
}

void BM_ClientSessionDiskBesideMemory(benchmark::State& state) {
    const char* base = std::getenv("MARZELLE_BENCH_DIR");
    for (auto _ : state) {
        Session disk(base ? base : "/var/tmp", "disk");
        Session memory("/dev/shm", "memory");
        if (!disk.StartServer() || !memory.StartServer()) {
            state.SkipWithError("a server did not start");
            break;
        }
        disk.StartClient();
        memory.StartClient();
        const auto onDisk = disk.Finish();
        const auto inMemory = memory.Finish();
        if (!onDisk || !inMemory) {
            state.SkipWithError("a client session failed");
            break;
        }
        const double diskRate = Number(*onDisk, "spins per second");
        const double memoryRate = Number(*inMemory, "spins per second");
        state.counters["spins"] = Spins();
        state.counters["disk_spins_per_s"] = diskRate;
        state.counters["memory_spins_per_s"] = memoryRate;
        state.counters["disk_over_memory"] = memoryRate > 0 ? diskRate / memoryRate : 0;
        state.counters["disk_first200_spins_per_s"] = Number(*onDisk, "first 200 spins/s");
        state.counters["disk_last200_spins_per_s"] = Number(*onDisk, "last 200 spins/s");
        state.counters["memory_first200_spins_per_s"] = Number(*inMemory, "first 200 spins/s");
        state.counters["memory_last200_spins_per_s"] = Number(*inMemory, "last 200 spins/s");
        state.counters["disk_data_kb"] = static_cast<double>(disk.DataBytes()) / 1024.0;
        state.counters["memory_data_kb"] = static_cast<double>(memory.DataBytes()) / 1024.0;
    }
}

BENCHMARK(BM_ClientSessionDiskBesideMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
