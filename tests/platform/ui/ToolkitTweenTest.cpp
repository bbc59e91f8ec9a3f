/*
 * Checks how tweens move a widget or a transform over time, how a player runs a group of them, and
 * how a delegate list treats one-shot and late entries. Time moves in calls to Step, and the
 * expected values take one step as 0.1 s, so a 1 s tween ends on its tenth step. The tween tests
 * set the fields first, then play, step and compare. End points and held values must match
 * exactly, while values computed in between get a small tolerance.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Time.h"

namespace {

using UiTesting::UiFixture;

class ToolkitTween : public UiFixture {
  protected:
    void SetUp() override {
        // The base SetUp makes the UI root, and root() is null until then, so it has to run first.
        UiFixture::SetUp();
        object = Child(root(), "box");
        widget = AddWidget(object, 10, 10);
        tween = object->AddComponent<UI::TweenAlpha>();
        tween->SetEnabled(false);  // as templates carry them
        tween->from = 0.2f;
        tween->to = 0.7f;
        tween->duration = 1;
        tween->AddOnFinished([this] { ++finished; });
    }
    Engine::GameObject* object = nullptr;
    UI::UISprite* widget = nullptr;
    UI::TweenAlpha* tween = nullptr;
    int finished = 0;
};

TEST_F(ToolkitTween, DelayThenExactEndAndOneFinishedCall) {
    tween->delay = 0.5f;
    Step(3);
    EXPECT_EQ(widget->alpha(), 1.f);  // disabled: untouched
    tween->ResetToBeginning();
    EXPECT_EQ(widget->alpha(), 0.2f);
    tween->PlayForward();
    Step(5);
    EXPECT_EQ(widget->alpha(), 0.2f);  // the delay
    // The first five steps went to the delay; these five are half of the run: 0.2 + 0.5 x 0.5 =
    // 0.45.
    Step(5);
    EXPECT_NEAR(widget->alpha(), 0.45f, 1e-4);
    Step(4);
    EXPECT_LT(widget->alpha(), 0.7f);
    EXPECT_EQ(finished, 0);
    Step(1);
    EXPECT_EQ(widget->alpha(), 0.7f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->enabled());  // a one-time play disables itself at the end
    Step(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(ToolkitTween, ReverseRunsBackToFromAndSetEndTakesTheCurrentValue) {
    tween->PlayForward();
    Step(10);
    ASSERT_EQ(widget->alpha(), 0.7f);
    // Turning round goes on from the current value: three steps take 0.3 x 0.5 = 0.15 off 0.7.
    // Reaching the start counts as a finish too, hence two calls.
    tween->PlayReverse();
    Step(3);
    EXPECT_NEAR(widget->alpha(), 0.55f, 1e-4);
    Step(7);
    EXPECT_EQ(widget->alpha(), 0.2f);
    EXPECT_EQ(finished, 2);

    // ResetToBeginning in reverse goes to the end value; the delay counts again.
    tween->PlayReverse();
    tween->ResetToBeginning();
    EXPECT_EQ(widget->alpha(), 0.7f);
    widget->SetAlpha(0.9f);
    tween->SetEndToCurrentValue();
    EXPECT_EQ(tween->to, 0.9f);
}

TEST_F(ToolkitTween, DisablingStopsItWithoutFinishing) {
    tween->PlayForward();
    Step(4);
    // Four of the ten steps are done here. The six after enabling complete the run, so time spent
    // disabled is not made up.
    const float held = widget->alpha();
    tween->SetEnabled(false);
    Step(10);
    EXPECT_EQ(widget->alpha(), held);
    EXPECT_EQ(finished, 0);
    tween->SetEnabled(true);  // and goes on from where it was
    Step(6);
    EXPECT_EQ(widget->alpha(), 0.7f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ToolkitTween, RealTimeByDefault) {
    Engine::Time::SetTimeScale(0);
    tween->PlayForward();
    Step(10);
    EXPECT_EQ(widget->alpha(), 0.7f);  // a stopped game clock does not stop it

    // On game time, ten steps at scale 0 add nothing and alpha stays at 0.2; at scale 2, five
    // steps cover the whole 1 s.
    tween->ignoreTimeScale = false;
    tween->ResetToBeginning();
    tween->PlayForward();
    Step(10);
    EXPECT_EQ(widget->alpha(), 0.2f);
    Engine::Time::SetTimeScale(2);
    Step(5);
    EXPECT_EQ(widget->alpha(), 0.7f);
}

TEST_F(ToolkitTween, LoopAndPingPongKeepRunning) {
    tween->style = UI::TweenStyle::PingPong;
    tween->method = UI::TweenMethod::Linear;
    tween->PlayForward();
    Step(13);
    EXPECT_NEAR(widget->alpha(), 0.7f - 0.3f * 0.5f, 1e-4);  // 0.3 s back from the end
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(ToolkitTween, PositionScaleRotationAndBegin) {
    auto* pos = object->AddComponent<UI::TweenPosition>();
    pos->from = {0, 0, 0};
    pos->to = {100, 50, 0};
    pos->duration = 0.5f;
    // Begin sets up and starts the tween in one call and takes the current value as its start,
    // here the untouched scale of 1, 1, 1.
    auto* scale = UI::TweenScale::Begin(object, 0.5f, {2, 2, 1});
    auto* rot = UI::TweenRotation::Begin(object, 0.5f, {0, 0, 90});
    pos->PlayForward();
    Step(5);
    EXPECT_EQ(object->transform().localPosition(), (Engine::Vector3{100, 50, 0}));
    EXPECT_EQ(object->transform().localScale(), (Engine::Vector3{2, 2, 1}));
    EXPECT_EQ(object->transform().localEulerAngles(), (Engine::Vector3{0, 0, 90}));
    EXPECT_EQ(scale->from, (Engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(rot->enabled());
}

TEST_F(ToolkitTween, FinishedDelegateMayReplayTheTween) {
    tween->duration = 0.2f;
    int plays = 0;
    // The first two calls restart the tween from inside its own finished callback; the third lets
    // it rest. Three plays of two steps fit in the ten below. If the tween disabled itself after
    // the callback, the restart would be lost.
    tween->SetOnFinished([&] {
        if (++plays < 3) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    });
    tween->PlayForward();
    Step(10);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(tween->enabled());
}

}  // namespace

namespace {

class PlayTween : public UiTesting::UiFixture {};

TEST_F(PlayTween, PlaysItsGroupAndReportsOnceWhenAllHaveFinished) {
    auto* panel = Child(root(), "panel");
    auto* box = Child(panel, "box");
    AddWidget(box, 10, 10);
    auto* fast = box->AddComponent<UI::TweenAlpha>();
    fast->SetEnabled(false);
    fast->from = 0;
    fast->to = 1;
    fast->duration = 0.2f;
    auto* slow = box->AddComponent<UI::TweenScale>();
    slow->SetEnabled(false);
    slow->to = {2, 2, 2};
    slow->duration = 0.5f;
    auto* other = box->AddComponent<UI::TweenPosition>();
    other->SetEnabled(false);
    // The player does not run group 1, so Play counts two tweens, not three, and this one stays
    // disabled.
    other->tweenGroup = 1;
    auto* player = panel->AddComponent<UI::UIPlayTween>();
    player->includeChildren = true;
    player->resetOnPlay = true;
    int finished = 0;
    UI::EventDelegate::Add(player->onFinished, [&] { ++finished; });

    EXPECT_EQ(player->Play(true), 2);
    EXPECT_FALSE(other->enabled());
    Step(3);
    EXPECT_EQ(finished, 0);  // the scale is still running
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(box->transform().localScale(), (Engine::Vector3{2, 2, 2}));

    // Backwards from the end, and again one report.
    EXPECT_EQ(player->Play(false), 2);
    Step(5);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(box->transform().localScale(), (Engine::Vector3{1, 1, 1}));
}

TEST(EventDelegates, OneShotRunsOnceAndAddedOnesWaitForTheNextEvent) {
    UI::EventDelegate::List list;
    std::vector<std::string> calls;
    UI::EventDelegate::Add(
        list, [&] { calls.push_back("once"); }, true);
    UI::EventDelegate::Add(list, [&] {
        calls.push_back("keep");
        // In the first pass the size is 2 here, so a one-shot is added while the list is being
        // run, and it must wait for the next pass. In the second pass the size is already 3 and
        // nothing more is added.
        if (calls.size() < 3)
            UI::EventDelegate::Add(
                list, [&] { calls.push_back("added"); }, true);
    });
    UI::EventDelegate::Execute(list, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "keep"}));
    UI::EventDelegate::Execute(list, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "keep", "keep", "added"}));
    UI::EventDelegate::Execute(list, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "keep", "keep", "added", "keep"}));
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
