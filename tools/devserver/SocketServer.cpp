#include "devserver/SocketServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>
#include <cerrno>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <vector>

#include "devserver/ClientSession.h"
#include "devserver/Frame.h"
#include "devserver/GameWorld.h"
#include "platform/engine/Log.h"

namespace Devserver {

// A slow reader may hold this many unsent frames before its connection is dropped.
inline constexpr size_t kMaxQueuedFrames = 4096;
// At most this many queued frames go out in one write.
inline constexpr size_t kFramesPerWrite = 64;
// A failed accept is tried again after this long.
inline constexpr std::chrono::milliseconds kAcceptRetry{100};
// Stop waits this long for connections to end before it stops the loop.
inline constexpr std::chrono::milliseconds kStopGrace{500};
// A table notice waits at most this long for a frame to leave with: at a busy table it rides with
// the player's next reply, one write and one wake-up for all.
inline constexpr std::chrono::milliseconds kNoticeHold{50};

class Connection : public Peer, public std::enable_shared_from_this<Connection> {
  public:
    Connection(asio::ip::tcp::socket socket, GameWorld& world, std::shared_ptr<std::atomic<bool>> stopping,
               std::chrono::milliseconds idleTimeout)
        : socket_(std::move(socket)),
          strand_(asio::make_strand(socket_.get_executor())),
          idle_(strand_),
          hold_(strand_),
          idleTimeout_(idleTimeout),
          world_(world),
          stopping_(std::move(stopping)) {}

    void Start() {
        session_ = std::make_unique<ClientSession>(
            world_, *this, weak_from_this(), [weak = weak_from_this()](std::function<void()> work) {
                if (auto self = weak.lock())
                    asio::post(self->strand_, [self, work = std::move(work)] {
                        // Closed meanwhile (idle, stopping): nothing is left to answer.
                        if (!self->socket_.is_open()) {
                            self->Finish();
                            return;
                        }
                        work();
                        // The work may wait again (a spin behind another connection's).
                        if (self->session_->waiting()) return;
                        self->ReplyGiven();
                        self->RunFrames();
                    });
            });
        asio::dispatch(strand_, [self = shared_from_this()] {
            if (self->stopping_->load()) {
                self->Finish();
                return;
            }
            self->NoteActivity();
            self->ArmIdleTimer();
            self->Read();
        });
    }

    void Send(uint32_t msgId, const google::protobuf::MessageLite* body) override {
        if (stopping_->load() || closed_.load()) return;
        Post(OutFrame{EncodeFrame(msgId, body, sequence_.fetch_add(1)), {}, {}}, true);
    }

    void SendNotice(uint32_t msgId, std::shared_ptr<const std::string> serializedBody) override {
        if (stopping_->load() || closed_.load() || !serializedBody) return;
        const FrameHead head = EncodeFrameHead(msgId, serializedBody->size(), sequence_.fetch_add(1));
        Post(OutFrame{{}, head, std::move(serializedBody)}, false);
    }

    void Close() override {
        asio::post(strand_, [self = shared_from_this()] {
            self->FlushInbox(Take::Closing);
            self->Shutdown();
        });
    }

    // Called from the server's stop, on any thread.
    void Abort() {
        asio::post(strand_, [self = shared_from_this()] { self->CloseNow(); });
    }

  private:
    // A frame waiting to be written: a reply whole, or a notice as its own head in front of the
    // body that every receiver shares.
    struct OutFrame {
        std::string whole;
        FrameHead head;
        std::shared_ptr<const std::string> body;
    };

    // A read only notes its time: re-arming the timer on every frame would cancel a wait and queue
    // its handler each time. The wait, when it ends, waits again for what is left.
    void NoteActivity() { lastActivity_ = std::chrono::steady_clock::now(); }

    void ArmIdleTimer() {
        if (closed_.load() || stopping_->load()) return;
        idle_.expires_at(lastActivity_ + idleTimeout_);
        idle_.async_wait([self = shared_from_this()](asio::error_code ec) {
            if (ec || self->closed_.load()) return;
            if (std::chrono::steady_clock::now() < self->lastActivity_ + self->idleTimeout_) {
                self->ArmIdleTimer();  // heard from since the wait began
                return;
            }
            Engine::Log::Warning("socket: connection silent for " +
                                 std::to_string(self->idleTimeout_.count()) + " ms; closing it");
            // A peer that neither sends nor reads may hold a write for ever: close at once.
            self->CloseNow();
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
        NoteActivity();
        frames_.clear();
        nextFrame_ = 0;
        endAfterFrames_ = reader_.Feed(buffer_.data(), n, frames_) == FrameReader::Status::Oversize;
        if (endAfterFrames_)
            Engine::Log::Error("socket: frame longer than " + std::to_string(kMaxFrameBody) +
                               " bytes; closing the connection");
        RunFrames();
    }

    // Hands the frames read to the session in order. A frame whose work goes on (a spin waiting
    // for its commit) holds the rest, and the next read, until the session continues.
    void RunFrames() {
        // Closed while a spin was being stored (idle, stopping): what is left goes unanswered.
        if (!socket_.is_open()) {
            Finish();
            return;
        }
        while (nextFrame_ < frames_.size()) {
            if (!session_->OnFrame(frames_[nextFrame_++])) {
                ReplyDue();
                return;
            }
        }
        // No read is pending any more: end the session here, so its seat is freed at once.
        if (endAfterFrames_) {
            Finish();
            return;
        }
        Read();
    }

    // Frames from any thread wait in the inbox, in the order sent, until the connection's strand
    // takes them all at once. A frame that must leave now asks for that at once (one request for
    // all the frames that come before it runs); a notice only asks for the hold's timer, and not
    // even that while a reply is due (a spin waiting for its commit): it leaves with the reply.
    void Post(OutFrame frame, bool now) {
        bool flush = false;
        bool arm = false;
        {
            std::lock_guard lock(inboxMutex_);
            inbox_.push_back(std::move(frame));
            if (now) {
                flush = !flushAsked_;
                flushAsked_ = true;
            } else if (!flushAsked_ && !holdArmed_ && !replyDue_) {
                arm = holdArmed_ = true;
            }
        }
        if (flush) asio::post(strand_, [self = shared_from_this()] { self->FlushInbox(Take::Flush); });
        if (arm) asio::post(strand_, [self = shared_from_this()] { self->ArmHold(); });
    }

    // A frame's work goes on: what it answers takes the notices that come meanwhile along.
    void ReplyDue() {
        std::lock_guard lock(inboxMutex_);
        replyDue_ = true;
    }

    // The work has ended, its reply asked to leave (or none given: the connection is ending).
    // Notices still waiting for it, if nothing takes them now, wait for a hold.
    void ReplyGiven() {
        bool arm = false;
        {
            std::lock_guard lock(inboxMutex_);
            replyDue_ = false;
            if (!inbox_.empty() && !flushAsked_ && !holdArmed_) arm = holdArmed_ = true;
        }
        if (arm) ArmHold();
    }

    void ArmHold() {
        if (closed_.load()) return;
        hold_.expires_after(kNoticeHold);
        hold_.async_wait([self = shared_from_this()](asio::error_code) { self->FlushInbox(Take::HoldEnd); });
    }

    // Who takes the inbox: the flush a frame asked for, the end of a hold, or a close that lets
    // what was sent before it leave first.
    enum class Take { Flush, HoldEnd, Closing };

    // Moves every waiting frame to the write queue and starts a write. A hold that is still running
    // finds the inbox empty, or only notices that came since, when it ends.
    void FlushInbox(Take who) {
        {
            std::lock_guard lock(inboxMutex_);
            taken_.swap(inbox_);
            if (who == Take::HoldEnd) holdArmed_ = false;
            if (who == Take::Flush) flushAsked_ = false;
        }
        for (auto& frame : taken_)
            Push(std::move(frame));
        taken_.clear();
        if (!writing_ && !overflowed_ && !queue_.empty() && !closed_.load()) Write();
    }

    void Push(OutFrame frame) {
        if (closed_.load() || overflowed_) return;
        if (queue_.size() >= kMaxQueuedFrames) {
            // Once per connection: every later frame of the burst is dropped without a line.
            overflowed_ = true;
            Engine::Log::Error("socket: client does not read its frames (" +
                               std::to_string(kMaxQueuedFrames) + " queued); closing the connection");
            CloseNow();
            return;
        }
        queue_.push_back(std::move(frame));
    }

    // Every frame queued so far leaves in one write (a reply and the table's notices together),
    // copied into the connection's write buffer: one piece for the socket however many frames
    // (the system takes a few pieces per call only), and no allocation once the buffer has grown.
    void Write() {
        writing_ = true;
        inFlight_ = std::min(queue_.size(), kFramesPerWrite);
        writeBuffer_.clear();
        for (size_t i = 0; i < inFlight_; ++i) {
            const OutFrame& f = queue_[i];
            if (f.body) {
                writeBuffer_.append(f.head.bytes.data(), f.head.size);
                writeBuffer_.append(*f.body);
            } else {
                writeBuffer_.append(f.whole);
            }
        }
        asio::async_write(
            socket_, asio::buffer(writeBuffer_),
            asio::bind_executor(
                strand_, [self = shared_from_this()](asio::error_code ec, size_t) { self->OnWritten(ec); }));
    }

    void OnWritten(asio::error_code ec) {
        writing_ = false;
        if (ec) {
            Shutdown();
            return;
        }
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
        inFlight_ = 0;
        if (!queue_.empty()) {
            Write();
        } else if (closeAfterWrite_) {
            Shutdown();
        }
    }

    // Closes after the frame being written has left (the session asked to close).
    void Shutdown() {
        if (writing_ && !closed_.load()) {
            closeAfterWrite_ = true;
            return;
        }
        CloseNow();
    }

    // Closes now: a pending write and the read end with an error, and the read's end finishes
    // the session.
    void CloseNow() {
        asio::error_code ignored;
        idle_.cancel();
        hold_.cancel();
        socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    void Finish() {
        closed_ = true;
        idle_.cancel();
        hold_.cancel();
        if (session_) session_->OnClosed();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    asio::ip::tcp::socket socket_;
    asio::strand<asio::any_io_executor> strand_;
    asio::steady_timer idle_;
    asio::steady_timer hold_;  // ends a hold of table notices; on the strand only
    std::chrono::milliseconds idleTimeout_;
    std::chrono::steady_clock::time_point lastActivity_;  // on the strand only
    GameWorld& world_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    std::unique_ptr<ClientSession> session_;
    std::array<char, 8192> buffer_{};
    FrameReader reader_;
    std::vector<RawFrame> frames_;
    size_t nextFrame_ = 0;         // the next of frames_ for the session
    bool endAfterFrames_ = false;  // an oversize frame came after them
    // Queued frames; the first inFlight_ are being written from writeBuffer_.
    std::deque<OutFrame> queue_;
    std::string writeBuffer_;
    size_t inFlight_ = 0;
    bool writing_ = false;
    bool closeAfterWrite_ = false;
    bool overflowed_ = false;
    std::atomic<bool> closed_{false};
    std::atomic<int32_t> sequence_{1};
    // Frames sent from any thread, waiting to join the write queue; flushAsked_ while a flush is
    // posted, holdArmed_ while a hold's timer is asked for or running, replyDue_ while a frame's
    // work goes on.
    std::mutex inboxMutex_;
    std::vector<OutFrame> inbox_;
    bool flushAsked_ = false;
    bool holdArmed_ = false;
    bool replyDue_ = false;
    std::vector<OutFrame> taken_;  // on the strand only: the inbox as last taken
};

SocketServer::SocketServer(GameWorld& world)
    : world_(world),
      acceptStrand_(asio::make_strand(io_)),
      acceptor_(acceptStrand_),
      retry_(acceptStrand_),
      stopping_(std::make_shared<std::atomic<bool>>(false)) {}

SocketServer::~SocketServer() {
    Stop();
    if (spareFd_ >= 0) ::close(spareFd_);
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
    const int count = std::max(1, threads);
    try {
        for (int i = 1; i < count; ++i)
            moreLoops_.push_back(std::make_unique<asio::io_context>(1));
        reactorHolders_.push_back(std::make_unique<asio::steady_timer>(io_));
        for (const auto& loop : moreLoops_)
            reactorHolders_.push_back(std::make_unique<asio::steady_timer>(*loop));
    } catch (const std::system_error& e) {
        Engine::Log::Error(std::string("socket: cannot make the socket loops: ") + e.what());
        return false;
    }
    if (spareFd_ < 0) spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    keepRunning_.push_back(asio::make_work_guard(io_));
    for (const auto& loop : moreLoops_)
        keepRunning_.push_back(asio::make_work_guard(*loop));
    Accept();
    threadsRunning_ = count;
    for (int i = 0; i < count; ++i) {
        asio::io_context& loop = i == 0 ? io_ : *moreLoops_[static_cast<size_t>(i - 1)];
        threads_.emplace_back([this, &loop] {
            loop.run();
            std::lock_guard lock(runMutex_);
            --threadsRunning_;
            runEnded_.notify_all();
        });
    }
    started_ = true;
    return true;
}

asio::io_context& SocketServer::NextLoop() {
    const size_t i = nextLoop_++ % (moreLoops_.size() + 1);
    return i == 0 ? io_ : *moreLoops_[i - 1];
}

void SocketServer::Accept() {
    if (stopping_->load()) return;
    acceptor_.async_accept(
        asio::make_strand(NextLoop()), [this](asio::error_code ec, asio::ip::tcp::socket socket) {
            if (ec) {
                OnAcceptError(ec);
                return;
            }
            acceptFailureLogged_ = false;
            refusalLogged_ = false;
            asio::error_code ignored;
            socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            std::shared_ptr<Connection> connection;
            try {
                connection = std::make_shared<Connection>(std::move(socket), world_, stopping_, idleTimeout_);
            } catch (const std::system_error& e) {
                // Short of a resource the connection needs: it is refused, the others go on.
                Engine::Log::Error(std::string("socket: connection refused: ") + e.what());
                Accept();
                return;
            }
            {
                // Under the lock that Stop takes: a connection is either seen by Stop or never started.
                std::lock_guard lock(connectionsMutex_);
                if (stopping_->load()) return;
                std::erase_if(connections_, [](const std::weak_ptr<Connection>& w) { return w.expired(); });
                connections_.push_back(connection);
            }
            connection->Start();
            Accept();
        });
}

bool SocketServer::RefuseOne() {
    if (spareFd_ < 0) return false;
    pollfd waiting{acceptor_.native_handle(), POLLIN, 0};
    if (::poll(&waiting, 1, 0) != 1) return false;
    ::close(spareFd_);
    const int fd = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) ::close(fd);
    spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // One line for the whole shortage: it ends with the next connection accepted.
    if (!refusalLogged_) {
        refusalLogged_ = true;
        Engine::Log::Error("socket: out of file descriptors; refusing new connections until some close");
    }
    return true;
}

void SocketServer::OnAcceptError(const asio::error_code& ec) {
    if (stopping_->load() || ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if ((ec == asio::error::no_descriptors || ec.value() == ENFILE || ec == asio::error::no_buffer_space ||
         ec == asio::error::no_memory) &&
        RefuseOne()) {
        Accept();
        return;
    }
    // Out of descriptors (or any other refusal): the pending connection stays in the backlog, so
    // trying again at once would spin. Log once, wait a little, try again.
    if (!acceptFailureLogged_) {
        acceptFailureLogged_ = true;
        Engine::Log::Error("socket: cannot accept a connection (" + ec.message() + "); retrying every " +
                           std::to_string(kAcceptRetry.count()) + " ms");
    }
    retry_.expires_after(kAcceptRetry);
    retry_.async_wait([this](asio::error_code waited) {
        if (!waited) Accept();
    });
}

void SocketServer::Stop() {
    if (!started_) return;
    started_ = false;
    {
        std::lock_guard lock(connectionsMutex_);
        stopping_->store(true);
        for (const auto& w : connections_)
            if (auto c = w.lock()) c->Abort();
    }
    asio::post(acceptStrand_, [this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
        retry_.cancel();
    });
    // Now a loop ends once its connections have.
    keepRunning_.clear();
    // Closed sockets end their reads and writes, and then nothing is left to run. Should anything
    // still be pending after the grace time, the loop is stopped outright.
    {
        std::unique_lock lock(runMutex_);
        if (!runEnded_.wait_for(lock, kStopGrace, [this] { return threadsRunning_ == 0; })) {
            Engine::Log::Warning("socket: connections still busy at stop; stopping the loop");
            io_.stop();
            for (const auto& loop : moreLoops_)
                loop->stop();
        }
    }
    for (auto& t : threads_)
        t.join();
    threads_.clear();
}

}  // namespace Devserver
