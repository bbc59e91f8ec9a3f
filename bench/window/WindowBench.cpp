// The client's window on a private Xvfb display beside a minimal SDL2 program with the same
// renderer and window size, started together and measured over the same seconds: frames drawn
// per second and the share of one core each takes, with the idle lobby on the client's screen (a
// fresh player logged in as a guest, past the seven-day bonus, against the local game server) and
// with the first machine mid-spin, at 1136 x 640 and at twice that. Beside them, from the client's
// frame report: the frames its loop ran per second (a still screen runs frames but draws none)
// and the slowest and mean time of a frame that drew, from its start to its present. Every wait
// has a deadline; every process is stopped at the end.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto kMeasure = std::chrono::seconds(5);
constexpr auto kStartLimit = std::chrono::seconds(40);

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Until(const std::function<bool()>& done, Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A program of its own, its output in files, stopped (and waited for) when this goes.
class Child {
  public:
    Child(const std::string& program, const std::vector<std::string>& args,
          const std::vector<std::string>& env, const fs::path& out, const fs::path& err) {
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> a;
        for (auto& s : argv)
            a.push_back(s.data());
        a.push_back(nullptr);
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e)
            envs.emplace_back(*e);
        std::vector<char*> en;
        for (auto& s : envs)
            en.push_back(s.data());
        en.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, a.data(), en.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Child() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        if (!Until([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::seconds(10))) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t pid() const { return pid_; }
    // User and system time so far, in seconds.
    double CpuSeconds() const {
        std::istringstream in(ReadFile("/proc/" + std::to_string(pid_) + "/stat"));
        std::string field;
        // The command name is in parentheses and has no spaces here.
        for (int i = 1; i <= 13 && in >> field; ++i) {
        }
        double utime = 0, stime = 0;
        in >> utime >> stime;
        return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }

  private:
    pid_t pid_ = -1;
};

// The number after the last "<marker>" in the file, or -1.
long LastCount(const fs::path& file, const std::string& marker) {
    const std::string text = ReadFile(file);
    const auto at = text.rfind(marker);
    if (at == std::string::npos) return -1;
    return std::atol(text.c_str() + at + marker.size());
}

struct Side {
    double fps = 0, cpuShare = 0;
};

// The client's frame report lines ("window: D frames drawn, R run, slowest S ms, mean M ms") in
// `text` from `from` on: the slowest frame of them all and the mean of their means.
struct DrawTimes {
    double slowestMs = 0, meanMs = 0;
};
DrawTimes ReportedTimes(const std::string& text, std::size_t from) {
    DrawTimes times;
    int lines = 0;
    for (auto at = text.find("I window: ", from); at != std::string::npos;
         at = text.find("I window: ", at + 1)) {
        const auto slowest = text.find("slowest ", at), mean = text.find("mean ", at);
        const auto end = text.find('\n', at);
        if (slowest == std::string::npos || mean == std::string::npos || mean > end) continue;
        times.slowestMs = std::max(times.slowestMs, std::atof(text.c_str() + slowest + 8));
        times.meanMs += std::atof(text.c_str() + mean + 5);
        ++lines;
    }
    if (lines > 0) times.meanMs /= lines;
    return times;
}

// One run of the client beside the minimal program: the client gets `presses` (after the guest
// login and the daily bonus) in a window of `width` x `height`, and is measured once the press
// `ready` was made and `settle` has passed.
void MeasureBesideMinimalSdl(benchmark::State& state, const std::vector<std::string>& presses,
                             const std::string& ready, std::chrono::seconds settle, int width, int height,
                             const std::vector<std::string>& serverFlags = {}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string screen = std::to_string(width + 64) + "x" + std::to_string(height + 64) + "x24";
    const fs::path dir = fs::temp_directory_path() / ("bench-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const int number = 200 + ::getpid() % 300;
    const std::string display = ":" + std::to_string(number);
    Side client, minimal;
    double loopFps = 0;
    DrawTimes times;
    for (auto _ : state) {
        Child x("/usr/bin/Xvfb", {display, "-screen", "0", screen, "-nolisten", "tcp"}, {}, dir / "x.out",
                dir / "x.err");
        if (x.pid() <= 0 || !Until([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); },
                                   std::chrono::seconds(10))) {
            state.SkipWithError("Xvfb did not start");
            break;
        }
        std::vector<std::string> serverArgs{"--http-port", "0",    "--socket-port",
                                            "0",           "--db", (dir / "players.db").string()};
        serverArgs.insert(serverArgs.end(), serverFlags.begin(), serverFlags.end());
        Child server(MARZELLE_SERVER_PROGRAM, serverArgs, {}, dir / "server.out", dir / "server.err");
        std::string ports;
        if (!Until(
                [&] {
                    ports = ReadFile(dir / "server.out");
                    return ports.find("socket") != std::string::npos && ports.find('\n') != std::string::npos;
                },
                std::chrono::seconds(20))) {
            state.SkipWithError("the server did not start");
            break;
        }
        // "... http 127.0.0.1:P ... socket 127.0.0.1:Q ..."
        const auto portAfter = [&](const std::string& word) {
            const auto at = ports.find(word + " ");
            const auto colon = ports.find(':', at);
            return std::to_string(std::atoi(ports.c_str() + colon + 1));
        };
        const std::vector<std::string> env{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                                           "SDL_VIDEODRIVER=x11", "MARZELLE_FRAME_REPORT=1"};
        std::vector<std::string> args{"--window-size", size,
                                      "--server",      "127.0.0.1",
                                      "--http-port",   portAfter("http"),
                                      "--socket-port", portAfter("socket"),
                                      "--data-dir",    (dir / "client").string(),
                                      "--press",       "UI Root/btnLater",
                                      "--press",       "UI Root/DailyBonus/btnGet"};
        for (const std::string& p : presses) {
            args.push_back("--press");
            args.push_back(p);
        }
        Child window(MARZELLE_CLIENT_PROGRAM, args, env, dir / "client.out", dir / "client.err");
        Child reference(MARZELLE_MINIMAL_PROGRAM, {"60", std::to_string(width), std::to_string(height)}, env,
                        dir / "minimal.out", dir / "minimal.err");
        if (!Until([&] { return ReadFile(dir / "client.err").find("press: " + ready) != std::string::npos; },
                   kStartLimit)) {
            // What the client said, for the reason.
            const std::string said = ReadFile(dir / "client.err");
            std::fputs(said.substr(said.size() > 4000 ? said.size() - 4000 : 0).c_str(), stderr);
            state.SkipWithError(("the client did not press " + ready).c_str());
            break;
        }
        std::this_thread::sleep_for(settle);
        const auto frames = [&] {
            return std::make_pair(LastCount(dir / "client.err", "I window: "),
                                  LastCount(dir / "minimal.out", "frames "));
        };
        const auto before = frames();
        const long run0 = LastCount(dir / "client.err", "frames drawn, ");
        const std::size_t reportFrom = ReadFile(dir / "client.err").size();
        const double cpu0 = window.CpuSeconds(), ref0 = reference.CpuSeconds();
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(kMeasure);
        const auto after = frames();
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        client = {static_cast<double>(after.first - before.first) / seconds,
                  (window.CpuSeconds() - cpu0) / seconds};
        minimal = {static_cast<double>(after.second - before.second) / seconds,
                   (reference.CpuSeconds() - ref0) / seconds};
        loopFps = static_cast<double>(LastCount(dir / "client.err", "frames drawn, ") - run0) / seconds;
        times = ReportedTimes(ReadFile(dir / "client.err"), reportFrom);
        state.SetIterationTime(seconds);
    }
    state.counters["fps"] = client.fps;
    state.counters["loop_fps"] = loopFps;
    state.counters["slowest_frame_ms"] = times.slowestMs;
    state.counters["mean_frame_ms"] = times.meanMs;
    state.counters["cpu_share"] = client.cpuShare;
    state.counters["minimal_fps"] = minimal.fps;
    state.counters["minimal_cpu_share"] = minimal.cpuShare;
    state.counters["cpu_ratio_to_minimal"] = minimal.cpuShare > 0 ? client.cpuShare / minimal.cpuShare : 0;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// The lobby standing still once the bonus is taken and its screen has settled.
void BM_IdleLobbyBesideMinimalSdl(benchmark::State& state) {
    MeasureBesideMinimalSdl(state, {}, "UI Root/DailyBonus/btnGet", std::chrono::seconds(3), 1136, 640);
}
BENCHMARK(BM_IdleLobbyBesideMinimalSdl)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first machine mid-spin: the guest's profile prompt closed, the machine's tile tapped, a
// spin once the spin button is open, then ten automatic spins from the auto-spin button (a player
// of level 60, for whom automatic spins are open). The client draws at most the 30 frames a second
// its start-up screen sets, and none while the screen stands still between two spins. The
// arguments are the window's size.
void BM_MachineMidSpinBesideMinimalSdl(benchmark::State& state) {
    const std::string autoSpin = "RuzavEzirud/Bottom/BtnAutoSpin";
    MeasureBesideMinimalSdl(
        state,
        {"UI Root/setUserProfileUI/btnClose", "UI Root/menuView/grid/s1/BGSprite",
         "RuzavEzirud/Bottom/BtnSpin", autoSpin, autoSpin + "/Panel/autoSpinTimesBtns/10"},
        autoSpin + "/Panel/autoSpinTimesBtns/10", std::chrono::seconds(2), static_cast<int>(state.range(0)),
        static_cast<int>(state.range(1)), {"--new-player-level", "60"});
}
BENCHMARK(BM_MachineMidSpinBesideMinimalSdl)
    ->Args({1136, 640})
    ->Args({2272, 1280})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
