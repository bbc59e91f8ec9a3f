/*
 * Accepts loopback connections and reads frames on one thread that runs io_, while the test thread
 * waits on changed_ for what that thread reports. Each connection loops through header, body,
 * responder and Record, and then starts the next header read. Socket work asked for by the test is
 * posted to the peer's thread through RunOnPeer, so sockets are used from one thread. mutex_
 * guards the counters, the frame queue, the probe fields and the responder, and is released before
 * a responder runs.
 */
#include "net/support/TestPeer.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <future>

#include "net/FrameCodec.h"

namespace TestSupport {

// Pending handlers hold this through a shared_ptr, so the buffers outlive the reads that fill
// them. Entries stay in conns_ after closing, with open set to false.
struct TestPeer::Conn {
    explicit Conn(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    int index = 0;
    std::uint8_t header[8]{};
    std::vector<std::uint8_t> body;
    bool open = true;
};

// Encoding goes through net/FrameCodec.h, but ReadHeader unpacks headers by hand, so a change to
// the header layout must be made in both. A null body is passed on for frames without one.
std::vector<std::uint8_t> MakeFrame(std::uint32_t msgId, const google::protobuf::MessageLite* body,
                                    std::int32_t sequence) {
    std::vector<std::uint8_t> out;
    Zeph::Net::EncodeFrame(msgId, sequence, body, out);
    return out;
}

// The condition is tested before the clock, so it runs at least once, and once more after a sleep
// that overran the deadline.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

TestPeer::TestPeer(std::uint16_t port) : acceptor_(io_) {
    const asio::ip::tcp::endpoint at(asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(at.protocol());
    acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor_.bind(at);
    acceptor_.listen();
    // With port 0 the system picks a free port at bind, so the real number has to be read back.
    port_ = acceptor_.local_endpoint().port();
    // The first accept is queued before the thread starts, because run() returns at once when the
    // context has no work.
    Accept();
    thread_ = std::thread([this] { io_.run(); });
}

// Closing happens on the peer's thread, then stop() makes run() return. The join must come before
// the members go: the thread uses them, and destroying a joinable std::thread terminates the
// process.
TestPeer::~TestPeer() {
    RunOnPeer([this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
        for (auto& c : conns_)
            c->socket.close(ignored);
    });
    io_.stop();
    thread_.join();
}

// Posts f to the peer's thread and waits up to 3 s for it to finish. Must not be called from a
// responder: that thread would be waiting for work that only it can run. ReplyFrame exists for
// that case.
template <class F>
bool TestPeer::RunOnPeer(F&& f) {
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    asio::post(io_, [&f, done] {
        f();
        done->set_value();
    });
    return future.wait_for(3s) == std::future_status::ready;
}

void TestPeer::SetResponder(Responder responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

void TestPeer::Accept() {
    auto conn = std::make_shared<Conn>(io_);
    acceptor_.async_accept(conn->socket, [this, conn](const asio::error_code& ec) {
        // Closing the acceptor ends the pending accept with an error, and returning here without a
        // new Accept ends the loop.
        if (ec) return;
        asio::error_code ignored;
        conn->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        const auto from = conn->socket.remote_endpoint(ignored);
        {
            std::lock_guard lock(mutex_);
            // The probe is recognised by its source port and dropped before it gets an index, so
            // it shows up neither in Accepted() nor in conns_.
            if (probePort_ != 0 && !ignored && from.port() == probePort_) {
                probeTaken_ = true;
                conn->socket.close(ignored);
                changed_.notify_all();
                // Called with mutex_ held, which cannot deadlock: asio never runs the handler
                // inside async_accept.
                Accept();
                return;
            }
            conn->index = accepted_++;
            ++live_;
            conns_.push_back(conn);
        }
        changed_.notify_all();
        ReadHeader(conn);
        Accept();
    });
}

// Only one read per connection is outstanding, since the next starts after the frame is recorded.
// The header and body buffers are therefore not overwritten while a frame is in use.
void TestPeer::ReadHeader(const std::shared_ptr<Conn>& conn) {
    auto closed = [this, conn] {
        {
            std::lock_guard lock(mutex_);
            // The open flag keeps a connection from being subtracted from live_ twice.
            if (conn->open) --live_;
            conn->open = false;
        }
        changed_.notify_all();
    };
    asio::async_read(conn->socket, asio::buffer(conn->header),
                     [this, conn, closed](const asio::error_code& ec, std::size_t) {
                         if (ec) return closed();
                         // Both header fields are big-endian, and the length counts the body only:
                         // bytes 0, 0, 1, 44 mean 256 + 44 = 300 bytes after the header.
                         const std::uint32_t len = (std::uint32_t{conn->header[0]} << 24) |
                                                   (std::uint32_t{conn->header[1]} << 16) |
                                                   (std::uint32_t{conn->header[2]} << 8) | conn->header[3];
                         const std::uint32_t id = (std::uint32_t{conn->header[4]} << 24) |
                                                  (std::uint32_t{conn->header[5]} << 16) |
                                                  (std::uint32_t{conn->header[6]} << 8) | conn->header[7];
                         conn->body.assign(len, 0);
                         asio::async_read(conn->socket, asio::buffer(conn->body),
                                          [this, conn, closed, id](const asio::error_code& e, std::size_t) {
                                              if (e) return closed();
                                              PeerFrame frame;
                                              frame.msgId = id;
                                              frame.connection = conn->index;
                                              // A body that does not parse is still recorded, with
                                              // decoded false, so a test can see it arrived.
                                              frame.decoded = frame.message.ParseFromArray(
                                                  conn->body.data(), static_cast<int>(conn->body.size()));
                                              Responder responder;
                                              {
                                                  std::lock_guard lock(mutex_);
                                                  // Copied so that it runs without the lock:
                                                  // ReplyFrame takes mutex_, which is not recursive.
                                                  responder = responder_;
                                              }
                                              if (responder) responder(*this, frame);
                                              // Recording comes after the responder, so once
                                              // NextFrame returns a frame its scripted answer has
                                              // already been attempted.
                                              Record(std::move(frame));
                                              ReadHeader(conn);
                                          });
                     });
}

void TestPeer::Record(PeerFrame frame) {
    {
        std::lock_guard lock(mutex_);
        frames_.push_back(std::move(frame));
    }
    changed_.notify_all();
}

int TestPeer::Accepted() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

int TestPeer::LiveConnections() const {
    std::lock_guard lock(mutex_);
    return live_;
}

bool TestPeer::WaitForAccepted(int count, std::chrono::milliseconds deadline) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, deadline, [&] { return accepted_ >= count; });
}

// Waits for an exact count, unlike WaitForAccepted: live_ can fall as well as rise, and a value
// held only briefly may be missed.
bool TestPeer::WaitForLive(int count, std::chrono::milliseconds deadline) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, deadline, [&] { return live_ == count; });
}

bool TestPeer::SettleAccepts(std::chrono::milliseconds deadline) {
    // The kernel hands out completed connections in the order they came: once the probe is
    // taken, so is everything queued before it.
    asio::io_context io;
    asio::ip::tcp::socket probe(io);
    asio::error_code ec;
    probe.open(asio::ip::tcp::v4(), ec);
    if (!ec) probe.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0), ec);
    if (ec) return false;
    {
        std::lock_guard lock(mutex_);
        // The probe is bound before connecting so that its port is known here first; otherwise the
        // accept handler could count it as a client.
        probePort_ = probe.local_endpoint().port();
        probeTaken_ = false;
    }
    probe.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), ec);
    std::unique_lock lock(mutex_);
    const bool taken = !ec && changed_.wait_for(lock, deadline, [&] { return probeTaken_; });
    // Cleared so that a later client given the same port is not taken for the probe.
    probePort_ = 0;
    return taken;
}

std::optional<PeerFrame> TestPeer::NextFrame(std::chrono::milliseconds deadline) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, deadline, [&] { return !frames_.empty(); })) return std::nullopt;
    auto f = std::move(frames_.front());
    frames_.pop_front();
    return f;
}

// Frames with other ids are removed for good, and the time left is recomputed for each wait, so
// skipped frames do not extend the deadline. A zero deadline returns none even if a match is
// queued, whereas NextFrame would still return a queued frame.
std::optional<PeerFrame> TestPeer::NextFrameWithId(std::uint32_t msgId, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        auto f = NextFrame(left);
        if (!f) return std::nullopt;
        if (f->msgId == msgId) return f;
    }
}

std::size_t TestPeer::PendingFrames() const {
    std::lock_guard lock(mutex_);
    return frames_.size();
}

bool TestPeer::SendRaw(const std::vector<std::uint8_t>& bytes) {
    bool ok = false;
    RunOnPeer([&] {
        std::shared_ptr<Conn> conn;
        {
            std::lock_guard lock(mutex_);
            // Only the newest connection is tried: if it has closed, the send fails even when an
            // older one is open.
            if (!conns_.empty()) conn = conns_.back();
        }
        if (!conn || !conn->open) return;
        asio::error_code ec;
        asio::write(conn->socket, asio::buffer(bytes), ec);
        ok = !ec;
    });
    return ok;
}

bool TestPeer::SendFrame(std::uint32_t msgId, const google::protobuf::MessageLite* body,
                         std::int32_t sequence) {
    return SendRaw(MakeFrame(msgId, body, sequence));
}

// Writes synchronously, so successive replies from one responder leave in call order. A closed or
// unknown connection is silently skipped.
void TestPeer::ReplyFrame(int connection, std::uint32_t msgId, const google::protobuf::MessageLite* body) {
    std::shared_ptr<Conn> conn;
    {
        std::lock_guard lock(mutex_);
        for (auto& c : conns_)
            if (c->index == connection) conn = c;
    }
    if (!conn || !conn->open) return;
    const auto bytes = MakeFrame(msgId, body);
    asio::error_code ec;
    asio::write(conn->socket, asio::buffer(bytes), ec);
}

// The pending reads fail afterwards, and their handlers lower live_, so LiveConnections may still
// count these sockets when this returns. Use WaitForLive(0) to see them gone.
void TestPeer::CloseConnections() {
    RunOnPeer([this] {
        asio::error_code ignored;
        std::lock_guard lock(mutex_);
        for (auto& c : conns_)
            c->socket.close(ignored);
    });
}

}  // namespace TestSupport
