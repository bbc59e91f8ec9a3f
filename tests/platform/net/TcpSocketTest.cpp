// The platform socket against a loopback peer: frames written back to back leave whole and in
// order, errors carry positive codes, and the peer's close reads as 0 bytes without an error.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

#include "net/FrameCodec.h"
#include "net/protocol/connect.pb.h"
#include "net/support/TestPeer.h"
#include "platform/net/TcpSocket.h"
#include "support/RefusingPort.h"

namespace {

using namespace std::chrono_literals;
using Platform::Net::Endpoint;
using Platform::Net::SocketError;
using Platform::Net::TcpSocket;

// Blocks until the connection stands and hands back the open socket. It uses EXPECT and not ASSERT
// because ASSERT can only leave functions that return void. A SocketError tests true when it holds
// an error, hence the EXPECT_FALSE on the result.
std::shared_ptr<TcpSocket> Connected(std::uint16_t port) {
    SocketError error;
    const auto at = Platform::Net::Resolve("127.0.0.1", port, error);
    EXPECT_TRUE(at) << error.text;
    auto socket = TcpSocket::Open(*at, error);
    EXPECT_TRUE(socket);
    std::promise<SocketError> done;
    socket->AsyncConnect(*at, [&](const SocketError& e) { done.set_value(e); });
    auto future = done.get_future();
    EXPECT_EQ(future.wait_for(3s), std::future_status::ready);
    EXPECT_FALSE(future.get());
    EXPECT_TRUE(socket->IsConnected());
    return socket;
}

TEST(TcpSocket, BackToBackWritesLeaveWholeAndInOrder) {
    TestSupport::TestPeer peer;
    auto socket = Connected(peer.Port());
    // Large frames, so that each write takes several sends and any interleaving would show.
    Zeph::Protocol::connect::InitGameReq req;
    req.set_type(std::string(20000, 'x'));
    req.set_name("s1");
    constexpr int kFrames = 100;
    // Atomic because completions arrive off the test's thread, which reads the count while they
    // may still be coming in.
    std::atomic<int> written{0};
    // No write waits for the one before, so many are pending at once. The loop number goes into
    // the frame as its sequence, by which the peer's side is checked.
    for (int i = 1; i <= kFrames; ++i) {
        std::vector<std::uint8_t> frame;
        ASSERT_TRUE(Zeph::Net::EncodeFrame(13, i, &req, frame));
        socket->AsyncWrite(std::move(frame), [&](const SocketError& e) {
            if (!e) ++written;
        });
    }
    for (int i = 1; i <= kFrames; ++i) {
        const auto f = peer.NextFrame();
        // Mixed bytes of two frames would fail to decode here, and swapped frames would show in
        // the sequence below.
        ASSERT_TRUE(f && f->decoded) << "frame " << i;
        EXPECT_EQ(f->message.head().sequence(), i);
    }
    // The peer can have the last bytes before the completion for them has run, so the count is
    // waited for.
    EXPECT_TRUE(TestSupport::WaitUntil([&] { return written == kFrames; }));
    socket->Close();
}

TEST(TcpSocket, PeerCloseReadsAsZeroBytes) {
    TestSupport::TestPeer peer;
    auto socket = Connected(peer.Port());
    // A connect can succeed before the peer has accepted, and then CloseConnections() would have
    // no connection to close.
    ASSERT_TRUE(peer.WaitForAccepted(1));
    std::uint8_t buffer[8];
    std::promise<std::pair<SocketError, std::size_t>> done;
    // The read is pending before the peer closes, so the close itself has to complete it. The
    // buffer and the promise must live until then.
    socket->AsyncReadSome(buffer, sizeof buffer, [&](const SocketError& e, std::size_t n) {
        done.set_value({e, n});
    });
    peer.CloseConnections();
    auto future = done.get_future();
    ASSERT_EQ(future.wait_for(3s), std::future_status::ready);
    const auto [error, n] = future.get();
    EXPECT_FALSE(error);
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(socket->IsConnected());
}

TEST(TcpSocket, FailuresCarryPositiveCodes) {
    SocketError error;
    const std::uint16_t closedPort = TestSupport::RefusingPort();
    const Endpoint at{"127.0.0.1", closedPort, false};
    // Opening succeeds even though nothing listens at the address; the refusal shows only when
    // connecting.
    auto socket = TcpSocket::Open(at, error);
    ASSERT_TRUE(socket);
    std::promise<SocketError> done;
    socket->AsyncConnect(at, [&](const SocketError& e) { done.set_value(e); });
    auto future = done.get_future();
    ASSERT_EQ(future.wait_for(3s), std::future_status::ready);
    EXPECT_GT(future.get().code, 0);
    EXPECT_FALSE(socket->IsConnected());

    // Operations on a closed socket complete with an error instead of touching it.
    socket->Close();
    std::promise<SocketError> write;
    socket->AsyncWrite({1, 2, 3}, [&](const SocketError& e) { write.set_value(e); });
    auto wf = write.get_future();
    ASSERT_EQ(wf.wait_for(3s), std::future_status::ready);
    EXPECT_GT(wf.get().code, 0);
}

}  // namespace
