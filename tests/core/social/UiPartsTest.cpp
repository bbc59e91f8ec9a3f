/*
 * Runs the UI helpers frame by frame on the fixture's root: toasts and tips, the pulsing scale,
 * the size of the active UI, and a dialog's hide listeners and animations. The frame counts and
 * lengths passed to Step decide which state each expectation sees. The two animation tests first
 * wire a recording animation, which finishes a hide immediately but leaves a show open until the
 * test sends its message by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ClientLinks.h"
#include "core/social/SocialFixture.h"
#include "core/ui/DialogBase.h"
#include "core/ui/PulseScale.h"
#include "core/ui/UiUtils.h"
#include "core/ui/uiRootCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace {

class UiParts : public TestSupport::SocialFixture {};

// Counts direct children and skips those already being destroyed, so an expired toast is left out
// even while it still hangs under the root.
int ToastCount(Engine::GameObject* root, const char* name) {
    int n = 0;
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::GameObject* child = root->GetChild(i);
        if (child->name() == name && !child->IsDestroying()) ++n;
    }
    return n;
}

TEST_F(UiParts, ToastShowsItsTextForThreeSecondsThenGoes) {
    UiUtils::CreateTextLabel({0, 0, 0}, "first", 3, "LabelGO", 3);
    Engine::GameObject* toast = uiRootObject->FindChild("LabelGO");
    ASSERT_NE(toast, nullptr);
    EXPECT_FLOAT_EQ(toast->transform().localScale().x, 3);
    auto* label = toast->FindChild("msg")->GetComponent<UI::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "first");
    EXPECT_EQ(label->depth, 10000);

    Step(10, 0.1);  // 1 s
    // The last argument does not set the lifetime: with 1 there, this toast, made at 1 s, is still
    // up at 3.1 s and gone by 4.1 s.
    UiUtils::CreateTextLabel({0, 0, 0}, "second", 3, "LabelGO", 1);
    EXPECT_EQ(ToastCount(uiRootObject, "LabelGO"), 2);
    Step(19, 0.1);  // 2.9 s: both still up
    EXPECT_EQ(ToastCount(uiRootObject, "LabelGO"), 2);
    Step(2, 0.1);  // past 3 s: the first is gone, the second stays
    ASSERT_EQ(ToastCount(uiRootObject, "LabelGO"), 1);
    EXPECT_EQ(uiRootObject->FindChild("LabelGO/msg")->GetComponent<UI::UILabel>()->text(), "second");
    Step(10, 0.1);
    EXPECT_EQ(ToastCount(uiRootObject, "LabelGO"), 0);
}

TEST_F(UiParts, TipsLabelStaysUntilRemoved) {
    UI::UILabel* tip = UiUtils::CreateTipsLabel({0, 0, 0}, "wait", 1);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "wait");
    // Ten seconds is more than three times a toast's life, so a tip that expired like one would be
    // gone.
    Step(100, 0.1);
    EXPECT_NE(uiRootObject->FindChild("tips"), nullptr);
}

TEST_F(UiParts, PulseRisesToTheTargetAndBackWithZKept) {
    struct Case {
        Engine::Vector3 start;
        float topXY;
    };
    // The top is 1.2 for both start sizes, so the target is an absolute x and y scale, not a
    // factor: the coin that starts at 2 shrinks to it, and its z of 5 stays.
    for (const Case c : {Case{{1, 1, 1}, 1.2f}, Case{{2, 2, 5}, 1.2f}}) {
        Engine::GameObject* coin = Engine::GameObject::Create("coin");
        coin->transform().SetLocalScale(c.start);
        auto* pulse = coin->AddComponent<PulseScale>();
        pulse->runContinuously = false;
        pulse->Pulse();
        Step(21, 0.1);  // the scale set in a frame is for the time before its step: 2 s in
        EXPECT_NEAR(coin->transform().localScale().x, c.topXY, 1e-3);
        EXPECT_NEAR(coin->transform().localScale().y, c.topXY, 1e-3);
        EXPECT_FLOAT_EQ(coin->transform().localScale().z, c.start.z);
        Step(21, 0.1);
        EXPECT_NEAR(coin->transform().localScale().x, c.start.x, 1e-3);
        // 45 frames have now run, 4.5 s against a pulse of about 4 s, so it has ended and the
        // start scale is back exactly, not just nearly.
        Step(3, 0.1);
        EXPECT_FALSE(pulse->isPulsing);
        EXPECT_FLOAT_EQ(coin->transform().localScale().x, c.start.x);
    }
}

TEST_F(UiParts, PulseRestartsAndStopsBackAtTheStartScale) {
    Engine::GameObject* coin = Engine::GameObject::Create("coin");
    auto* pulse = coin->AddComponent<PulseScale>();
    pulse->Pulse();
    Step(10, 0.1);
    EXPECT_GT(coin->transform().localScale().x, 1.0f);
    // A restart in mid-pulse must keep the scale saved by the first call. If the enlarged scale of
    // this moment became the start, the next frame would not show 1.0.
    pulse->Pulse();
    EXPECT_FLOAT_EQ(pulse->pulseTime, 0);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 1.0f);
    Step(10, 0.1);
    // Stopping restores the start scale before another frame runs, and the five frames further
    // down show that nothing resumes.
    pulse->StopPulse(false);
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 1.0f);
    EXPECT_FALSE(pulse->isPulsing);
    EXPECT_FALSE(pulse->runContinuously);
    Step(5, 0.1);
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 1.0f);
}

TEST_F(UiParts, ActiveUiSizeFollowsTheRoot) {
    EXPECT_EQ(uiRootCtrl::getActiveUIWidth(), 0);  // no companion has woken yet
    EXPECT_EQ(uiRootCtrl::getActiveUIAspect(), 0);
    uiRootObject->AddComponent<uiRootCtrl>();
    struct Case {
        int height, width;
    };
    // The width follows manualHeight at the screen's 16:9 shape: 720 gives 1280, and 640 gives
    // 1137.8, which must come out as 1138. The height changes between cases, so a size cached from
    // the first would fail the second.
    for (const Case c : {Case{720, 1280}, Case{640, 1138}}) {
        uiRootObject->GetComponent<UI::UIRoot>()->manualHeight = c.height;
        EXPECT_EQ(uiRootCtrl::getActiveUIHeight(), c.height);
        EXPECT_EQ(uiRootCtrl::getActiveUIWidth(), c.width);
    }
}

struct HideLog {
    std::vector<std::string> calls;
    void First(DialogBase*, const ListenerUserData&) { calls.push_back("first"); }
    void Second(DialogBase*, const ListenerUserData&) { calls.push_back("second"); }
};

TEST_F(UiParts, HideListenersRefuseDuplicatesAndMatchUserDataByIdentity) {
    Engine::GameObject* holder = Engine::GameObject::Create("dlg");
    auto* dialog = holder->AddComponent<DialogBase>();
    HideLog log;
    const auto data = std::make_shared<int>(1);
    // Equal in value to data but a separate object, so accepting it below shows that pointers are
    // compared, not the ints.
    const auto sameValue = std::make_shared<int>(1);
    EXPECT_TRUE(dialog->AddHideListener({&log, &HideLog::First}, data));
    EXPECT_FALSE(dialog->AddHideListener({&log, &HideLog::First}, data));
    EXPECT_TRUE(dialog->AddHideListener({&log, &HideLog::First}, sameValue));
    EXPECT_TRUE(dialog->AddHideListener({&log, &HideLog::First}));
    // Removing without user data takes only the entry added without it. The two entries with data
    // stay, so repeating the call finds nothing.
    EXPECT_TRUE(dialog->RemoveHideListener({&log, &HideLog::First}));
    EXPECT_FALSE(dialog->RemoveHideListener({&log, &HideLog::First}));
    EXPECT_TRUE(dialog->RemoveHideListener({&log, &HideLog::First}, data));
    EXPECT_FALSE(dialog->RemoveHideListener({&log, &HideLog::Second}, sameValue));
}

// Stands in for the toolkit's dialog effects: records the show, and lands a hide at once.
struct RecordingAnimation : IDialogAnimation {
    struct Call {
        Engine::GameObject* obj;
        Engine::Vector3 start, punch, after;
        std::string callback;
        bool noFade;
    };
    void ShowWithPunch(Engine::GameObject* obj, Engine::Vector3 start, Engine::Vector3 punch,
                       Engine::Vector3 after, const std::string& callback, bool noFade) override {
        shows.push_back({obj, start, punch, after, callback, noFade});
    }
    // Sets the final scale and sends the callback message before returning, so a hide needs no
    // animation time here.
    void ScaleFade(Engine::GameObject* obj, Engine::Vector3 scale, const std::string& callback) override {
        obj->transform().SetLocalScale(scale);
        obj->SendMessage(callback);
    }
    std::vector<Call> shows;
};

std::shared_ptr<RecordingAnimation> WireAnimation() {
    auto animation = std::make_shared<RecordingAnimation>();
    ClientLinks::WireDialogAnimation(animation);
    return animation;
}

TEST_F(UiParts, HideAnimationEndsBehindTheCameraWithListenersCalledInOrder) {
    WireAnimation();
    Engine::GameObject* holder = Engine::GameObject::Create("dlg");
    holder->transform().SetPosition({10, 20, 0});
    auto* dialog = holder->AddComponent<DialogBase>();
    EXPECT_EQ(holder->parent(), uiRootObject);
    EXPECT_FLOAT_EQ(holder->transform().position().z, -1000);
    dialog->Show();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FLOAT_EQ(holder->transform().position().x, 10);

    HideLog log;
    // Second goes in before First, so the expected call order can only come from the order of
    // adding.
    dialog->AddHideListener({&log, &HideLog::Second});
    dialog->AddHideListener({&log, &HideLog::First});
    dialog->DoHideAnimation();
    Step(4, 0.1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_FLOAT_EQ(holder->transform().position().z, -1000);
    EXPECT_NEAR(holder->transform().localScale().x, 0.01f, 1e-4);
    // Further frames must not finish the hide again and call the listeners twice.
    Step(10, 0.1);
    EXPECT_EQ(log.calls.size(), 2u);
}

TEST_F(UiParts, ShowAnimationAsksForThePunchAndWaitsForItsMessage) {
    const auto animation = WireAnimation();
    Engine::GameObject* holder = Engine::GameObject::Create("dlg");
    auto* dialog = holder->AddComponent<DialogBase>();
    EXPECT_EQ(dialog->showAnimState(), DialogBase::ShowAnimState::NOT_CALLED);
    dialog->DoShowAnimation();
    EXPECT_EQ(dialog->showAnimState(), DialogBase::ShowAnimState::IN_PROGRESS);
    ASSERT_EQ(animation->shows.size(), 1u);
    const RecordingAnimation::Call& call = animation->shows[0];
    EXPECT_EQ(call.obj, holder);
    EXPECT_EQ(call.start, DialogBase::START_SCALE);
    EXPECT_EQ(call.punch, DialogBase::END_SCALE);
    EXPECT_EQ(call.after, DialogBase::AFTER_PUNCH_SCALE);
    EXPECT_EQ(call.callback, "OnShowAnimFinished");
    EXPECT_FALSE(call.noFade);
    // The recording animation never sends the show's callback, so the dialog stays IN_PROGRESS
    // until this message, whose name must match the callback it passed.
    holder->SendMessage("OnShowAnimFinished");
    EXPECT_EQ(dialog->showAnimState(), DialogBase::ShowAnimState::FINISHED);
}

}  // namespace
