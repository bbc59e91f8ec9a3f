// The table view against a loopback game server: the server's join, quit, spin-result and chat
// notifications arrive on the receive thread and the view applies them frame by frame.
#include <gtest/gtest.h>

#include "net/PhraseChat.h"
#include "net/protocol/chat.pb.h"
#include "net/support/SessionFixture.h"
#include "net/support/SessionStart.h"
#include "net/support/TableBodies.h"
#include "net/support/TableScene.h"
#include "platform/engine/Engine.h"

namespace {

using namespace Zeph::Net;
using namespace Zeph::Protocol;
using namespace TestSupport;

class TableSessionTest : public SessionFixture {
  protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Engine::Reset();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        peer_.SetResponder([](TestPeer& p, const PeerFrame& f) { AnswerVerify(p, f); });
        scene_.Build();
        StartSession();
        ASSERT_TRUE(peer_.WaitForAccepted(1));
    }
    void TearDown() override {
        SessionFixture::TearDown();
        Engine::Reset();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
    }
    // Main-thread frames of 0.02 s until `condition` holds (3 s deadline).
    bool FramesUntil(const std::function<bool()>& condition) {
        return PumpUntil([&] {
            Engine::Frame(0.02);
            return condition();
        });
    }
    template <class T>
    bool Send(std::uint32_t msgId, const T& record) {
        return peer_.SendFrame(msgId, &record);
    }
    bool JoinAsSeat0WithBobAt4() {
        return Send(slot::MSGID_JOIN_TABLE_ACK,
                    JoinAck("t1", 0, {{0, "1234", "Tester", 9000}, {4, "u4", "Bob", 1000}}));
    }

    TableScene scene_;
};

TEST_F(TableSessionTest, SeatsFillAndClearFromTheServersNotifications) {
    ASSERT_TRUE(JoinAsSeat0WithBobAt4());
    ASSERT_TRUE(SlotProtoHandler::IsJoinTableAck() ||
                FramesUntil([] { return SlotProtoHandler::IsJoinTableAck(); }));
    // Three players join while the scene is still loading: their items wait.
    for (int s : {1, 2, 3})
        ASSERT_TRUE(Send(slot::MSGID_JOIN_TABLE_NTF,
                         JoinNtf("t1", {s, "u" + std::to_string(s), "P" + std::to_string(s), 100})));
    auto& joins = SlotProtoHandler::GetSlotJoinTableNtf();
    ASSERT_TRUE(FramesUntil([&] { return joins.Size() == 3; }));

    scene_.view->SetSceneLoadedFlag(true);
    for (std::size_t left : {2u, 1u, 0u}) {
        Engine::Frame(0.02);
        EXPECT_EQ(joins.Size(), left) << "one join item per frame";
    }
    for (int s : {0, 1, 2, 3, 4})
        EXPECT_TRUE(scene_.RowsShown(s)) << s;
    EXPECT_FALSE(scene_.RowsShown(5));
    EXPECT_EQ(scene_.Name(4), "Bob");

    // Bob spins; player 2 leaves.
    ASSERT_TRUE(Send(slot::MSGID_SPIN_RESULT_NTF, SpinNtf("t1", 4, 100, 600)));
    ASSERT_TRUE(Send(slot::MSGID_QUIT_TABLE_NTF, QuitNtf("t1", 2)));
    EXPECT_TRUE(FramesUntil([&] { return scene_.Chips(4) == "1,500" && !scene_.RowsShown(2); }));
    EXPECT_TRUE(scene_.DefaultPictureShown(2));
    // A spin at another table is not this table's.
    ASSERT_TRUE(Send(slot::MSGID_SPIN_RESULT_NTF, SpinNtf("t9", 4, 0, 5000)));
    for (int i = 0; i < 20; ++i)
        Engine::Frame(0.02);
    EXPECT_EQ(scene_.Chips(4), "1,500");
}

TEST_F(TableSessionTest, OwnPhraseIsShownOnceAndOthersLinesAsBubbles) {
    ASSERT_TRUE(JoinAsSeat0WithBobAt4());
    scene_.view->SetSceneLoadedFlag(true);
    ASSERT_TRUE(
        FramesUntil([&] { return scene_.Name(4) == "Bob" && scene_.view->phraseButton() != nullptr; }));

    // The player picks a phrase: it shows on the own seat and leaves as a table chat line.
    scene_.view->phraseButton()->GetComponent<BtnPhraseChat>()->OnClick();
    Engine::GameObject* panel = scene_.view->phrasePanel();
    Engine::Frame(0.02);
    Engine::GameObject* item = panel->GetChild(0);
    panel->GetComponent<PhraseChat>()->ShortWordsOnClick(item);
    std::optional<PeerFrame> sent;
    ASSERT_TRUE(FramesUntil([&] {
        while (auto f = peer_.NextFrame(std::chrono::milliseconds(1)))
            if (f->msgId == slot::MSGID_TABLE_CHAT_NTF) sent = f;
        return sent.has_value();
    }));
    slot::TableChatNtf line;
    ASSERT_TRUE(line.ParseFromString(sent->message.body()));
    EXPECT_EQ(line.fromuserid(), "1234");
    EXPECT_EQ(line.chatinfo().content(), "Good luck!");

    // The view links the chat queue at the first table notification after it wakes.
    ASSERT_TRUE(Send(slot::MSGID_SPIN_RESULT_NTF, SpinNtf("t1", 4, 100, 100)));
    // The server echoes the line to the whole table, Bob answers.
    ASSERT_TRUE(Send(chat::MSGID_PUBLIC_CHAT_NTF, ChatLine("1234", "Good luck!")));
    ASSERT_TRUE(Send(chat::MSGID_PUBLIC_CHAT_NTF, ChatLine("u4", "Thanks!")));
    Engine::GameObject* right = scene_.view->rightBubble();
    ASSERT_TRUE(FramesUntil([&] { return right->activeSelf(); }));
    EXPECT_EQ(right->parent(), scene_.view->Seat(4));
    EXPECT_EQ(right->FindChild("Label")->GetComponent<UI::UILabel>()->text(), "Thanks!");
    EXPECT_FALSE(scene_.view->leftBubble()->activeSelf()) << "the own line is not shown a second time";
    EXPECT_EQ(ChatProtoHandler::GetChatMessageCount(), 0);
}

}  // namespace
