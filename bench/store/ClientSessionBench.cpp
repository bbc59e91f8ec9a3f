// A 2,000-spin client session against the local game server, with the client's data folder on
// the disk and on a memory file system (/dev/shm): spins per second over the first and the last
// 200 spins, and the folder's size at the end. The server's player file lies in memory in both
// runs, so that only the client's storage differs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "e2e/Process.h"
#include "e2e/SessionText.h"

namespace {

using namespace E2eTest;

constexpr int kSpins = 2000;
constexpr int kWaitMs = 600000;

std::uintmax_t FolderBytes(const std::filesystem::path& dir) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}

void RunSession(benchmark::State& state, const std::string& base) {
    for (auto _ : state) {
        const std::string dir = base + "/marzelle_session_bench_" + std::to_string(::getpid());
        const std::string serverDir = "/dev/shm/marzelle_session_bench_server_" + std::to_string(::getpid());
        std::filesystem::create_directories(dir);
        std::filesystem::create_directories(serverDir);
        {
            Process server(MARZELLE_SERVER_PROGRAM,
                           {"--http-port", "0", "--socket-port", "0", "--db", serverDir + "/players.db"},
                           serverDir + "/server.out", serverDir + "/server.err");
            const auto ports = ParsePorts(server.FirstLine(20000));
            if (!ports) {
                state.SkipWithError("server did not start");
                break;
            }
            Process client(MARZELLE_CLIENT_PROGRAM,
                           {"--headless", "--server", "127.0.0.1", "--http-port", std::to_string(ports->http),
                            "--socket-port", std::to_string(ports->socket), "--data-dir", dir + "/client",
                            "--log-level", "warn", "--autoplay", std::to_string(kSpins), "--machine", "s1",
                            "--bet", "1"},
                           serverDir + "/client.out", serverDir + "/client.err");
            if (client.Wait(kWaitMs) != 0) {
                state.SkipWithError("client session failed");
                break;
            }
            const auto summary = ParseSummary(client.Out());
            state.counters["first200_spins_per_s"] = std::stod(summary.at("first 200 spins/s"));
            state.counters["last200_spins_per_s"] = std::stod(summary.at("last 200 spins/s"));
            state.counters["spins_per_s"] = std::stod(summary.at("spins per second"));
            state.counters["data_kb"] = static_cast<double>(FolderBytes(dir + "/client")) / 1024.0;
            server.Wait(20000, SIGTERM);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::remove_all(serverDir, ec);
    }
}

void BM_ClientSessionOnDisk(benchmark::State& state) {
    const char* base = std::getenv("MARZELLE_BENCH_DIR");
    RunSession(state, base ? base : "/var/tmp");
}

void BM_ClientSessionInMemory(benchmark::State& state) {
    RunSession(state, "/dev/shm");
}

BENCHMARK(BM_ClientSessionOnDisk)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ClientSessionInMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
