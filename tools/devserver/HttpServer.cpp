#include "devserver/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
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

}  // namespace

// Workers made when a connection finds none idle, up to the bound; the connections beyond it wait
// in turn. Idle workers stay for the next connections. A kept-alive connection between requests
// can be parked: a watcher thread polls every parked connection and hands one back to the
// workers when its next request's bytes come, so idle connections hold no worker.
class GrowingPool : public httplib::TaskQueue {
  public:
    // A few workers wait from the start, so the first connections need no thread made for them.
    GrowingPool(size_t most, const std::atomic<socket_t>& listening)
        : most_(std::max<size_t>(1, most)),
          listening_(listening),
          wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        std::lock_guard lock(mutex_);
        while (threads_.size() < std::min<size_t>(kFirstWorkers, most_))
            threads_.emplace_back([this] { Work(); });
        watcher_ = std::thread([this] { Watch(); });
    }
    ~GrowingPool() override {
        shutdown();
        if (wake_ >= 0) ::close(wake_);
    }

    void enqueue(std::function<void()> fn) override {
        {
            std::lock_guard lock(mutex_);
            Push(std::move(fn));
        }
        work_.notify_one();
    }
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        Wake();
        watcher_.join();  // it closes what is still parked
        work_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    // Whether a connection is waiting for a worker.
    bool Waiting() {
        std::lock_guard lock(mutex_);
        return jobs_.size() > idle_;
    }
    // Hands the connection to the watcher until its next bytes come (then `resume` runs on a
    // worker) or the time passes or the server stops (then it is closed).
    void Park(socket_t sock, SteadyClock::time_point until, std::function<void()> resume) {
        {
            std::lock_guard lock(mutex_);
            if (!stopping_ && wake_ >= 0) {
                parked_.push_back({sock, until, std::move(resume)});
                sock = INVALID_SOCKET;
            }
        }
        if (sock != INVALID_SOCKET) Close(sock);
        Wake();
    }

    static void Close(socket_t sock) {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }

  private:
    struct Parked {
        socket_t sock;
        SteadyClock::time_point until;
        std::function<void()> resume;
    };

    void Push(std::function<void()> fn) {
        jobs_.push_back(std::move(fn));
        if (idle_ < jobs_.size() && threads_.size() < most_) threads_.emplace_back([this] { Work(); });
    }
    void Wake() {
        if (wake_ < 0) return;
        const uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wake_, &one, sizeof one);
    }
    void Watch() {
        std::vector<pollfd> polled;
        std::vector<socket_t> closing;
        while (true) {
            SteadyClock::time_point next = SteadyClock::now() + std::chrono::milliseconds(kStopCheckMs);
            polled.assign(1, pollfd{wake_, POLLIN, 0});
            {
                std::lock_guard lock(mutex_);
                if (stopping_ || listening_ == INVALID_SOCKET) break;
                for (const Parked& p : parked_) {
                    polled.push_back({p.sock, POLLIN, 0});
                    next = std::min(next, p.until);
                }
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now());
            const int n =
                ::poll(polled.data(), polled.size(), static_cast<int>(std::max<int64_t>(0, left.count())));
            if (n < 0 && errno != EINTR) break;
            if (polled[0].revents) {
                uint64_t count = 0;
                [[maybe_unused]] const auto r = ::read(wake_, &count, sizeof count);
            }
            const auto now = SteadyClock::now();
            bool handed = false;
            {
                std::lock_guard lock(mutex_);
                // Every parked socket polled is still parked: only this thread takes them out.
                for (size_t i = 1; i < polled.size(); ++i) {
                    const auto it = std::find_if(parked_.begin(), parked_.end(),
                                                 [&](const Parked& p) { return p.sock == polled[i].fd; });
                    if (it == parked_.end()) continue;
                    if (polled[i].revents) {
                        Push(std::move(it->resume));  // readable, or closed by the peer: a worker sees which
                        handed = true;
                    } else if (it->until <= now) {
                        closing.push_back(it->sock);
                    } else {
                        continue;
                    }
                    parked_.erase(it);
                }
            }
            if (handed) work_.notify_all();
            for (const socket_t s : closing)
                Close(s);
            closing.clear();
        }
        std::lock_guard lock(mutex_);
        for (const Parked& p : parked_)
            Close(p.sock);
        parked_.clear();
    }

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
    const std::atomic<socket_t>& listening_;
    const int wake_;  // eventfd: a connection was parked, or the pool stops
    std::thread watcher_;
    std::vector<Parked> parked_;  // under mutex_
    std::mutex mutex_;
    std::condition_variable work_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;  // grows under mutex_; joined once stopping
    size_t idle_ = 0;
    bool stopping_ = false;
};

HttpServer::HttpServer(std::chrono::milliseconds requestDeadline, size_t workers)
    : requestDeadline_(requestDeadline) {
    new_task_queue = [this, workers] {
        auto* pool = new GrowingPool(workers, svr_sock_);
        pool_ = pool;
        return pool;
    };
}

void HttpServer::WidenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    return Serve(sock, 0, SteadyClock::now() + std::chrono::seconds(keep_alive_timeout_sec_));
}

bool HttpServer::Serve(socket_t sock, size_t served, SteadyClock::time_point keepAlive) {
    const Outcome outcome = ServeRequests(sock, served, keepAlive);
    if (outcome.parked) return outcome.ok;
    // Closed only once the connection's stream is gone, so a closed descriptor means a finished
    // connection.
    GrowingPool::Close(sock);
    return outcome.ok;
}

bool HttpServer::NextRequestComes(socket_t sock, SteadyClock::time_point keepAlive, bool& park) {
    // While no other connection waits for a worker this one keeps its worker; once one does, it
    // is parked until its bytes come.
    while (true) {
        const auto slice = std::min(keepAlive, SteadyClock::now() + kParkCheck);
        if (WaitFor(sock, POLLIN, slice, &svr_sock_)) return true;
        if (svr_sock_ == INVALID_SOCKET || SteadyClock::now() >= keepAlive) return false;
        if (pool_ && pool_->Waiting()) {
            park = true;
            return false;
        }
    }
}

HttpServer::Outcome HttpServer::ServeRequests(socket_t sock, size_t served,
                                              SteadyClock::time_point keepAlive) {
    DeadlineStream stream(sock, std::chrono::seconds(std::max<time_t>(1, write_timeout_sec_)), svr_sock_);
    bool ok = false;
    for (; served < keep_alive_max_count_; ++served) {
        // The next request may come within the kept-alive time; its deadline runs from its first
        // byte. A stop closes the listening socket, and then no further request is read.
        if (svr_sock_ == INVALID_SOCKET) break;
        if (served > 0) keepAlive = SteadyClock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        bool park = false;
        if (!stream.HasBuffered() && !NextRequestComes(sock, keepAlive, park)) {
            if (!park) break;
            // Nothing is buffered, so the stream can be made anew when the bytes come.
            pool_->Park(sock, keepAlive, [this, sock, served, keepAlive] { Serve(sock, served, keepAlive); });
            return {ok, true};
        }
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
    return {ok, false};
}

}  // namespace Devserver
