#include "devserver/SocketServer.h"

#include <asio.hpp>
#include <deque>

#include "devserver/ClientSession.h"
#include "devserver/Frame.h"
#include "devserver/GameWorld.h"
#include "platform/engine/Log.h"

namespace Devserver {

// A slow reader may hold this many unsent frames before its connection is dropped.
inline constexpr size_t kMaxQueuedFrames = 4096;

class Connection : public Peer, public std::enable_shared_from_this<Connection> {
  public:
    Connection(asio::ip::tcp::socket socket, GameWorld& world, std::shared_ptr<std::atomic<bool>> stopping,
               std::chrono::milliseconds idleTimeout)
        : socket_(std::move(socket)),
          strand_(asio::make_strand(socket_.get_executor())),
          idle_(strand_),
          idleTimeout_(idleTimeout),
          world_(world),
          stopping_(std::move(stopping)) {}

    void Start() {
        session_ = std::make_unique<ClientSession>(world_, *this, weak_from_this());
        asio::dispatch(strand_, [self = shared_from_this()] {
            self->ArmIdleTimer();
            self->Read();
        });
    }

    void Send(uint32_t msgId, const google::protobuf::MessageLite* body) override {
        if (stopping_->load() || closed_.load()) return;
        std::string frame = EncodeFrame(msgId, body, sequence_.fetch_add(1));
        asio::post(strand_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
            self->Queue(std::move(frame));
        });
    }

    void Close() override {
        asio::post(strand_, [self = shared_from_this()] { self->Shutdown(); });
    }

    // Called from the server's stop, on any thread.
    void Abort() {
        asio::post(strand_, [self = shared_from_this()] {
            asio::error_code ignored;
            self->idle_.cancel();
            self->socket_.close(ignored);
        });
    }

  private:
    void ArmIdleTimer() {
        idle_.expires_after(idleTimeout_);
        idle_.async_wait([self = shared_from_this()](asio::error_code ec) {
            if (ec || self->closed_.load()) return;
            if (std::chrono::steady_clock::now() < self->idle_.expiry()) return;  // re-armed meanwhile
            Engine::Log::Warning("socket: connection silent for " +
                                 std::to_string(self->idleTimeout_.count()) + " ms; closing it");
            self->Shutdown();
        });
    }

    void Read() {
        socket_.async_read_some(
            asio::buffer(buffer_),
            asio::bind_executor(strand_, [self = shared_from_this()](asio::error_code ec, size_t n) {
                self->OnRead(ec, n);
            }));
    }

    void OnRead(asio::error_code ec, size_t n) {
        if (ec) {
            if (reader_.MidFrame())
                Engine::Log::Warning(
                    "socket: connection closed inside a frame; the truncated frame is dropped");
            Finish();
            return;
        }
        ArmIdleTimer();
        frames_.clear();
        if (reader_.Feed(buffer_.data(), n, frames_) == FrameReader::Status::Oversize) {
            Engine::Log::Error("socket: frame longer than " + std::to_string(kMaxFrameBody) +
                               " bytes; closing the connection");
            for (const auto& f : frames_)
                session_->OnFrame(f);
            // No read is pending any more: end the session here, so its seat is freed at once.
            Finish();
            return;
        }
        for (const auto& f : frames_)
            session_->OnFrame(f);
        Read();
    }

    void Queue(std::string frame) {
        if (closed_.load()) return;
        if (queue_.size() >= kMaxQueuedFrames) {
            Engine::Log::Error("socket: client does not read its frames; closing the connection");
            Shutdown();
            return;
        }
        queue_.push_back(std::move(frame));
        if (!writing_) Write();
    }

    void Write() {
        writing_ = true;
        asio::async_write(
            socket_, asio::buffer(queue_.front()),
            asio::bind_executor(
                strand_, [self = shared_from_this()](asio::error_code ec, size_t) { self->OnWritten(ec); }));
    }

    void OnWritten(asio::error_code ec) {
        writing_ = false;
        if (ec) {
            Shutdown();
            return;
        }
        queue_.pop_front();
        if (!queue_.empty()) {
            Write();
        } else if (closeAfterWrite_) {
            Shutdown();
        }
    }

    void Shutdown() {
        if (writing_ && !closed_.load()) {
            closeAfterWrite_ = true;
            return;
        }
        asio::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    void Finish() {
        closed_ = true;
        idle_.cancel();
        if (session_) session_->OnClosed();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    asio::ip::tcp::socket socket_;
    asio::strand<asio::any_io_executor> strand_;
    asio::steady_timer idle_;
    std::chrono::milliseconds idleTimeout_;
    GameWorld& world_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::unique_ptr<ClientSession> session_;
    std::array<char, 8192> buffer_{};
    FrameReader reader_;
    std::vector<RawFrame> frames_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool closeAfterWrite_ = false;
    std::atomic<bool> closed_{false};
    std::atomic<int32_t> sequence_{1};
};

SocketServer::SocketServer(GameWorld& world)
    : world_(world), acceptor_(io_), stopping_(std::make_shared<std::atomic<bool>>(false)) {}

SocketServer::~SocketServer() {
    Stop();
}

bool SocketServer::Start(const std::string& bindAddress, uint16_t port, int threads,
                         std::chrono::milliseconds idleTimeout) {
    idleTimeout_ = idleTimeout;
    asio::error_code ec;
    const auto address = asio::ip::make_address(bindAddress, ec);
    if (ec) {
        Engine::Log::Error("socket: bad bind address " + bindAddress);
        return false;
    }
    const asio::ip::tcp::endpoint endpoint(address, port);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        Engine::Log::Error("socket: cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " +
                           ec.message());
        return false;
    }
    port_ = acceptor_.local_endpoint().port();
    Accept();
    for (int i = 0; i < std::max(1, threads); ++i)
        threads_.emplace_back([this] { io_.run(); });
    started_ = true;
    return true;
}

void SocketServer::Accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](asio::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted) Accept();
            return;
        }
        asio::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        auto connection = std::make_shared<Connection>(std::move(socket), world_, stopping_, idleTimeout_);
        {
            std::lock_guard lock(connectionsMutex_);
            std::erase_if(connections_, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
            connections_.push_back(connection);
        }
        connection->Start();
        Accept();
    });
}

void SocketServer::Stop() {
    if (!started_) return;
    started_ = false;
    stopping_->store(true);
    asio::post(io_, [this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
    });
    {
        std::lock_guard lock(connectionsMutex_);
        for (const auto& w : connections_)
            if (auto c = w.lock()) c->Abort();
    }
    // Aborted reads finish their connections; then nothing is left to run.
    for (auto& t : threads_)
        t.join();
    threads_.clear();
}

}  // namespace Devserver
