/*
 * Gives the whole test process one X server of its own, started on the first request and stopped
 * when the program's statics are destroyed. The first call to RequireDisplay finds the program,
 * spawns it, reads the display number back through a pipe and points the environment at it; later
 * calls return the stored outcome and reason without another attempt. The environment is set only
 * on success, and it has to be set before the client opens its window.
 */
#include "window/Xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "support/ChildExit.h"

extern char** environ;

namespace WindowTest {

namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);
constexpr auto kStopLimit = std::chrono::seconds(5);

// Splits PATH at its colons and returns the first executable match, or an empty string. For
// "/usr/bin:/bin" the pieces end at 8 and 13; start then becomes 14, past the size, and the loop
// stops.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

class Server {
  public:
    ~Server() {
        // Without a child pid_ is -1, and kill with -1 would signal every process the user may
        // signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        if (!TestSupport::WaitChild(pid_, kStopLimit)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    DisplayState Start(std::string* why) {
        const std::string program = FindOnPath("Xvfb");
        if (program.empty()) {
            *why = "Xvfb is not installed (Debian package xvfb)";
            // StartSession skips the test on Missing but fails it on Failed, which is kept for
            // trouble after the program was found.
            return DisplayState::Missing;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            *why = "no pipe for Xvfb";
            return DisplayState::Failed;
        }
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        // Xvfb writes the display number it took to the descriptor named by -displayfd. Without
        // -noreset it resets when its last client goes, between two tests' windows, and refuses
        // the next window that connects meanwhile.
        std::vector<std::string> args = {program,     "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1280x800x24",
                                         "-nolisten", "tcp",        "-noreset"};
        // These pointers lead into the strings of args, so args must stay unchanged until the
        // spawn.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The child inherits the pipe's write end. The parent closes its own copy afterwards, so
        // that read reports the end of the pipe if Xvfb exits early.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (pid_ <= 0) {
            ::close(fds[0]);
            *why = "Xvfb did not start";
            return DisplayState::Failed;
        }
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
        // The number may come in pieces, and the newline marks it complete: "9" then "9\n" gives
        // display ":99". All pieces share one deadline.
        while (number.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[16];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;  // Xvfb ended without a display
            number.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            *why = "Xvfb took no display in time";
            // pid_ stays set here, so the destructor still ends the child.
            return DisplayState::Failed;
        }
        number.erase(number.find('\n'));
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        return DisplayState::Ready;
    }

  private:
    pid_t pid_ = -1;
};

}  // namespace

DisplayState RequireDisplay(std::string* why) {
    static Server server;
    // Must be initialised before state, whose initialiser writes into it.
    static std::string reason;
    static const DisplayState state = server.Start(&reason);
    if (why) *why = reason;
    return state;
}

}  // namespace WindowTest

// The X client libraries keep allocations to the end of the program; leaks of our own are
// checked by the offscreen tests.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
