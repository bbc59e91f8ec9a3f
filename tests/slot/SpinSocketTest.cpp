// The machine screen's spin over the real socket session, against a scripted loopback server:
// the request goes out, the reply held back until 1.2 s of game time is read at the 1.6 s poll,
// and the reels stop at that poll's steps.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "net/support/SessionFixture.h"
#include "net/support/SessionStart.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "slot/ScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using namespace Zeph::Protocol;
using ScreenTest::ReelProbe;

// Shared between the peer's side, which runs Answer(), and the test: spins tells the test that a
// request has arrived, and release lets the held reply go. Both are atomic because the two sides
// run at the same time.
struct SpinServer {
    std::atomic<bool> release{false};
    std::atomic<int> spins{0};
    void Answer(TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        if (TestSupport::AnswerVerify(p, f)) return;
        if (f.msgId == slot::MSGID_SPIN_REQ) {
            ++spins;
            // Blocks the responder until the test opens the gate. After 5 s it gives up without
            // replying, so a broken test fails instead of hanging.
            if (!TestSupport::WaitUntil([this] { return release.load(); }, 5s)) return;
            const auto reply = ScreenTest::Reply(80'000, 250);
            p.ReplyFrame(f.connection, slot::MSGID_SPIN_ACK, &reply);
        }
    }
};

class SpinSocket : public TestSupport::SessionFixture {
  protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Engine::Reset();
    }
    // Opens the gate first: if the test failed early, the responder may still be waiting in
    // Answer() and would hold up the teardown for as long as 5 s.
    void TearDown() override {
        server_->release = true;
        Engine::Reset();
        SessionFixture::TearDown();
    }
    std::shared_ptr<SpinServer> server_ = std::make_shared<SpinServer>();
};

TEST_F(SpinSocket, ReplyReadAtTheNextPollStopsTheReels) {
    // The responder keeps its own shared pointer, so the server's state lives as long as the
    // callback does.
    auto server = server_;
    peer_.SetResponder(
        [server](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) { server->Answer(p, f); });
    StartSession();
    ASSERT_TRUE(PumpUntil([] { return Zeph::Net::StarmoorCasinoSDK::isConnected(); }));

    ScreenTest::SocketMachine machine;
    machine.Start({10}, 100'000);
    const auto& probes = machine.probes;
    ScreenTest::Presser* presser = machine.presser;
    Zeph::Slot::SlotMachine* screen = machine.screen;

    presser->pending = true;
    Engine::RunFrames(1, ScreenTest::kFrame);
    const double sent = Engine::Time::timeAsDouble();
    ASSERT_TRUE(PumpUntil([&] { return server->spins == 1; }));
    // Lets 1.2 s of game time pass with the reply held, pumping the session before each frame.
    while (Engine::Time::timeAsDouble() < sent + 1.2) {
        Zeph::Net::StarmoorCasinoSDK::Update();
        Engine::RunFrames(1, ScreenTest::kFrame);
    }
    server->release = true;
    // Waits in real time without running a frame, so the speed of the socket cannot change which
    // poll reads the reply.
    ASSERT_TRUE(TestSupport::WaitUntil([] { return Zeph::Net::SlotProtoHandler::_spinAck() != nullptr; }));
    // A negative stoppedAt means the reel is still turning. Reel 4 is among the last to stop, and
    // the 150-frame limit ends the loop if it never does.
    for (int frame = 0; frame < 150 && probes[4]->stoppedAt < 0; ++frame) {
        Zeph::Net::StarmoorCasinoSDK::Update();
        Engine::RunFrames(1, ScreenTest::kFrame);
    }
    const int expected[] = {35, 29, 35, 29, 35};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(probes[r]->stoppedAt, expected[r]) << r;
    ASSERT_TRUE(screen->result());
    // The cash follows the server's reply, 80,000 less 250 = 79,750, and not the 100,000 the
    // machine started with.
    EXPECT_EQ(screen->slotData()._myCash, 80'000 - 250);
}

}  // namespace
