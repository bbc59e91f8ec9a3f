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

struct SpinServer {
    std::atomic<bool> release{false};
    std::atomic<int> spins{0};
    void Answer(TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) {
        if (TestSupport::AnswerVerify(p, f)) return;
        if (f.msgId == slot::MSGID_SPIN_REQ) {
            ++spins;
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
    void TearDown() override {
        server_->release = true;
        Engine::Reset();
        SessionFixture::TearDown();
    }
    std::shared_ptr<SpinServer> server_ = std::make_shared<SpinServer>();
};

TEST_F(SpinSocket, ReplyReadAtTheNextPollStopsTheReels) {
    auto server = server_;
    peer_.SetResponder(
        [server](TestSupport::TestPeer& p, const TestSupport::PeerFrame& f) { server->Answer(p, f); });
    StartSession();
    ASSERT_TRUE(PumpUntil([] { return Zeph::Net::StarmoorCasinoSDK::isConnected(); }));

    Engine::GameObject* root = Engine::GameObject::Create("Machine");
    Engine::GameObject* reels = Engine::GameObject::Create(
        "reels", Engine::GameObject::Create("gameMain", Engine::GameObject::Create("mainbg", root)));
    ReelProbe* probes[5];
    for (int r = 0; r < 5; ++r)
        probes[r] =
            Engine::GameObject::Create("Reel0" + std::to_string(r + 1), reels)->AddComponent<ReelProbe>();
    Engine::GameObject::Create("BtnSpin", Engine::GameObject::Create("Bottom", root));
    auto* screen = root->AddComponent<Zeph::Slot::SlotMachine>();
    // The real spin exchange; the rest in memory.
    Zeph::Slot::SlotServices services = Zeph::Slot::SlotServices::Defaults(nullptr);
    services.storeChip = [](std::int64_t) {};
    services.usageLine = [](const std::string&) {};
    services.quitTable = [] {};
    services.rules = [] {
        Zeph::Slot::MachineRules r;
        r.allowedBets = {10};
        r.maxPayLines = 25;
        r.myTokens = 100'000;
        return r;
    };
    screen->SetServices(std::move(services));
    auto* presser = Engine::GameObject::Create("presser")->AddComponent<ScreenTest::Presser>();
    Engine::RunFrames(1, ScreenTest::kFrame);

    presser->pending = true;
    Engine::RunFrames(1, ScreenTest::kFrame);
    const double sent = Engine::Time::timeAsDouble();
    ASSERT_TRUE(PumpUntil([&] { return server->spins == 1; }));
    while (Engine::Time::timeAsDouble() < sent + 1.2) {
        Zeph::Net::StarmoorCasinoSDK::Update();
        Engine::RunFrames(1, ScreenTest::kFrame);
    }
    server->release = true;
    ASSERT_TRUE(TestSupport::WaitUntil([] { return Zeph::Net::SlotProtoHandler::_spinAck() != nullptr; }));
    for (int frame = 0; frame < 150 && probes[4]->stoppedAt < 0; ++frame) {
        Zeph::Net::StarmoorCasinoSDK::Update();
        Engine::RunFrames(1, ScreenTest::kFrame);
    }
    const int expected[] = {35, 29, 35, 29, 35};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(probes[r]->stoppedAt, expected[r]) << r;
    ASSERT_TRUE(screen->result());
    EXPECT_EQ(screen->slotData()._myCash, 80'000 - 250);
}

}  // namespace
