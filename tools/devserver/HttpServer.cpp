#include "devserver/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"

namespace Devserver {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest a wait goes without looking whether the server is stopping.
constexpr int64_t kStopCheckMs = 100;

// Waits for the socket to be readable (or writable) until the time; false when it is not by then,
// or when the server stops (its listening socket closed) meanwhile.
bool WaitFor(int fd, short events, SteadyClock::time_point until, const std::atomic<socket_t>* listening) {
    while (true) {
        if (listening && *listening == INVALID_SOCKET) return false;
        // Rounded up, so that a wait that ends for time has reached the time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SteadyClock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), kStopCheckMs)));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// One connection's stream. Reads are buffered (the library reads a request's head a byte at a
// time) and none waits past the deadline of the request being read.
class DeadlineStream : public httplib::Stream {
  public:
    DeadlineStream(int fd, std::chrono::seconds writeTimeout, const std::atomic<socket_t>& listening)
        : fd_(fd), writeTimeout_(writeTimeout), listening_(listening) {}

    void StartRequest(SteadyClock::time_point deadline) {
        deadline_ = deadline;
        late_ = false;
    }
    bool late() const { return late_; }
    bool HasBuffered() const { return next_ < end_; }

    bool is_readable() const override {
        return HasBuffered() || WaitFor(fd_, POLLIN, deadline_, &listening_);
    }
    bool is_writable() const override {
        return WaitFor(fd_, POLLOUT, SteadyClock::now() + writeTimeout_, nullptr);
    }
    ssize_t read(char* ptr, size_t size) override {
        if (!HasBuffered()) {
            if (!WaitFor(fd_, POLLIN, deadline_, &listening_)) {
                late_ = SteadyClock::now() >= deadline_;
                return -1;
            }
            ssize_t n;
            do {
                n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            next_ = 0;
            end_ = static_cast<size_t>(n);
        }
        const size_t n = std::min(size, end_ - next_);
        std::copy_n(buffer_.data() + next_, n, ptr);
        next_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do {
            n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return fd_; }

  private:
    void Address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        auto* a = reinterpret_cast<sockaddr*>(&addr);
        if ((remote ? ::getpeername(fd_, a, &len) : ::getsockname(fd_, a, &len)) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
            ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            port = ntohs(in->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(&addr);
            ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            port = ntohs(in->sin6_port);
        }
        ip = text;
    }

    int fd_;
    std::chrono::seconds writeTimeout_;
    const std::atomic<socket_t>& listening_;
    SteadyClock::time_point deadline_{};
    bool late_ = false;
    std::array<char, 4096> buffer_{};
    size_t next_ = 0;
    size_t end_ = 0;
};

// Workers made when a connection finds none idle, up to the bound; the connections beyond it wait
// in turn. Idle workers stay for the next connections.
class GrowingPool : public httplib::TaskQueue {
  public:
    // A few workers wait from the start, so the first connections need no thread made for them.
    explicit GrowingPool(size_t most) : most_(std::max<size_t>(1, most)) {
        std::lock_guard lock(mutex_);
        while (threads_.size() < std::min<size_t>(kFirstWorkers, most_))
            threads_.emplace_back([this] { Work(); });
    }
    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(fn));
            if (idle_ < jobs_.size() && threads_.size() < most_) threads_.emplace_back([this] { Work(); });
        }
        work_.notify_one();
    }
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        work_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

  private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            work_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;  // stopping, with nothing left to serve
            auto fn = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            fn();
            lock.lock();
        }
    }

    static constexpr size_t kFirstWorkers = 8;
    const size_t most_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;  // grows under mutex_; joined once stopping
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace

HttpServer::HttpServer(std::chrono::milliseconds requestDeadline, size_t workers)
    : requestDeadline_(requestDeadline) {
    new_task_queue = [workers] { return new GrowingPool(workers); };
}

void HttpServer::WidenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    const bool ok = Serve(sock);
    // Closed only once the connection's stream is gone, so a closed descriptor means a finished
    // connection.
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

bool HttpServer::Serve(socket_t sock) {
    DeadlineStream stream(sock, std::chrono::seconds(std::max<time_t>(1, write_timeout_sec_)), svr_sock_);
    bool ok = false;
    for (size_t served = 0; served < keep_alive_max_count_; ++served) {
        // The next request may come within the kept-alive time; its deadline runs from its first
        // byte. A stop closes the listening socket, and then no further request is read.
        if (svr_sock_ == INVALID_SOCKET) break;
        const auto keepAlive = SteadyClock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        if (!stream.HasBuffered() && !WaitFor(sock, POLLIN, keepAlive, &svr_sock_)) break;
        stream.StartRequest(SteadyClock::now() + requestDeadline_);
        bool closed = false;
        const bool last = served + 1 == keep_alive_max_count_ || svr_sock_ == INVALID_SOCKET;
        ok = process_request(stream, last, closed, nullptr);
        if (stream.late()) {
            std::string ip;
            int port = 0;
            stream.get_remote_ip_and_port(ip, port);
            Engine::Log::Warning("http: request from " + ip + " not complete within " +
                                 std::to_string(requestDeadline_.count()) + " ms; connection closed");
            break;
        }
        if (!ok || closed) break;
    }
    return ok;
}

}  // namespace Devserver
