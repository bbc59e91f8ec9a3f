#pragma once
// The end of a child program, waited for on its process descriptor: the wait returns the moment
// the child ends, and at the deadline when it does not.
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>

namespace TestSupport {

// The child's exit status (128 + the signal that ended it), once it ends within the time; none
// while it still runs. Reaps the child.
inline std::optional<int> WaitChild(pid_t pid, std::chrono::milliseconds limit) {
    const auto reap = [pid]() -> std::optional<int> {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    };
    if (auto ended = reap()) return ended;
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return reap();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
        if (ready < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fd);
    return reap();
}

}  // namespace TestSupport
