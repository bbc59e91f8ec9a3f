#include "platform/tween/ObjectTweens.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIWidget.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class ObjectTweens : public TestSupport::EngineTest {};

TEST_F(ObjectTweens, EngineFramesDriveTweensOnScaledTime) {
    auto* o = GameObject::Create("o");
    int done = 0;
    Tween::LocalMove(o, {10, 0, 0}, 1).SetEase(Tween::Ease::Linear).OnComplete([&] { ++done; });
    Step(5);
    EXPECT_NEAR(o->transform().localPosition().x, 5, 1e-4);
    Engine::Time::SetTimeScale(0);
    Step(5);
    EXPECT_NEAR(o->transform().localPosition().x, 5, 1e-4);
    Engine::Time::SetTimeScale(1);
    Step(5);
    EXPECT_EQ(o->transform().localPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectTweens, WorldMoveScaleRotateAndFade) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    auto* o = GameObject::Create("o", parent);
    auto* w = o->AddComponent<UI::UIWidget>();
    Tween::Move(o, {0, 50, 0}, 0.5f);
    Tween::Scale(o, 3, 0.5f);
    Tween::LocalRotate(o, {0, 0, 45}, 0.5f);
    Tween::Fade(o, 0.25f, 0.5f);
    Step(5);
    EXPECT_EQ(o->transform().position(), (Vector3{0, 50, 0}));
    EXPECT_EQ(o->transform().localPosition(), (Vector3{-100, 50, 0}));
    EXPECT_EQ(o->transform().localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(o->transform().localEulerAngles(), (Vector3{0, 0, 45}));
    EXPECT_EQ(w->alpha(), 0.25f);
    EXPECT_FALSE(Tween::Fade(parent, 0, 1).IsActive());  // no widget to fade
}

TEST_F(ObjectTweens, PauseKillAndSpeedByObject) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    Tween::LocalMove(a, {10, 0, 0}, 1).SetEase(Tween::Ease::Linear);
    Tween::LocalMove(b, {10, 0, 0}, 20).SetSpeedBased().SetEase(Tween::Ease::Linear);  // 20 units/s
    EXPECT_EQ(Tween::Pause(a), 1);
    Step(3);
    EXPECT_EQ(a->transform().localPosition().x, 0);
    EXPECT_NEAR(b->transform().localPosition().x, 6, 1e-4);
    Tween::Play(a);
    Step(2);
    EXPECT_NEAR(a->transform().localPosition().x, 2, 1e-4);
    EXPECT_EQ(b->transform().localPosition().x, 10);
    EXPECT_EQ(Tween::Kill(a), 1);
    Step(2);
    EXPECT_NEAR(a->transform().localPosition().x, 2, 1e-4);
}

TEST_F(ObjectTweens, DestroyedObjectEndsItsTweensWithoutCompleting) {
    auto* o = GameObject::Create("o");
    int completed = 0;
    int killed = 0;
    auto h = Tween::Scale(o, 2, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Step(2);
    Engine::Destroy(o);
    Step(20);  // the setter never writes into the freed object (the sanitizer would see it)
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);

    // Completing a tween whose object is gone writes nothing either.
    auto* other = GameObject::Create("other");
    auto h2 = Tween::LocalMove(other, {5, 5, 5}, 1).OnComplete([&] { ++completed; });
    Engine::DestroyImmediate(other);
    h2.Complete();
    EXPECT_FALSE(h2.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(ObjectTweens, PathThroughCoinFlightPoints) {
    auto* coin = GameObject::Create("coin");
    const std::vector<Vector3> points{{0, 0, 0}, {30, 10, 0}, {60, -10, 0}, {100, 0, 0}};
    int done = 0;
    Tween::Path(coin, points, 1.68f).SetEase(Tween::Ease::InOutSine).OnComplete([&] { ++done; });
    Step(8);
    const auto mid = coin->transform().position();
    EXPECT_GT(mid.x, 0);
    EXPECT_LT(mid.x, 100);
    Step(9);
    EXPECT_EQ(coin->transform().position(), (Vector3{100, 0, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(ObjectTweens, ResetTakesEveryTweenAlong) {
    float x = 0;
    Tween::Float(0, 1, 1, [&](float v) { x = v; });
    Step(1);
    EXPECT_GT(Tween::ActiveCount(), 0);
    Engine::Reset();
    Tween::Update(0.1f, 0.1f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
