/*
 * Checks the fades and moves of TweenExt at their start, on the way and at the end, including
 * whether the object stays visible and what is left on it. The fades are plain calls that run on
 * their own once made. The moves are coroutines, which the tests start on the fixture's Runner, an
 * object apart from the one that moves. Frames are mostly 0.1 s long, so values read on the way
 * carry a tolerance of about one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/TweenExt.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Runs the routines under test.
class Runner : public Engine::Component {};

class FadeMove : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner_ = GameObject::Create("runner")->AddComponent<Runner>();
    }
    Runner* runner_ = nullptr;
};

TEST_F(FadeMove, FadeInShowsAndFadesOnRealTimeAndRemovesAWidgetItAdded) {
    auto* plain = GameObject::Create("plain");
    plain->SetActive(false);
    Engine::Time::SetTimeScale(2);
    // Alpha goes from 0.2 to 0.8 in 1 s after a delay of 0.5 s. At 1 s of real time that is 0.2 +
    // 0.6 * 0.5 = 0.5, give or take a frame's 0.06. On game time at double speed the fade would
    // already be over.
    TweenExt::FadeInByTweenAlpha(plain, 0.2f, 0.8f, 1.f, 0.5f);
    EXPECT_TRUE(plain->activeSelf());
    auto* added = plain->GetComponent<UI::UIWidget>();
    ASSERT_NE(added, nullptr);
    EXPECT_FLOAT_EQ(added->alpha(), 0.2f);
    Step(10, 0.1);  // 1 s of real time: delay passed, half-way through
    ASSERT_NE(plain->GetComponent<UI::UIWidget>(), nullptr);
    EXPECT_NEAR(plain->GetComponent<UI::UIWidget>()->alpha(), 0.5f, 0.07f);
    Step(6, 0.1);
    // One more frame, so that the removal of the added widget has taken effect.
    Step(1);
    EXPECT_EQ(plain->GetComponent<UI::UIWidget>(), nullptr);
    Engine::Time::SetTimeScale(1);

    // An object with its own widget keeps it, and each fade adds one more alpha tween.
    auto* owned = GameObject::Create("owned");
    auto* widget = owned->AddComponent<UI::UIWidget>();
    TweenExt::FadeInByTweenAlpha(owned, 0, 1, 0.5f, 0);
    TweenExt::FadeInByTweenAlpha(owned, 0, 1, 0.5f, 0);
    Step(10, 0.1);
    EXPECT_EQ(owned->GetComponent<UI::UIWidget>(), widget);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.f);
    EXPECT_EQ(owned->GetComponents<UI::TweenAlpha>().size(), 2u);
}

TEST_F(FadeMove, FadeOutHidesTheObjectWhenDone) {
    auto* o = GameObject::Create("o");
    auto* widget = o->AddComponent<UI::UIWidget>();
    TweenExt::FadeOutByTweenAlpha(o, 0.5f, 0.2f);
    // The first 0.1 s falls within the delay, so the widget keeps its full alpha and the object
    // stays shown.
    Step(1, 0.1);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(widget->alpha(), 1.f);
    Step(8, 0.1);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(widget->alpha(), 0.f);
    TweenExt::FadeOutByTweenAlpha(nullptr, 1, 0);  // logged, nothing else
}

TEST_F(FadeMove, CurveMoveOvershootsWithItsCurveAndEndsExactlyOnTheTarget) {
    auto* o = GameObject::Create("o");
    o->transform().SetLocalPosition({10, 0, 0});
    o->SetActive(false);
    // Rises to 1.5 at the middle and back to 1 at the end.
    const Anim::Curve curve(std::vector<Anim::Key>{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    // The curve scales the way from start to target: x = 10 + (20 - 10) * value, so the peak of
    // 1.5 gives 25 and the final 1 gives 20.
    runner_->StartCoroutine(TweenExt::MoveToEffect(o, curve, {20, 0, 0}, 1.f, 0.f, true));
    EXPECT_FALSE(o->activeSelf());  // a delay of 0 still waits a frame
    float highest = 0;
    for (int i = 0; i < 15; ++i) {
        Step(1, 0.1);
        // Frames may fall beside the exact middle of the curve, hence the tolerance of 0.5 on the
        // peak. The end position is compared exactly.
        highest = std::max(highest, o->transform().localPosition().x);
    }
    EXPECT_TRUE(o->activeSelf());
    EXPECT_NEAR(highest, 25.f, 0.5f);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{20, 0, 0}));

    // Without the flag the object ends hidden.
    runner_->StartCoroutine(TweenExt::MoveToEffect(o, curve, {0, 0, 0}, 0.3f, 0.2f, false));
    Step(10, 0.1);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform().localPosition(), Vector3::zero());
}

TEST_F(FadeMove, PlainMoveIsLinearClampedAndLeavesVisibilityAlone) {
    auto* o = GameObject::Create("o");
    const auto ref = runner_->StartCoroutine(TweenExt::MoveToEffect(o, {10, 20, 0}, 1.f, 0.f));
    // The first frame goes to the zero delay, so about 0.4 s of the move has run: x is near 4,
    // with a frame's travel of 1 allowed either way.
    Step(5, 0.1);
    EXPECT_NEAR(o->transform().localPosition().x, 4.f, 1.01f);
    // The target is twice as far in y as in x, so a ratio of 2 on the way means a straight line.
    EXPECT_NEAR(o->transform().localPosition().y / o->transform().localPosition().x, 2.f, 1e-4f);
    Step(10, 0.1);
    EXPECT_FALSE(ref.IsRunning());
    EXPECT_EQ(o->transform().localPosition(), (Vector3{10, 20, 0}));
    EXPECT_TRUE(o->activeSelf());

    // The moved object dying ends the routine quietly.
    auto* doomed = GameObject::Create("doomed");
    const auto r2 = runner_->StartCoroutine(TweenExt::MoveToEffect(doomed, {5, 0, 0}, 1.f, 0.5f));
    Step(2, 0.1);
    // Destroyed after 0.2 s, while the routine is still in its 0.5 s delay. The routine belongs to
    // the runner, which lives on, so it has to notice by itself that its object is gone.
    Engine::Destroy(doomed);
    Step(20, 0.1);
    EXPECT_FALSE(r2.IsRunning());
}

}  // namespace
