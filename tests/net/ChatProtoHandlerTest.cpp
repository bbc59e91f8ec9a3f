// The table chat protocol: which public lines are queued, the queue's bound, the requests as
// they leave on the wire, the word table and the waiting-lines badge.
#include <gtest/gtest.h>

#include "net/ChatMessageCount.h"
#include "net/ChatProtoHandler.h"
#include "net/MultiLanguage.h"
#include "net/protocol/friend.pb.h"
#include "net/support/SessionFixture.h"
#include "net/support/TableBodies.h"
#include "platform/ui/UILabel.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Zeph::Net;
using namespace Zeph::Protocol;
using TestSupport::Body;
using TestSupport::ChatLine;
using TestSupport::LogCapture;

// Feeds the chat handler encoded bodies and checks what it queues, logs and sends. The public
// queue and the identity source are process-wide, so the fixtures that call the handler directly
// install an identity, clear the queue before a test and undo both afterwards. The first tests
// call the handler without a session and read the result at once. The request tests go through a
// live session and a peer, so they poll, and the badge tests advance engine time until the label
// has read the queue.
class ChatQueueTest : public ::testing::Test {
  protected:
    // The identity has to be in place before a line is received, because the handler tells the
    // player's own lines by comparing the sender with "me-1".
    void SetUp() override {
        SetIdentitySource([] { return SessionIdentity{"me-1", "k", "Me"}; });
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
    }
    // A null source hands identity back to the data agent's fields, so the fake player does not
    // leak into later tests.
    void TearDown() override {
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        SetIdentitySource(nullptr);
    }
    static void Receive(const std::string& body) {
        ChatProtoHandler::ChatPublicNtf(chat::MSGID_PUBLIC_CHAT_NTF, body);
    }
};

TEST_F(ChatQueueTest, QueuesOtherPlayersLinesOnly) {
    const std::string atLimit(ChatProtoHandler::kMaxTextLength, 'a');
    // Characters, not bytes: 64 two-byte letters are within the limit.
    std::string wideAtLimit;
    for (std::size_t i = 0; i < ChatProtoHandler::kMaxTextLength; ++i)
        wideAtLimit += "é";
    // The sender decides first: a short line from "me-1" is still dropped. The limit is inclusive,
    // so 64 letters pass and 65 do not, and an empty text from another player still takes a place
    // in the queue.
    struct Case {
        std::string from, text;
        bool queued;
    } cases[] = {
        {"me-1", "my own phrase", false}, {"other-2", "Good luck!", true},   {"other-2", atLimit, true},
        {"other-2", wideAtLimit, true},   {"other-2", atLimit + "a", false}, {"other-3", "", true},
    };
    for (const auto& c : cases) {
        // Clearing for each case keeps the expected count at 0 or 1 instead of a running total.
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        Receive(Body(ChatLine(c.from, c.text)));
        EXPECT_EQ(ChatProtoHandler::GetChatMessageCount(), c.queued ? 1 : 0)
            << c.from << " " << c.text.size();
    }
}

TEST_F(ChatQueueTest, DroppedLinesAreLogged) {
    LogCapture log;
    // The low three bits of the first byte are 7, which is no protobuf wire type, so the body
    // fails to decode.
    Receive("\xff\xff garbage");
    Receive(Body(ChatLine("other-2", std::string(ChatProtoHandler::kMaxTextLength + 1, 'x'))));
    EXPECT_EQ(ChatProtoHandler::GetChatMessageCount(), 0);
    EXPECT_TRUE(log.Contains("ChatPublicNtf, null: failed"));
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "from other-2 dropped"));
}

TEST_F(ChatQueueTest, LongWaitKeepsOnlyTheNewestLines) {
    const std::size_t extra = 5;
    for (std::size_t i = 0; i < ChatProtoHandler::kMaxQueuedLines + extra; ++i)
        Receive(Body(ChatLine("other-2", "line " + std::to_string(i))));
    auto& list = ChatProtoHandler::GetChatPublicNtfMsgList();
    ASSERT_EQ(list.Size(), ChatProtoHandler::kMaxQueuedLines);
    // TryPop takes from the front, so this also proves that the overflow discards the oldest line
    // and not the arriving one.
    EXPECT_EQ(list.TryPop()->chatinfo().content(), "line " + std::to_string(extra));
}

TEST_F(ChatQueueTest, PrivateRepliesAreLogged) {
    LogCapture log;
    chat::ChatPrivateAck ok, failed;
    ok.set_result(0);
    failed.set_result(3);
    ChatProtoHandler::ChatPrivateAck(chat::MSGID_PRIVATE_CHAT_ACK, Body(ok));
    ChatProtoHandler::ChatPrivateAck(chat::MSGID_PRIVATE_CHAT_ACK, Body(failed));
    chat::ChatPrivateNtf ntf;
    ntf.set_fromuserid("u9");
    ntf.mutable_chatinfo()->set_type(2);
    ntf.mutable_chatinfo()->set_content("hi");
    ChatProtoHandler::ChatPrivateNtf(chat::MSGID_PRIVATE_CHAT_NTF, Body(ntf));
    // A lone 0x0a announces a length-delimited field 1 but ends before its length, so decoding
    // fails.
    ChatProtoHandler::ChatPrivateNtf(chat::MSGID_PRIVATE_CHAT_NTF, "\x0a");
    EXPECT_TRUE(log.Contains("ChatPrivateAck, result: 0 OK"));
    EXPECT_TRUE(log.Contains("ChatPrivateAck, result: 3 failed"));
    EXPECT_TRUE(log.Contains("ChatPrivateNtf, from: u9 Msg:hi"));
    EXPECT_TRUE(log.Contains("ChatPrivateNtf, null failed"));
    // Private messages end in the log; they must not raise the count of waiting public lines.
    EXPECT_EQ(ChatProtoHandler::GetChatMessageCount(), 0);
}

// The first InitLang wins until Reset. Even the unknown value 7 uses up that first call: the later
// EN leaves both words empty. The English words carry their own spaces, the Chinese ones have
// none.
TEST(MultiLanguageTest, FirstCallFillsTheTableForGood) {
    struct Case {
        LangType first, second;
        std::string win, said;
    } cases[] = {
        {LangType::EN, LangType::CN, " win ", " said: "},
        {LangType::CN, LangType::EN, "赢得", "说："},
        {static_cast<LangType>(7), LangType::EN, "", ""},
    };
    for (const auto& c : cases) {
        MultiLanguage::Reset();
        MultiLanguage::InitLang(c.first);
        MultiLanguage::InitLang(c.second);
        EXPECT_EQ(MultiLanguage::Word("win"), c.win);
        EXPECT_EQ(MultiLanguage::Word("said"), c.said);
    }
    // The table is shared, so a language left here would make the next InitLang in the process a
    // no-op.
    MultiLanguage::Reset();
}

// Requests as the server receives them.
class ChatRequestTest : public TestSupport::SessionFixture {};

TEST_F(ChatRequestTest, RequestsLeaveWithTheirIdsAndBodies) {
    StartSession();
    ChatProtoHandler::ChatPublicReq("1234", static_cast<std::int32_t>(ChatType::Text), "Nice win!");
    ChatProtoHandler::FriendListReq("u77");
    ChatProtoHandler::FriendInviteReq("u78", "Tester");

    // These live outside the polled condition so that a frame found in one round still counts in
    // the next.
    std::optional<TestSupport::PeerFrame> table, list, invite;
    ASSERT_TRUE(PumpUntil([&] {
        // Frames are picked by id because the session's own requests, such as the verify, arrive
        // on the same stream; the rest are discarded. The 1 ms wait keeps each round short, so
        // pumping goes on.
        while (auto f = peer_.NextFrame(std::chrono::milliseconds(1))) {
            if (f->msgId == slot::MSGID_TABLE_CHAT_NTF) table = f;
            if (f->msgId == friend_::MSGID_FRIEND_LIST_REQ) list = f;
            if (f->msgId == friend_::MSGID_FRIEND_INVITE_REQ) invite = f;
        }
        return table && list && invite;
    }));
    // A public line leaves as the slot group's table chat record, with the first argument as its
    // sender id and ChatType::Text as 2.
    slot::TableChatNtf line;
    ASSERT_TRUE(line.ParseFromString(table->message.body()));
    EXPECT_EQ(line.fromuserid(), "1234");
    EXPECT_EQ(line.chatinfo().type(), 2);
    EXPECT_EQ(line.chatinfo().content(), "Nice win!");
    // The friend list request carries a FriendSearchReq body, not a record of its own name.
    friend_::FriendSearchReq search;
    ASSERT_TRUE(search.ParseFromString(list->message.body()));
    EXPECT_EQ(search.dstuserid(), "u77");
    friend_::FriendInviteReq inv;
    ASSERT_TRUE(inv.ParseFromString(invite->message.body()));
    EXPECT_EQ(inv.dstuserid(), "u78");
    EXPECT_EQ(inv.mynickname(), "Tester");
}

TEST_F(ChatRequestTest, SessionDispatchesPublicLinesToTheChatQueue) {
    // The session fixture is not relied on to empty the queue; a leftover line would make the
    // count pass 1 and the wait below fail.
    ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
    StartSession();
    // The peer needs an accepted connection before it has anywhere to send the line.
    ASSERT_TRUE(peer_.WaitForAccepted(1));
    const auto line = ChatLine("u5", "So close!");
    ASSERT_TRUE(peer_.SendFrame(chat::MSGID_PUBLIC_CHAT_NTF, &line));
    EXPECT_TRUE(PumpUntil([] { return ChatProtoHandler::GetChatMessageCount() == 1; }));
    ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
}

class ChatBadgeTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetIdentitySource([] { return SessionIdentity{"me-1", "k", "Me"}; });
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        auto* holder = Engine::GameObject::Create("BadgeHolder");
        badge_ = Engine::GameObject::Create("badge", holder);
        label_ = Engine::GameObject::Create("count", badge_)->AddComponent<UI::UILabel>();
        // The counter sits on the holder, so hiding the badge does not deactivate the object that
        // must show it again. Only the label is handed over, not the badge.
        auto* counter = holder->AddComponent<ChatMessageCount>();
        counter->_countLabel = label_;
    }
    void TearDown() override {
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        SetIdentitySource(nullptr);
        EngineTest::TearDown();
    }
    Engine::GameObject* badge_ = nullptr;
    UI::UILabel* label_ = nullptr;
};

// Each round steps 1.1 s, enough for one refresh. Ten steps of 0.1 add up to slightly less than
// 1.0 in floating point, hence eleven. The rounds end near 1.1, 2.2 and 3.3 s, each past another
// full second.
TEST_F(ChatBadgeTest, ShowsTheWaitingCountWithinASecondAndHidesWhenDrained) {
    ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine("u5", "a")));
    Step(11, 0.1);  // past the first 1 s refresh
    EXPECT_TRUE(badge_->activeSelf());
    EXPECT_EQ(label_->text(), "1");

    ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine("u6", "b")));
    Step(11, 0.1);
    EXPECT_EQ(label_->text(), "2");

    // Emptying the queue does not itself touch the badge, so time must advance again before it is
    // seen hidden.
    ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
    Step(11, 0.1);
    EXPECT_FALSE(badge_->activeSelf());
}

}  // namespace
