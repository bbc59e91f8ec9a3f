// The receive thread and the main thread at once over the table's lists: the slot-table
// handlers, the chat queue and the big-win queue fill on one thread while the table view and
// the banner drain them frame by frame on the other. Run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/runtime/Dispatcher.h"
#include "net/GameNotificationMsgHandler.h"
#include "net/SessionSource.h"
#include "net/SystemBroadcast.h"
#include "net/support/TableBodies.h"
#include "net/support/TableScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "support/EngineTest.h"

namespace {

using namespace Zeph::Net;
using namespace TestSupport;

class TableRaceTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousSink_ =
            Engine::Log::SetSink([](Engine::Log::Channel, std::string_view) {});  // thousands of lines
        SetIdentitySource([] { return SessionIdentity{"me-1", "k", "Me"}; });
        SlotProtoHandler::ResetState();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        GameNotificationMsgHandler::GetWinLargeChipsNtf().Clear();
        SystemBroadcast::ClearNotices();
        Dispatcher::main();  // made on the main thread before the other thread runs
        scene_.Build();
        ASSERT_NE(Engine::Resources::Instantiate("Broadcast/SystemBroadcast", scene_.uiRoot), nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        SlotProtoHandler::ResetState();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        GameNotificationMsgHandler::GetWinLargeChipsNtf().Clear();
        SystemBroadcast::ClearNotices();
        SetIdentitySource(nullptr);
        Engine::Log::SetSink(std::move(previousSink_));
    }
    TableScene scene_;
    Engine::Log::Sink previousSink_;
};

TEST_F(TableRaceTest, ReceiveThreadFillsWhileTheMainThreadDrains) {
    const std::vector<TestSupport::Seat> seated = {
        {0, "me-1", "Me", 1000}, {1, "u1", "Ann", 500}, {4, "u4", "Bob", 700}};
    SlotProtoHandler::JoinTableAck(102, Body(JoinAck("t1", 0, seated)));
    scene_.view->SetSceneLoadedFlag(true);

    constexpr int kRounds = 300;
    std::atomic<bool> done{false};
    std::thread receiver([&] {
        for (int i = 0; i < kRounds; ++i) {
            const int seat = 1 + i % 5;
            const std::string uid = "u" + std::to_string(seat);
            SlotProtoHandler::SlotJoinTableNtf(
                161, Body(JoinNtf("t1", {seat, uid, "P" + std::to_string(i), 100 + i})));
            SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", seat, 10, i % 3 == 0 ? 50 : 0)));
            ChatProtoHandler::ChatPublicNtf(1020,
                                            Body(ChatLine(i % 2 ? "u1" : "u4", "line " + std::to_string(i))));
            GameNotificationMsgHandler::WinLargeChipsNtf(
                1051, Body(BigWin("W" + std::to_string(i), "Pirate", 1000 + i)));
            if (i % 7 == 0) SlotProtoHandler::SlotQuitTableNtf(162, Body(QuitNtf("t1", seat)));
            if (i % 50 == 49) SlotProtoHandler::JoinTableAck(102, Body(JoinAck("t1", 0, seated)));
            std::this_thread::yield();
        }
        done = true;
    });
    // Main thread: frames (with own-chip updates) while the other thread writes.
    int frames = 0;
    while (!done && frames < 100000) {
        Step(1, 0.05);
        scene_.view->SetMyCash(1000 + frames);
        ++frames;
    }
    receiver.join();
    auto& joins = SlotProtoHandler::GetSlotJoinTableNtf();
    auto& chat = ChatProtoHandler::GetChatPublicNtfMsgList();
    for (int i = 0; i < 2000 && (joins.Size() > 0 || chat.Size() > 0); ++i)
        Step(1, 0.05);
    EXPECT_EQ(joins.Size(), 0u);
    EXPECT_EQ(chat.Size(), 0u);
    EXPECT_EQ(SlotProtoHandler::GetSlotSpinResultNtf().Size(), 0u);
    EXPECT_LE(chat.Size(), ChatProtoHandler::kMaxQueuedLines);
    // The banner takes one big win per 2 s step; some have moved into its notices.
    EXPECT_LT(GameNotificationMsgHandler::GetWinLargeChipsNtf().Size(), static_cast<std::size_t>(kRounds));
}

}  // namespace
