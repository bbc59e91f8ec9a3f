// The table view in a machine scene: seats from the player list, one queue item per frame,
// spin results counted on the seat, the own chips, chat bubbles and the phrase controls.
#include <gtest/gtest.h>

#include "net/PhraseChat.h"
#include "net/PlayerDetailInfo.h"
#include "net/SessionSource.h"
#include "net/support/TableBodies.h"
#include "net/support/TableScene.h"
#include "platform/engine/Engine.h"
#include "platform/events/Messenger.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using namespace Zeph::Net;
using namespace TestSupport;
using Channel = Engine::Log::Channel;

class TableViewTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetIdentitySource([] { return SessionIdentity{"me-1", "k", "Me"}; });
        SlotProtoHandler::ResetState();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        scene_.Build();
    }
    void TearDown() override {
        EngineTest::TearDown();
        SlotProtoHandler::ResetState();
        ChatProtoHandler::GetChatPublicNtfMsgList().Clear();
        SetIdentitySource(nullptr);
    }
    // The receive thread's handlers, called here on the test thread.
    static void Join(std::int32_t mySeat, const std::vector<TestSupport::Seat>& seats) {
        SlotProtoHandler::JoinTableAck(102, Body(JoinAck("t1", mySeat, seats)));
    }
    OtherPlayersInRoom& view() { return *scene_.view; }
    void Loaded() { view().SetSceneLoadedFlag(true); }

    TableScene scene_;
};

TEST_F(TableViewTest, RefreshFillsNamedSeatsAndClearsTheOthers) {
    LogCapture log;
    Join(0, {{0, "me-1", "Me", 1000}, {4, "u4", "Bob", 5'000'000'000, 3}});
    Loaded();
    Step();
    EXPECT_EQ(scene_.Name(0), "Me");
    EXPECT_EQ(scene_.Name(4), "Bob");
    EXPECT_EQ(scene_.Chips(4), "5,000,000,000");  // above 2^32, shown as it is
    EXPECT_EQ(scene_.Seat(4)->_playerAvatar->mainTexture, "Lobby/PersonInfo/pic3");
    EXPECT_FALSE(scene_.DefaultPictureShown(4));
    EXPECT_TRUE(log.Contains("playInfo seatno4 nickname Bob chips 5000000000 picId 3"));
    for (int s : {1, 2, 3, 5}) {
        EXPECT_FALSE(scene_.RowsShown(s)) << s;
        EXPECT_TRUE(scene_.DefaultPictureShown(s)) << s;
        EXPECT_EQ(scene_.Name(s), "") << s;
        EXPECT_TRUE(log.Contains("no playInfo seatno" + std::to_string(s))) << s;
    }
}

TEST_F(TableViewTest, EmptyPlayerListClearsEverySeat) {
    Join(0, {{1, "u1", "Ann", 10}});
    Loaded();
    Step();
    ASSERT_EQ(scene_.Name(1), "Ann");
    SlotProtoHandler::ClearRoomPlayerInfo();
    view().OnJoinTableAck();
    Step();
    for (int s = 0; s < OtherPlayersInRoom::PLAYER_NUM; ++s)
        EXPECT_FALSE(scene_.RowsShown(s)) << s;
}

TEST_F(TableViewTest, QueuesWaitForTheSceneThenGiveOneItemEachPerFrame) {
    Join(0, {{0, "me-1", "Me", 1000}, {4, "u4", "Bob", 100}});
    for (int s : {1, 2, 3})
        SlotProtoHandler::SlotJoinTableNtf(161, Body(JoinNtf("t1", {s, "u" + std::to_string(s), "P", 10})));
    SlotProtoHandler::SlotQuitTableNtf(162, Body(QuitNtf("t1", 3)));
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 4, 10, 20)));
    ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine("u4", "hi")));
    ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine("u4", "again")));

    auto& joins = SlotProtoHandler::GetSlotJoinTableNtf();
    auto& quits = SlotProtoHandler::GetSlotQuitTableNtf();
    auto& spins = SlotProtoHandler::GetSlotSpinResultNtf();
    auto& chat = ChatProtoHandler::GetChatPublicNtfMsgList();
    Step(5);
    EXPECT_EQ(joins.Size(), 3u);
    EXPECT_EQ(chat.Size(), 2u);

    Loaded();
    struct After {
        std::size_t joins, quits, spins, chat;
    } frames[] = {{2, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}};
    for (const auto& f : frames) {
        Step();
        EXPECT_EQ(joins.Size(), f.joins);
        EXPECT_EQ(quits.Size(), f.quits);
        EXPECT_EQ(spins.Size(), f.spins);
        EXPECT_EQ(chat.Size(), f.chat);
    }
}

TEST_F(TableViewTest, SpinsOfASeatQueuedTogetherAllCount) {
    Join(0, {{0, "me-1", "Me", 1000}, {1, "u1", "Ann", 10'000}});
    Loaded();
    Step();
    view().UpdateNetNTF();
    // Three spins of seat 1 arrive before the view takes the first: -100, +400, -100.
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 1, 100, 0)));
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 1, 100, 500)));
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 1, 100, 0)));
    Step(20, 0.02);
    EXPECT_EQ(scene_.Chips(1), "10,200");
    EXPECT_EQ(scene_.Seat(1)->_oldCoins, 10'200);
}

TEST_F(TableViewTest, SpinResultCountsTheSeatByWinLessBet) {
    Join(0, {{0, "me-1", "Me", 1000}, {1, "u1", "Ann", 10'000}, {5, "u5", "Max", 3'000'000'000}});
    Loaded();
    Step();
    view().UpdateNetNTF();
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 1, 500, 2000)));
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 5, 0, 2'000'000'000)));
    SlotProtoHandler::SlotSpinResultNtf(163, Body(SpinNtf("t1", 2, 500, 2000)));  // nobody at seat 2
    Step(1, 0.02);
    Step(1, 0.02);
    Step(1, 0.02);
    Step(1, 0.02);  // the count has started on both seats, seat 2 applied without effect
    const std::string midway = scene_.Chips(1);
    EXPECT_NE(midway, "10,000");
    EXPECT_NE(midway, "11,500");
    Step(10, 0.02);
    EXPECT_EQ(scene_.Chips(1), "11,500");
    EXPECT_EQ(scene_.Seat(1)->_oldCoins, 11'500);
    EXPECT_EQ(scene_.Chips(5), "5,000,000,000");
    EXPECT_EQ(scene_.Chips(2), "0");
    // A later refresh (anyone joining or leaving) keeps the counted chips.
    view().OnJoinTableAck();
    Step();
    EXPECT_EQ(scene_.Chips(1), "11,500");
    EXPECT_EQ(scene_.Chips(5), "5,000,000,000");
}

TEST_F(TableViewTest, OwnChipsNeedAJoinAndShowAtOnce) {
    view().SetMyCash(12'345);
    Loaded();
    Step();
    EXPECT_EQ(view().SeatPanel(2)->_oldCoins, 0);

    Join(2, {{2, "me-1", "Me", 1000}});
    Step();
    view().SetMyCash(0);
    EXPECT_EQ(scene_.Chips(2), "1,000");
    view().SetMyCash(6'000'000'000);
    EXPECT_EQ(scene_.Chips(2), "6,000,000,000");
    // The room list's own entry carries the value into the next refresh.
    EXPECT_EQ(SlotProtoHandler::GetPlayerInfoBySeatNO(2)->chips(), 6'000'000'000);
    view().OnJoinTableAck();
    Step();
    EXPECT_EQ(scene_.Chips(2), "6,000,000,000");
}

TEST_F(TableViewTest, ChatLinesBecomeBubblesOnTheSpeakersSide) {
    LogCapture log;
    Join(0, {{0, "me-1", "Me", 1}, {1, "u1", "Ann", 1}, {4, "u4", "Bob", 1}});
    Loaded();
    Step();
    view().UpdateNetNTF();

    ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine("stranger", "hello")));
    Step(3);
    EXPECT_FALSE(view().leftBubble()->activeSelf());
    EXPECT_FALSE(view().rightBubble()->activeSelf());
    EXPECT_TRUE(log.Contains(Channel::Warning, "sender stranger is not at the table"));

    struct Case {
        std::string from;
        int seat;
        bool right;
        Engine::Vector3 at;
    } cases[] = {{"u4", 4, true, {-130, 30, 0}}, {"u1", 1, false, {130, 30, 0}}};
    for (const auto& c : cases) {
        const std::string text = "[ff0000]red[-] words from " + c.from;
        ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine(c.from, text)));
        Step(2);  // taken in one frame, shown at the end of a later one
        Engine::GameObject* bubble = c.right ? view().rightBubble() : view().leftBubble();
        ASSERT_TRUE(bubble->activeSelf()) << c.from;
        EXPECT_EQ(bubble->parent(), view().Seat(c.seat));
        EXPECT_EQ(bubble->transform().localPosition(), c.at);
        auto* label = bubble->FindChild("Label")->GetComponent<UI::UILabel>();
        EXPECT_EQ(label->processedText(), text);  // shown as written, no colour of the sender's
        Step(21);
        EXPECT_FALSE(bubble->activeSelf()) << "hidden 2 s after the line";
    }
}

TEST_F(TableViewTest, ThePhraseButtonsBadgeCountsTheLinesStillWaiting) {
    Join(0, {{0, "me-1", "Me", 1}, {4, "u4", "Bob", 1}});
    Loaded();
    view().UpdateNetNTF();
    Step(12);  // the button comes up; the badge's first look finds nothing waiting
    Engine::GameObject* button = view().phraseButton();
    ASSERT_TRUE(button && button->activeSelf());
    Engine::GameObject* badge = button->FindChild("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeSelf());

    // While the scene is away the lines wait, and the badge counts them at its next look.
    view().SetSceneLoadedFlag(false);
    for (const char* line : {"one", "two", "three"})
        ChatProtoHandler::ChatPublicNtf(1020, Body(ChatLine("u4", line)));
    Step(11);
    ASSERT_TRUE(badge->activeSelf());
    EXPECT_EQ(badge->FindChild("count")->GetComponent<UI::UILabel>()->text(), "3");
    // Drawn over the button.
    const auto* count = badge->FindChild("count")->GetComponent<UI::UILabel>();
    Render::RenderList list;
    Render::Collect(list);
    bool drawn = false;
    for (const Render::Command& c : list)
        drawn = drawn || (c.source == count && !c.text.lines.empty() && c.text.lines[0].text == "3");
    EXPECT_TRUE(drawn);

    Loaded();
    Step(11);  // drained one a frame, then gone from the badge at its next look
    EXPECT_EQ(ChatProtoHandler::GetChatMessageCount(), 0);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(TableViewTest, QuitHidesTheSeatButKeepsItsName) {
    Join(0, {{0, "me-1", "Me", 1}, {3, "u3", "Cid", 700}});
    Loaded();
    Step();
    SlotProtoHandler::SlotQuitTableNtf(162, Body(QuitNtf("t1", 3)));
    Step();
    EXPECT_FALSE(scene_.RowsShown(3));
    EXPECT_TRUE(scene_.DefaultPictureShown(3));
    EXPECT_FALSE(scene_.Seat(3)->_playerAvatar->gameObject()->activeSelf());
    EXPECT_EQ(scene_.Name(3), "Cid");
}

TEST_F(TableViewTest, APlayerWhoLeftIsNotSeatedAgainByLaterRefreshes) {
    Join(0, {{0, "me-1", "Me", 1}, {3, "u3", "Cid", 700}});
    Loaded();
    Step();
    SlotProtoHandler::SlotQuitTableNtf(162, Body(QuitNtf("t1", 3)));
    Step();
    // Someone else sits down: the refresh it brings leaves seat 3 empty.
    SlotProtoHandler::SlotJoinTableNtf(161, Body(JoinNtf("t1", {5, "u5", "Dee", 50})));
    Step();
    EXPECT_TRUE(scene_.RowsShown(5));
    EXPECT_FALSE(scene_.RowsShown(3));
    // A new player at seat 3 is shown, and stays through the next refresh.
    SlotProtoHandler::SlotJoinTableNtf(161, Body(JoinNtf("t1", {3, "u33", "Eve", 80})));
    Step();
    view().OnJoinTableAck();
    Step();
    EXPECT_TRUE(scene_.RowsShown(3));
    EXPECT_EQ(scene_.Name(3), "Eve");
    EXPECT_EQ(scene_.Chips(3), "80");
}

TEST_F(TableViewTest, SendingAPhraseShowsItOnTheOwnSeatAndSendsIt) {
    LogCapture log;
    Join(1, {{1, "me-1", "Me", 1}});
    Loaded();
    Step();
    Engine::GameObject* button = view().phraseButton();
    ASSERT_TRUE(button && button->activeSelf());
    button->GetComponent<BtnPhraseChat>()->OnClick();
    EXPECT_FALSE(button->activeSelf());
    Engine::GameObject* panel = view().phrasePanel();
    ASSERT_TRUE(panel && panel->activeSelf());
    Step();  // the panel's start binds its phrases

    Engine::GameObject* item = panel->GetChild(0);
    const std::string itemName = item->name();
    panel->GetComponent<PhraseChat>()->ShortWordsOnClick(item);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(log.Contains("[REQ]发送聊天FromUserId:me-1 Type:2 Content:Good luck!"));
    Engine::GameObject* seat = view().Seat(1);
    Engine::GameObject* copy = seat->FindChild(itemName);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), (Engine::Vector3{130, 30, 0}));

    Step(12);  // 1.2 s: the panel is gone
    EXPECT_EQ(view().phrasePanel(), nullptr);
    Step(20);  // 3.2 s: the copy is gone, the button not back yet
    EXPECT_EQ(seat->FindChild(itemName), nullptr);
    EXPECT_FALSE(button->activeSelf());
    Step(4);
    EXPECT_TRUE(button->activeSelf());

    // The next click makes a new panel.
    button->GetComponent<BtnPhraseChat>()->OnClick();
    EXPECT_NE(view().phrasePanel(), nullptr);
}

// Every seat lies inside the 1136 x 640 screen between the machine's top and bottom bars (the
// table sits 30 units up with the machine's play area), and the phrase panel opened from any
// seat stays in that band, off the top bar's back button; its phrases are light on dark.
TEST_F(TableViewTest, SeatsAndThePhrasePanelStayInsideTheScreen) {
    scene_.gameRoot->parent()->transform().SetLocalPosition({0, 30, 0});
    const auto inside = [](const Render::Rect& r, float top, float bottom) {
        return r.xMin >= -568 && r.xMax <= 568 && r.yMax <= top && r.yMin >= bottom;
    };
    for (std::int32_t own = 0; own < OtherPlayersInRoom::PLAYER_NUM; ++own) {
        SCOPED_TRACE(own);
        SlotProtoHandler::ResetState();
        Join(own, {{own, "me-1", "Me", 1}});
        Loaded();
        Step();
        view().OnJoinTableAck();
        Step();
        if (Engine::GameObject* old = view().phrasePanel()) {  // made afresh at this seat
            Engine::Destroy(old);
            Step();
        }
        view().ShowShortWordsUI();
        Engine::GameObject* panel = view().phrasePanel();
        ASSERT_TRUE(panel && panel->activeSelf());
        Render::RenderList list;
        Render::Collect(list);
        for (std::int32_t s = 0; s < OtherPlayersInRoom::PLAYER_NUM; ++s) {
            const Render::Command* frame =
                list.Find("UI Root/Game/OtherPlayersRoot/" + std::to_string(s) + "/frame");
            ASSERT_NE(frame, nullptr) << s;
            EXPECT_TRUE(inside(frame->bounds(), 260, -220)) << "seat " << s;
        }
        bool found = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].source == nullptr || list[i].source->gameObject() != panel) continue;
            found = true;
            EXPECT_TRUE(
                inside(list[i].bounds(), OtherPlayersInRoom::kPanelTop, OtherPlayersInRoom::kPanelBottom));
        }
        EXPECT_TRUE(found);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].kind != Render::CommandKind::Text || list[i].text.lines.empty()) continue;
            if (list[i].path.find("/word0") == std::string::npos) continue;
            const auto& c = list[i].text.lines[0].runs.front().color;
            EXPECT_GT(c.r + c.g + c.b, 2.4f) << list[i].path;  // light text on the dark items
        }
        view().OnCloseChatUI();
    }
}

// The phrase panel grows in from a tenth of its size when it opens, and its close button
// shrinks it away and hides it once it is small again.
TEST_F(TableViewTest, ThePhrasePanelGrowsInAndShrinksAwayOnClose) {
    Join(1, {{1, "me-1", "Me", 1}});
    Loaded();
    Step();
    view().phraseButton()->GetComponent<BtnPhraseChat>()->OnClick();
    Engine::GameObject* panel = view().phrasePanel();
    ASSERT_TRUE(panel);
    // The width of the panel's own picture as drawn, 0 when it is not drawn.
    const auto drawnWidth = [panel] {
        Render::RenderList list;
        Render::Collect(list);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].source && list[i].source->gameObject() == panel) return list[i].bounds().width();
        return 0.f;
    };
    Step(1, 0.02);
    EXPECT_GT(drawnWidth(), 0.f);
    EXPECT_LT(drawnWidth(), 0.3f * 220);
    Step(3);
    EXPECT_FLOAT_EQ(drawnWidth(), 220.f);

    panel->GetComponent<PhraseChat>()->OnClose();
    Step(1);
    EXPECT_GT(drawnWidth(), 0.3f * 220);
    EXPECT_LT(drawnWidth(), 220.f);
    EXPECT_TRUE(panel->activeSelf());
    Step(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(drawnWidth(), 0.f);

    // Opened again, it grows in again.
    Step(4);
    ASSERT_TRUE(view().phraseButton()->activeSelf());
    view().phraseButton()->GetComponent<BtnPhraseChat>()->OnClick();
    ASSERT_EQ(view().phrasePanel(), panel);
    Step(1, 0.02);
    EXPECT_LT(drawnWidth(), 0.3f * 220);
    Step(3);
    EXPECT_FLOAT_EQ(drawnWidth(), 220.f);
}

TEST_F(TableViewTest, CloseDialogEventHidesThePanelAndBringsTheButtonBack) {
    Join(4, {{4, "me-1", "Me", 1}});
    Loaded();
    Step();
    view().phraseButton()->GetComponent<BtnPhraseChat>()->OnClick();
    Events::Messenger::Broadcast("MSG_CLOSE_DIALOG");
    EXPECT_FALSE(view().phrasePanel()->activeSelf());
    Step(4);
    EXPECT_FALSE(view().phraseButton()->activeSelf());
    Step(2);
    EXPECT_TRUE(view().phraseButton()->activeSelf());
}

TEST_F(TableViewTest, NothingOfTheOwnSeatWithoutAJoin) {
    Loaded();
    Step();
    view().ShowPhraseChatBtn();
    view().ShowShortWordsUI();
    EXPECT_EQ(view().phraseButton(), nullptr);
    EXPECT_EQ(view().phrasePanel(), nullptr);
}

TEST_F(TableViewTest, DetailPopupIsMadeOnceAndAsksForAFriendByItsUserId) {
    LogCapture log;
    PlayerDetailInfo* popup = PlayerDetailInfo::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PlayerDetailInfo::Instance(), popup);
    popup->Show(Zeph::Protocol::slot::PlayerInfo());
    EXPECT_EQ(popup->transform().localScale(), (Engine::Vector3{3, 3, 1}));
    popup->_userId->SetText("u42");
    popup->gameObject()->SendMessage("OnAddFriendsClick");  // as its button sends it
    EXPECT_TRUE(log.Contains("PlayerDetailInfo: userId: u42 myNickName: Me"));
    Engine::ObjectRef closed = popup->gameObject();
    popup->OnClose();
    EXPECT_TRUE(log.Contains("PlayerDetailInfo: OnCloseu42 myNickName: Me"));
    Step();
    EXPECT_FALSE(closed);
}

// Where the phrase controls sit for each own seat.
struct OwnSeatLayout {
    int seat;
    Engine::Vector3 panel, button;
};

class PhraseLayoutTest : public TableViewTest, public ::testing::WithParamInterface<OwnSeatLayout> {};

TEST_P(PhraseLayoutTest, PanelAndButtonSitBesideTheOwnSeat) {
    const auto& c = GetParam();
    Join(c.seat, {{c.seat, "me-1", "Me", 1}});
    Loaded();
    Step();
    Engine::GameObject* button = view().phraseButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), view().Seat(c.seat));
    EXPECT_EQ(button->transform().localPosition(), c.button);
    view().ShowShortWordsUI();
    EXPECT_EQ(view().phrasePanel()->parent(), view().Seat(c.seat));
    EXPECT_EQ(view().phrasePanel()->transform().localPosition(), c.panel);
}

// Beside the seat (140 across, 0 or 120 up), moved up or down just enough that the 340 pixel
// panel stays between the screen's bars: the top seats' panel comes down, the bottom seats' goes up.
INSTANTIATE_TEST_SUITE_P(Seats, PhraseLayoutTest,
                         ::testing::Values(OwnSeatLayout{0, {140, -49, 0}, {50, 20, 0}},
                                           OwnSeatLayout{1, {140, 0, 0}, {50, 20, 0}},
                                           OwnSeatLayout{2, {140, 125, 0}, {50, 20, 0}},
                                           OwnSeatLayout{3, {-140, -49, 0}, {-50, 20, 0}},
                                           OwnSeatLayout{5, {-140, 125, 0}, {-50, 20, 0}}));

}  // namespace
