#pragma once
// A small game-server stand-in for tests: listens on 127.0.0.1 (a free port by default), speaks
// the frame format with the generated records, records every frame it receives and sends what
// the test asks for. Runs its own asio context on its own thread; every wait has a deadline.
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/protocol/protocol.pb.h"

namespace TestSupport {

using namespace std::chrono_literals;

struct PeerFrame {
    std::uint32_t msgId = 0;
    int connection = 0;  // index of the connection in accept order
    bool decoded = false;
    Zeph::Protocol::Message message;
};

class TestPeer {
  public:
    // Answers a received frame; runs on the peer's thread.
    using Responder = std::function<void(TestPeer&, const PeerFrame&)>;

    explicit TestPeer(std::uint16_t port = 0);
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    std::uint16_t Port() const { return port_; }
    void SetResponder(Responder responder);

    // Connections accepted so far, and those still open.
    int Accepted() const;
    int LiveConnections() const;
    bool WaitForAccepted(int count, std::chrono::milliseconds deadline = 3s) const;
    bool WaitForLive(int count, std::chrono::milliseconds deadline = 3s) const;
    // Returns once every connection made to the peer before the call has been accepted: a probe
    // connection of its own queues up behind them and is taken (and not counted) only after
    // them. False at the deadline. Then Accepted() is final for what came before, and
    // WaitForLive shows what of it stays open.
    bool SettleAccepts(std::chrono::milliseconds deadline = 3s);

    // The next frame received (in arrival order), or none at the deadline.
    std::optional<PeerFrame> NextFrame(std::chrono::milliseconds deadline = 3s);
    // The next frame with this id, skipping others; none at the deadline.
    std::optional<PeerFrame> NextFrameWithId(std::uint32_t msgId, std::chrono::milliseconds deadline = 3s);
    std::size_t PendingFrames() const;

    // Writes raw bytes, or one frame, to the newest connection and waits until written.
    bool SendRaw(const std::vector<std::uint8_t>& bytes);
    bool SendFrame(std::uint32_t msgId, const google::protobuf::MessageLite* body, std::int32_t sequence = 1);
    // From inside a responder (already on the peer's thread).
    void ReplyFrame(int connection, std::uint32_t msgId, const google::protobuf::MessageLite* body);

    // Closes every accepted connection (the listener stays).
    void CloseConnections();

  private:
    struct Conn;
    void Accept();
    void ReadHeader(const std::shared_ptr<Conn>& conn);
    void Record(PeerFrame frame);
    template <class F>
    bool RunOnPeer(F&& f);

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::shared_ptr<Conn>> conns_;
    std::deque<PeerFrame> frames_;
    int accepted_ = 0;
    int live_ = 0;
    std::uint16_t probePort_ = 0;  // the local port of SettleAccepts' probe, while it waits
    bool probeTaken_ = false;
    Responder responder_;
};

// Builds one frame as the client would: head {1, sequence, 0}, optional body.
std::vector<std::uint8_t> MakeFrame(std::uint32_t msgId, const google::protobuf::MessageLite* body,
                                    std::int32_t sequence = 1);

// Polls `condition` until it holds or the deadline passes.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 3s);

}  // namespace TestSupport
