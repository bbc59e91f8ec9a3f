// The system banner: notice order by type, the big-win text, scroll timing, fades, and big wins
// taken one per 2-second step.
#include <gtest/gtest.h>

#include <functional>

#include "net/GameNotificationMsgHandler.h"
#include "net/MultiLanguage.h"
#include "net/SystemBroadcast.h"
#include "net/support/TableBodies.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/tweens/Tweens.h"
#include "support/EngineTest.h"

namespace {

using namespace Zeph::Net;
using TestSupport::BigWin;

// Runs a banner built from its prefab through simulated frames and checks how notices are ordered,
// worded, scrolled and faded. Text given to OnShowPrompt goes straight into the notice queue,
// while big wins wait in the message handler's own store until a switch step moves one over. The
// queue, that store and the language words are static and outlive a banner, so SetUp and TearDown
// both empty them. Tests that count or time notices call StartQuiet first, then advance with
// StepToNextSwitch or SecondsUntil.
class SystemBroadcastTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MultiLanguage::Reset();
        SystemBroadcast::ClearNotices();
        GameNotificationMsgHandler::GetWinLargeChipsNtf().Clear();
        auto* root = Engine::GameObject::Create("UI Root");
        root->AddComponent<UI::UIRoot>();
        object_ = Engine::Resources::Instantiate("Broadcast/SystemBroadcast", root);
        ASSERT_NE(object_, nullptr);
        banner_ = object_->GetComponent<SystemBroadcast>();
        ASSERT_NE(banner_, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        SystemBroadcast::ClearNotices();
        GameNotificationMsgHandler::GetWinLargeChipsNtf().Clear();
        MultiLanguage::Reset();
    }
    // Runs the start step and empties the queue of its welcome lines.
    void StartQuiet() {
        // The frame has to come before the clear: the start step queues three type 1 lines, which
        // would otherwise stand ahead of a type 1 notice under test.
        Step(1, 0.1);
        SystemBroadcast::ClearNotices();
    }
    static std::vector<std::int32_t> Types() {
        std::vector<std::int32_t> types;
        for (const auto& n : SystemBroadcast::QueuedNotices())
            types.push_back(n.type);
        return types;
    }
    // Runs 0.1 s frames up to and including the next 2 s step.
    void StepToNextSwitch() {
        // A step shows as a change of lastSwitchTime. The limit of 40 frames is 4 s, twice the
        // step, so a banner that stops stepping ends the loop without a failure here; the caller's
        // own checks must notice.
        const double last = banner_->lastSwitchTime;
        for (int i = 0; i < 40 && banner_->lastSwitchTime == last; ++i)
            Step(1, 0.1);
    }
    // Seconds of 0.1 s frames until `done` holds (at most 30 s).
    double SecondsUntil(const std::function<bool()>& done) {
        // The answer moves in whole frames, so it can exceed the true time by up to 0.1 s; callers
        // allow 0.101 for that and for rounding. On a timeout it returns about 30, far outside
        // their ranges.
        const double start = Engine::Time::timeAsDouble();
        for (int i = 0; i < 300 && !done(); ++i)
            Step(1, 0.1);
        return Engine::Time::timeAsDouble() - start;
    }
    UI::UILabel* HorizontalLabel() const { return banner_->broadcastGOH->GetComponent<UI::UILabel>(); }
    UI::TweenPosition* HorizontalTween() const {
        return banner_->broadcastGOH->GetComponent<UI::TweenPosition>();
    }
    // May be null before a first fade, so callers test the pointer before reading it.
    UI::TweenAlpha* CaseFade() const { return banner_->_caseRootGO->GetComponent<UI::TweenAlpha>(); }

    Engine::GameObject* object_ = nullptr;
    SystemBroadcast* banner_ = nullptr;
};

TEST_F(SystemBroadcastTest, StartQueuesTheWelcomeLinesInOrder) {
    Step(1, 0.1);
    const auto queued = SystemBroadcast::QueuedNotices();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].message, "Welcome to Marzelle Slots!");
    for (const auto& n : queued) {
        EXPECT_EQ(n.type, 1);
        EXPECT_EQ(n.delay, 5.f);
    }
    // The word carries its own spaces, as the neighbouring words do, hence the double space in
    // "coin  in" in the big-win texts.
    EXPECT_EQ(MultiLanguage::Word("win"), " win ");
}

TEST_F(SystemBroadcastTest, HigherTypesGoAheadAndEqualTypesKeepArrivalOrder) {
    StartQuiet();
    struct Case {
        std::vector<std::int32_t> before;
        std::int32_t added;
        std::vector<std::int32_t> after;
    } cases[] = {
        {{1, 1}, 3, {3, 1, 1}}, {{3, 1}, 3, {3, 3, 1}}, {{3}, 3, {3, 3}}, {{2, 1}, 3, {3, 2, 1}},
        {{3, 2}, 2, {3, 2, 2}}, {{3, 2}, 1, {3, 2, 1}}, {{}, 2, {2}},     {{2, 1}, 0, {2, 1}},
        {{2, 1}, 4, {2, 1}},    {{1}, -1, {1}},
    };
    // The last three cases add types 0, 4 and -1, which lie outside 1 to 3 and leave the queue as
    // it was.
    for (const auto& c : cases) {
        SystemBroadcast::ClearNotices();
        // The old notices pass through the same ordering, so each `before` list must already run
        // from high to low.
        for (std::size_t i = 0; i < c.before.size(); ++i)
            banner_->OnShowPrompt("old" + std::to_string(i), c.before[i], 5);
        banner_->OnShowPrompt("new", c.added, 5);
        // Types alone cannot show which of two equal entries is new: {3, 1} plus 3 reads {3, 3, 1}
        // either way. The messages checked after the loop settle that.
        EXPECT_EQ(Types(), c.after) << "adding " << c.added;
    }
    // Among equal types the newcomer goes after those already there.
    SystemBroadcast::ClearNotices();
    banner_->OnShowPrompt("first", 3, 10);
    banner_->OnShowPrompt("second", 3, 10);
    EXPECT_EQ(SystemBroadcast::QueuedNotices()[1].message, "second");
    // A negative delay takes the type's default.
    banner_->OnShowPrompt("sys", 2, -1);
    EXPECT_EQ(SystemBroadcast::QueuedNotices()[2].delay, 7.f);
}

TEST_F(SystemBroadcastTest, BigWinTextIsBuiltFromTheWordsAndColourTags) {
    // No frame runs in this test, so the words that SetUp reset are loaded by hand.
    MultiLanguage::InitLang(LangType::EN);
    struct Case {
        std::string nick, game;
        std::int64_t chips;
        std::string text;
    } cases[] = {
        {"Player7", "Pirate", 12345, "[11abf2]Player7[-] win [febf02]12,345[-] coin  in [febf02]Pirate[-]"},
        {"Rich", "s3", 3'000'000'000, "[11abf2]Rich[-] win [febf02]3,000,000,000[-] coin  in [febf02]s3[-]"},
        // A name cannot bring colour codes of its own, not even ones that close up once
        // the inner code is taken out.
        {"[ff0000]Evil[-]", "[[00ff00]00ff00]Game", 1,
         "[11abf2]Evil[-] win [febf02]1[-] coin  in [febf02]Game[-]"},
        {"[name]", "Witch", 5, "[11abf2][name][-] win [febf02]5[-] coin  in [febf02]Witch[-]"},
    };
    // Taking [00ff00] out of "[[00ff00]00ff00]Game" leaves "[00ff00]Game", a fresh code, so one
    // pass would not be enough. "[name]" is no colour code and stays. The 3,000,000,000 chips need
    // more than 32 bits.
    for (const auto& c : cases)
        EXPECT_EQ(SystemBroadcast::FormatWinNtf(BigWin(c.nick, c.game, c.chips)), c.text);
}

TEST_F(SystemBroadcastTest, HorizontalScrollRunsTheLabelWidthAcross) {
    StartQuiet();
    banner_->speedH = 3;
    const float startX = banner_->moveStart->transform().localPosition().x;
    const float endX = banner_->moveEnd->transform().localPosition().x;
    for (const int width : {300, 301}) {
        // The expected offsets and duration rest on the width set next, so the label must not
        // resize itself to its text.
        HorizontalLabel()->overflow = UI::Overflow::ClampContent;
        HorizontalLabel()->width = width;
        banner_->OnShowPrompt("notice", 1, 5);
        StepToNextSwitch();
        ASSERT_TRUE(banner_->_Showing);
        // Half the width is a whole number: 300 / 2 and 301 / 2 both give 150. The duration uses
        // the full width, 300 / 3 / 20 = 5 s against about 5.017 s.
        EXPECT_EQ(HorizontalTween()->from.x, startX + 150) << width;
        EXPECT_EQ(HorizontalTween()->to.x, endX - 150) << width;
        EXPECT_NEAR(HorizontalTween()->duration, width / 3.f / 20.f, 1e-4) << width;
        EXPECT_TRUE(banner_->broadcastGOH->activeSelf());
        EXPECT_EQ(HorizontalLabel()->color, UI::Color::White());
        // On screen for the scroll and 0.2 s more.
        EXPECT_NEAR(SecondsUntil([this] { return !banner_->_Showing; }), 5.2, 0.101) << width;
        EXPECT_FALSE(banner_->_caseRootGO->activeSelf());
        EXPECT_FALSE(banner_->bgH->activeSelf());
    }
}

TEST_F(SystemBroadcastTest, VerticalNoticeStaysSevenSecondsInItsTypesColour) {
    StartQuiet();
    banner_->playH = false;
    banner_->playV = true;
    banner_->OnShowPrompt("system text", 2, 7);
    StepToNextSwitch();
    ASSERT_TRUE(banner_->_Showing);
    auto* label = banner_->broadcastGOV->GetComponent<UI::UILabel>();
    EXPECT_EQ(label->text(), "system text");
    // In bytes this is 255, 235, 4, since 235 / 255 = 0.92156863 and 4 / 255 = 0.015686275.
    EXPECT_EQ(label->color, (UI::Color{1.f, 0.92156863f, 0.015686275f, 1.f}));
    EXPECT_TRUE(banner_->bgV->activeSelf());
    // Unlike the horizontal scroll, no extra 0.2 s is added.
    EXPECT_NEAR(SecondsUntil([this] { return !banner_->_Showing; }), 7.0, 0.101);
    EXPECT_FALSE(banner_->bgV->activeSelf());
    EXPECT_FALSE(banner_->broadcastGOH->activeSelf());
}

TEST_F(SystemBroadcastTest, FadesOutAfterFiveIdleStepsAndInForANoticeAtAnIdleBanner) {
    StartQuiet();
    for (int idle = 1; idle <= 4; ++idle) {
        StepToNextSwitch();
        EXPECT_EQ(banner_->waitCount, idle);
        // A missing, finished or inward fade is fine here; only a running fade towards 0 would be
        // too early.
        EXPECT_FALSE(CaseFade() && CaseFade()->enabled() && CaseFade()->to == 0.f);
    }
    // The fifth idle step starts the fade and sets the count back to 0 rather than leaving it at
    // 5.
    StepToNextSwitch();
    EXPECT_EQ(banner_->waitCount, 0);
    ASSERT_NE(CaseFade(), nullptr);
    EXPECT_TRUE(CaseFade()->enabled());
    EXPECT_EQ(CaseFade()->to, 0.f);
    EXPECT_EQ(CaseFade()->duration, 1.f);

    // 1.5 s outlasts the 1 s fade-out yet ends before the next 2 s step, so the fade-in checked
    // below comes from OnShowPrompt itself.
    Step(15, 0.1);
    banner_->OnShowPrompt("hello", 1, 5);
    EXPECT_TRUE(CaseFade()->enabled());
    EXPECT_EQ(CaseFade()->from, 0.f);
    EXPECT_EQ(CaseFade()->to, 1.f);
    EXPECT_EQ(CaseFade()->duration, 0.5f);
}

TEST_F(SystemBroadcastTest, BigWinsAreTakenOnePerStepAndNeverStartOverAScroll) {
    StartQuiet();
    auto& bigWins = GameNotificationMsgHandler::GetWinLargeChipsNtf();
    for (const char* nick : {"A", "B"}) {
        auto body = TestSupport::Body(BigWin(nick, "Pirate", 100000));
        GameNotificationMsgHandler::WinLargeChipsNtf(1051, body);
    }
    // No frame has run since the messages came in, so both are still in the store.
    ASSERT_EQ(bigWins.Size(), 2u);
    StepToNextSwitch();  // A queued and started at once
    EXPECT_EQ(bigWins.Size(), 1u);
    ASSERT_TRUE(banner_->_Showing);
    EXPECT_EQ(banner_->_lastType, 3);
    // The search is case-sensitive, and the nickname is the only capital A in the text; the same
    // holds for B below.
    EXPECT_NE(banner_->labelText.find("A"), std::string::npos);
    StepToNextSwitch();  // B queued behind, A still on screen
    EXPECT_EQ(bigWins.Size(), 0u);
    EXPECT_EQ(SystemBroadcast::QueuedCount(), 1u);
    EXPECT_TRUE(banner_->_Showing);
    EXPECT_NE(banner_->labelText.find("A"), std::string::npos);
    // A's scroll ends; the first step after that starts B.
    for (int i = 0; i < 200 && SystemBroadcast::QueuedCount() > 0; ++i)
        Step(1, 0.1);
    // B leaves the queue when it starts, so an empty queue means the label now holds B's text. The
    // loop above gives it at most 20 s.
    EXPECT_EQ(SystemBroadcast::QueuedCount(), 0u);
    EXPECT_NE(banner_->labelText.find("B"), std::string::npos);
}

}  // namespace
