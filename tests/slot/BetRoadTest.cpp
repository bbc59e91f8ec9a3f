// The bet from the machine screen's bet controls to the local game server's settlement and back:
// lines and bet per line chosen on the controls are the ones the server settles and the ones the
// spin's result holds. An asymmetric bet, so that figures trading places would show.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

#include "net/support/SessionFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "slot/BetServer.h"
#include "slot/ScreenFixture.h"

namespace Zeph::Data {
// Read as the test's messages name it.
void PrintTo(const Bet& bet, std::ostream* out) {
    *out << bet.lines << " lines x " << bet.perLine;
}
}  // namespace Zeph::Data

namespace {

using namespace std::chrono_literals;
using Zeph::Data::Bet;
using Zeph::Net::SlotProtoHandler;
using Zeph::Net::StarmoorCasinoSDK;

class BetRoadTest : public TestSupport::SessionFixture {
  protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        SessionFixture::TearDown();
    }
};

TEST_F(BetRoadTest, TheBetChosenOnTheControlsIsTheOneTheServerSettles) {
    BetRoad::BetServer server;
    ASSERT_TRUE(server.ok());
    const auto guest = server.Login("bet-road-phone");
    ASSERT_TRUE(guest);
    {
        std::lock_guard lock(identityMutex_);
        identity_ = {guest->uid, guest->skey, "Tester"};
    }
    StarmoorCasinoSDK::SetServer("127.0.0.1", server.socketPort());
    StarmoorCasinoSDK::Init();
    ASSERT_TRUE(PumpUntil([] { return StarmoorCasinoSDK::_isVerifyOK.load(); }, 20s));
    StarmoorCasinoSDK::SendInitGameReq("slot", "s1");
    ASSERT_TRUE(PumpUntil([] { return SlotProtoHandler::IsJoinTableAck(); }, 20s));
    const std::int64_t before = server.Chips(guest->uid);
    ASSERT_GT(before, 0);

    ScreenTest::SocketMachine machine;
    machine.Start({10, 40}, before);
    Zeph::Slot::SlotMachine* screen = machine.screen;
    ASSERT_TRUE(screen->started());

    // 22 lines at 40 a line. Swapped, 40 lines would be more than the machine has (the server
    // refuses the bet) and 22 a line would pay a different win.
    for (int press = 0; press < 3; ++press)
        screen->DoDecLine();
    screen->DoDecBetPerLine();
    ASSERT_EQ(screen->slotData()._betPerLines, 10);
    screen->DoIncBetPerLine();
    const Bet chosen{.lines = 22, .perLine = 40};
    ASSERT_EQ(screen->slotData().bet(), chosen);

    machine.presser->pending = true;
    Engine::RunFrames(1, ScreenTest::kFrame);
    // The reply comes in real time; the screen's wait for it counts game time, so the frames
    // wait with it rather than run the game clock past the screen's limit.
    ASSERT_TRUE(PumpUntil([] { return SlotProtoHandler::_spinAck() != nullptr; }, 20s));
    for (int frame = 0; frame < 150 && !screen->result(); ++frame) {
        StarmoorCasinoSDK::Update();
        Engine::RunFrames(1, ScreenTest::kFrame);
    }
    ASSERT_TRUE(screen->result());
    ASSERT_EQ(SlotProtoHandler::_spinAck()->result(), 0);

    // What the server settled: the bet, its cost and a win of 3 bets per line on line 1.
    EXPECT_EQ(server.Settled(), std::vector<Bet>{chosen});
    const std::int64_t win = BetRoad::kLineMultipleWon * chosen.perLine;
    EXPECT_EQ(server.Chips(guest->uid), before - chosen.Total() + win);
    // What came back: the result holds the same bet, with one line win per line the server played.
    const auto& result = *screen->result();
    EXPECT_EQ(result.PlacedBet(), chosen);
    EXPECT_EQ(result.PayToken(), chosen.Total());
    EXPECT_EQ(result.TotalLinePayout(), win);
    ASSERT_TRUE(result.LineWins());
    EXPECT_EQ(result.LineWins()->size(), static_cast<std::size_t>(chosen.lines));
}

}  // namespace
