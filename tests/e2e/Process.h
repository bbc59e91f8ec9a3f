#pragma once
// A child program with its output in files, a deadline on every wait, and a kill when the
// object goes before the program ended.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/SessionText.h"
#include "support/ChildExit.h"

extern char** environ;

namespace E2eTest {

// A temporary folder removed with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("marzelle-e2e-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Process {
  public:
    // stdout goes to outFile, stderr to errFile.
    Process(std::string program, std::vector<std::string> args, std::string outFile, std::string errFile)
        : out_(std::move(outFile)), err_(std::move(errFile)) {
        args.insert(args.begin(), std::move(program));
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0; }
    // The exit status (128 + signal for a killed program) once it ends after the optional
    // signal; none when it is still running at the deadline.
    std::optional<int> Wait(int timeoutMs, int signal = 0) {
        if (signal && !exited_) ::kill(pid_, signal);
        if (!exited_) {
            const auto status = TestSupport::WaitChild(pid_, std::chrono::milliseconds(timeoutMs));
            if (!status) return std::nullopt;
            exited_ = true;
            status_ = *status;
        }
        return status_;
    }
    // The first line of stdout, once it is complete, within the time.
    std::string FirstLine(int timeoutMs) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string text = ReadFile(out_);
            const auto end = text.find('\n');
            if (end != std::string::npos) return text.substr(0, end);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
    std::string Out() const { return ReadFile(out_); }
    std::string Err() const { return ReadFile(err_); }

  private:
    std::string out_;
    std::string err_;
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = -1;
};

// A local game server on the player file `db` and free ports, with its output in outFile and
// errFile. New players start at level 60, where every machine is open, unless `extra` gives a
// level. No ports when the server printed none within the time (its errors then say why).
struct StartedServer {
    std::unique_ptr<Process> process;
    std::optional<Ports> ports;
};

inline StartedServer StartServer(const std::string& program, const std::string& db,
                                 std::vector<std::string> extra, const std::string& outFile,
                                 const std::string& errFile, int timeoutMs) {
    // Each settled spin's line: the tests check the session's account against it.
    std::vector<std::string> args = {"--http-port", "0", "--socket-port", "0",
                                     "--db",        db,  "--log-spins",   "on"};
    if (std::find(extra.begin(), extra.end(), "--new-player-level") == extra.end())
        args.insert(args.end(), {"--new-player-level", "60"});
    args.insert(args.end(), extra.begin(), extra.end());
    StartedServer server;
    server.process = std::make_unique<Process>(program, std::move(args), outFile, errFile);
    server.ports = ParsePorts(server.process->FirstLine(timeoutMs));
    return server;
}

}  // namespace E2eTest
