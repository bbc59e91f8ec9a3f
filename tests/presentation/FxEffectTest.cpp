// Effect players and path movers on a fixed clock: curved paths, effect placement, the stepped
// fill bar, restart on show, and the constant-speed path move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FxSupport.h"
#include "platform/anim/CurveAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UISprite.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/FxActave.h"
#include "presentation/effects/FxEnablePlay.h"
#include "presentation/effects/FxFillAmountPlayer.h"
#include "presentation/effects/FxPlayer.h"
#include "presentation/effects/FxTemplates.h"
#include "presentation/effects/SetSortingOrder.h"
#include "presentation/flights/FlyParticle.h"
#include "presentation/paths/LinearPathMover.h"
#include "presentation/paths/PathFlows.h"
#include "presentation/tweens/TweenExt.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Vector3;
// Frame length of the stepped tests below, where 30 steps make one second; the tolerance of the
// fill bar test counts on it.
constexpr double kFrame = 1.0 / 30;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Adds nothing to the engine fixture. The path vector test does without it because it calls a
// function on plain points and needs no objects or clock.
class EffectTest : public TestSupport::EngineTest {};

TEST(PathVectors, FourPointsRaisedAlongUpAndExtraPointsAtTheOrigin) {
    // All four factors multiply the distance of 10. The second point lies 0.5 * 10 = 5 along and
    // 0.1 * 10 = 1 up, the third 0.8 * 10 = 8 along and 0.05 * 10 = 0.5 up.
    const auto four = EffectManager::GetPathVectors({0, 0, 0}, {10, 0, 0}, 4, 0.5f, 0.8f, 0.1f, 0.05f);
    ASSERT_EQ(four.size(), 4u);
    ExpectNear(four[0], {0, 0, 0});
    ExpectNear(four[1], {5, 1, 0});
    ExpectNear(four[2], {8, 0.5f, 0});
    ExpectNear(four[3], {10, 0, 0});

    // With more than four points the target stays last, and the extra ones in between are left at
    // zero, so a path through them would pass the origin.
    const auto six = EffectManager::GetPathVectors({0, 0, 0}, {10, 0, 0}, 6, 0.5f, 0.8f, 0.1f, 0.05f);
    ASSERT_EQ(six.size(), 6u);
    ExpectNear(six[3], {0, 0, 0});
    ExpectNear(six[4], {0, 0, 0});
    ExpectNear(six[5], {10, 0, 0});
    // A count of zero gives an empty list, with not even the two ends in it.
    EXPECT_TRUE(EffectManager::GetPathVectors({}, {1, 0, 0}, 0, 0, 0, 0, 0).empty());
}

TEST_F(EffectTest, CreateParticlePlacesByWorldOrLocalPosition) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform().SetLocalPosition({100, 50, 0});
    const Engine::GameObject* prefab = FxTemplates::Get("Fx/CoinStar");
    ASSERT_NE(prefab, nullptr);
    // The last argument chooses how the position is read. False takes it as a world point, so the
    // parent's offset does not show; true takes it as local, and the parent at (100, 50) puts it
    // at (110, 60).
    Engine::GameObject* world = EffectManager::CreateParticle(prefab, parent, {10, 10, 0}, {2, 2, 2}, false);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->parent(), parent);
    EXPECT_TRUE(world->activeInHierarchy());
    ExpectNear(world->transform().position(), {10, 10, 0});
    ExpectNear(world->transform().localScale(), {2, 2, 2});
    Engine::GameObject* local = EffectManager::CreateParticle(prefab, parent, {10, 10, 0}, {1, 1, 1}, true);
    ExpectNear(local->transform().position(), {110, 60, 0});
    // A null template gives null and no object.
    EXPECT_EQ(EffectManager::CreateParticle(nullptr, parent, {}, {1, 1, 1}, true), nullptr);
}

TEST_F(EffectTest, FillBarStepsTowardsItsLevels) {
    Engine::GameObject* bar = Engine::GameObject::Create("Bar");
    Engine::GameObject* glow = Engine::GameObject::Create("Glow");
    // Starts hidden, so that finding it active later proves the player switched it on.
    glow->SetActive(false);
    auto* fill = bar->AddComponent<FxFillAmountPlayer>();
    // Five steps make a full bar of 1, so a step is worth 0.2. The glow comes on from 0.5 and goes
    // off below 0.45; the gap keeps it from flickering when the fill rests near one limit.
    fill->shutAmout = 5;
    fill->fillFullAmount = 1;
    fill->fxOnFillAmout = 0.5f;
    fill->fxOffFillAmount = 0.45f;
    fill->goFx = {glow};
    Step(1, kFrame);
    EXPECT_EQ(fill->CurrentAmount, 5);  // 0 steps start as a full bar
    EXPECT_FLOAT_EQ(fill->wantFillAmount, 1);
    Step(40, kFrame);
    // fxActive drops once the fill has reached its target. The fill moves by whole frame steps and
    // may end slightly past it, which is why the checks use bounds and not equality.
    EXPECT_FALSE(fill->fxActive);
    EXPECT_GE(fill->fillTemp, 1);
    EXPECT_TRUE(glow->activeSelf());

    // The count and the target change at once, while the fill follows frame by frame: 5 - 3 = 2
    // steps, and 2 / 5 = 0.4, which is below the glow's lower limit.
    fill->NumberLess();
    fill->NumberLess();
    fill->NumberLess();
    EXPECT_EQ(fill->CurrentAmount, 2);
    EXPECT_FLOAT_EQ(fill->wantFillAmount, 0.4f);
    Step(40, kFrame);
    EXPECT_LE(fill->fillTemp, 0.4f);
    EXPECT_GT(fill->fillTemp, 0.4f - 1.0f / 30 - 1e-4f);  // by at most one frame's step
    EXPECT_FALSE(glow->activeSelf());

    fill->CurrentAmount = 5;
    // Adding to a full bar is capped at shutAmout and leaves 5.
    fill->NumberAdd();
    EXPECT_EQ(fill->CurrentAmount, 5);

    // A target equal to the fill changes nothing and keeps animating.
    fill->fillTemp = 0.6f;
    fill->wantFillAmount = 0.6f;
    fill->fxActive = true;
    Step(3, kFrame);
    EXPECT_FLOAT_EQ(fill->fillTemp, 0.6f);
    EXPECT_TRUE(fill->fxActive);

    // The flag works as a one-time trigger: the next frame takes one step off, 5 to 4, and clears
    // it, so it does not count down in every frame.
    fill->fillLess = true;
    Step(1, kFrame);
    EXPECT_FALSE(fill->fillLess);
    EXPECT_EQ(fill->CurrentAmount, 4);
}

TEST_F(EffectTest, FillBarFromDataFindsItsGlowObjects) {
    // In data the glow objects are given by name, and the player turns "Glow" into the child of
    // that name. Its two of four steps ask for a fill of 2 / 4 = 0.5.
    const nlohmann::ordered_json bar = {
        {"name", "Bar"},
        {"components",
         {{{"type", "UISprite"}, {"settings", {{"type", "Filled"}, {"width", 100}, {"height", 10}}}},
          {{"type", "FxFillAmountPlayer"},
           {"settings", {{"shutAmout", 4}, {"CurrentAmount", 2}, {"speed", 2}, {"goFx", {"Glow"}}}}}}},
        {"children", {{{"name", "Glow"}, {"active", false}}}}};
    Engine::GameObject* o = Engine::Instantiate(bar);
    ASSERT_NE(o, nullptr);
    auto* fill = o->GetComponent<FxFillAmountPlayer>();
    ASSERT_NE(fill, nullptr);
    Step(1, kFrame);
    ASSERT_EQ(fill->goFx.size(), 1u);
    EXPECT_FLOAT_EQ(fill->wantFillAmount, 0.5f);
    // At a speed of 2 per second, 20 frames allow a change of 1.33, more than the 0.5 needed. The
    // player writes its fill to the UISprite on the same object.
    Step(20, kFrame);
    EXPECT_TRUE(o->FindChild("Glow")->activeSelf());
    EXPECT_GE(o->GetComponent<UI::UISprite>()->fillAmount(), 0.5f);
}

TEST_F(EffectTest, ShowingAnEffectAgainRestartsItsEmittersAndCurve) {
    Engine::GameObject* fx = FxTemplates::Spawn("Fx/CoinStar", nullptr);
    ASSERT_NE(fx, nullptr);
    auto* sparks = fx->FindChild("sparks")->GetComponent<Particles::ParticleEmitter>();
    auto* curve = fx->FindChild("shine")->GetComponent<Anim::CurveAnimation>();
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(curve, nullptr);
    // Looping keeps the curve from reaching its end during the steps below, whatever its duration.
    curve->SetLoop(true);
    Step(6, kFrame);
    EXPECT_GT(sparks->particleCount(), 0);
    EXPECT_GT(curve->elapsed(), 0.1f);

    // Stops the emitters first, so the emission found after the object is shown again must come
    // from the restart.
    fx->GetComponent<FxEnablePlay>()->offEmitParticle();
    EXPECT_FALSE(sparks->isEmitting());
    fx->SetActive(false);
    // The restart happens inside this call: the checks that follow see emitter and curve reset
    // before any frame has run.
    fx->SetActive(true);
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_EQ(sparks->particleCount(), 0);  // cleared, the burst comes with the next step
    EXPECT_FLOAT_EQ(curve->elapsed(), 0);
    EXPECT_TRUE(curve->isPlaying());
    Step(1, kFrame);
    EXPECT_GT(sparks->particleCount(), 0);
}

TEST_F(EffectTest, CurveAnimationScalesFromItsBaseAndRemovesItselfAtTheEnd) {
    Engine::GameObject* o = Engine::GameObject::Create("Pop");
    // A base other than 1 shows that the curve multiplies the object's own scale and does not
    // replace it.
    o->transform().SetLocalScale({10, 10, 1});
    auto* curve = o->AddComponent<Anim::CurveAnimation>();
    curve->Configure({{"duration", 0.5}, {"destroyOnEnd", true}, {"scale", {{0, 0}, {1, 2}}}});
    curve->ResetAndPlay();
    // 0.375 s is 0.75 of the duration, and the keys run from 0 to 2 over the whole of it, so the
    // factor is 1.5 and x becomes 15.
    Step(3, 0.125);
    EXPECT_NEAR(o->transform().localScale().x, 10 * 2 * 0.75f, 1e-3f);
    curve->ResetAndPlay();  // a replay starts from the same base, never compounding
    EXPECT_NEAR(o->transform().localScale().x, 0, 1e-3f);
    // The reference turns false once its object is destroyed. 0.75 s of steps goes past the 0.5 s
    // duration, at which destroyOnEnd removes the whole object.
    Engine::ObjectRef ref(o);
    Step(6, 0.125);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(curve == nullptr);
}

// A copy takes the settings the original was given and nothing else: the ones never given are no
// bad values.
TEST_F(EffectTest, CurveAnimationCopiesOnlyTheSettingsItWasGiven) {
    Engine::GameObject* o = Engine::GameObject::Create("Pop");
    auto* curve = o->AddComponent<Anim::CurveAnimation>();
    curve->Configure({{"duration", 0.5}, {"destroyOnEnd", true}, {"scale", {{0, 0}, {1, 2}}}});
    // Capturing starts after Configure, so a line found here comes from the copying alone.
    TestSupport::LogCapture log;
    Engine::GameObject* copy = Engine::Instantiate(o);
    ASSERT_NE(copy, nullptr);
    // The streamed part is evaluated just when the check fails, and then there is at least one
    // line, so front() is not called on an empty list.
    EXPECT_FALSE(log.Contains("CurveAnimation")) << log.Lines().front().text;
    auto* copied = copy->GetComponent<Anim::CurveAnimation>();
    ASSERT_NE(copied, nullptr);
    copied->ResetAndPlay();
    Step(2, 0.125);
    EXPECT_NEAR(copy->transform().localScale().x, 1.0f, 1e-3f);  // its scale curve came along
}

TEST_F(EffectTest, TwoEnergyStarsEachCallTheirOwnCallbackAfterTheirFlight) {
    Engine::GameObject* holder = Engine::GameObject::Create("Energy");
    Engine::GameObject* camera = Engine::GameObject::Create("fx");
    Engine::GameObject* begin = Engine::GameObject::Create("b");
    Engine::GameObject* end = Engine::GameObject::Create("e");
    end->transform().SetLocalPosition({300, 200, 0});
    auto* fly = holder->AddComponent<FlyParticle>();
    fly->_fxCamera = camera;
    fly->_starBegin = begin;
    fly->_starEnd = end;
    fly->pfxUpStarPlanPrefab = "Fx/ExpStar";
    fly->pfxShinePrefab = "Fx/ExpShine";
    std::vector<std::pair<int, double>> calls;
    const double t0 = Engine::Time::timeAsDouble();
    // The message carries a callback for the receiver to run when its star arrives. The id is
    // copied into it because raise has long returned by then; the list is held by reference and
    // outlives the steps.
    auto raise = [&](int id) {
        Events::Messenger::Broadcast<std::function<void()>>(
            GameMessageType::REFRESH_MYENERGY_ANIMATION, std::function<void()>([&calls, id, t0] {
                calls.emplace_back(id, Engine::Time::timeAsDouble() - t0);
            }));
    };
    raise(1);
    // 15 frames are 0.5 s, so the second star leaves while the first is still in the air, and both
    // copies exist side by side.
    Step(15, kFrame);
    raise(2);
    EXPECT_EQ(FxTest::ChildrenNamed(camera, "ExpStar"), 2);
    Step(75, kFrame);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, 1);
    // A flight takes 2 s. The second star left at 0.5 s and so reports at 2.5 s, which shows that
    // the two do not share or overwrite one callback.
    EXPECT_NEAR(calls[0].second, 2.0, 0.05);
    EXPECT_EQ(calls[1].first, 2);
    EXPECT_NEAR(calls[1].second, 2.5, 0.05);
}

TEST_F(EffectTest, LinearPathMoveKeepsOneSpeedAndCallsBackOnce) {
    Engine::GameObject* o = Engine::GameObject::Create("Mover");
    int called = 0;
    // The segments are 5 and 12 long, 17 in all, so 1.7 s gives a speed of 10. Speed is constant
    // over the path, so the first segment takes 0.5 s and the second 1.2 s.
    TweenExt::LinearPathMove(o, {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}, 1.7f, false, [&] { ++called; });
    auto* mover = o->GetComponent<LinearPathMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 10);
    Step(5, 0.1);  // 0.5 s: the first segment is done
    ExpectNear(o->transform().position(), {3, 4, 0}, 0.05f);
    Step(6, 0.1);  // 1.1 s: half of the second
    ExpectNear(o->transform().position(), {3, 4, 6}, 0.15f);
    Step(8, 0.1);
    ExpectNear(o->transform().position(), {3, 4, 12}, 1e-3f);
    EXPECT_EQ(called, 1);
    // The mover takes itself off the object at the end, which also rules out a second callback in
    // the steps below.
    EXPECT_EQ(o->GetComponent<LinearPathMover>(), nullptr);
    Step(3, 0.1);
    EXPECT_EQ(called, 1);
}

TEST_F(EffectTest, DestroyingTheMoverHalfwayStillCallsBackOnce) {
    Engine::GameObject* o = Engine::GameObject::Create("Mover");
    int called = 0;
    LinearPathMover::LinearPathMove(o, {{0, 0, 0}, {10, 0, 0}}, 1, true, [&] { ++called; });
    Step(5, 0.1);
    // The callback is still owed when the object dies on the way, so code that waits for it is not
    // left hanging.
    Engine::Destroy(o);
    Step(10, 0.1);
    EXPECT_EQ(called, 1);

    // One point: placed, removed and called back at once.
    Engine::GameObject* p = Engine::GameObject::Create("Point");
    // There is no segment to travel, so the object is put on the point. The counter is shared with
    // the first half, hence the expected 2.
    LinearPathMover::LinearPathMove(p, {{7, 7, 0}}, 1, false, [&] { ++called; });
    Step(1, 0.1);
    ExpectNear(p->transform().position(), {7, 7, 0});
    EXPECT_EQ(called, 2);
}

TEST_F(EffectTest, LineFlowVisitsItsWaypointsAndStartsOver) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform().SetLocalPosition({100, 0, 0});
    Engine::GameObject* o = Engine::GameObject::Create("Flow", parent);
    // Inactive while it is set up, so the flow starts with its waypoints filled in. Activating it
    // places it on waypoint 0 at once, which is the parent's position in the world.
    o->SetActive(false);
    auto* flow = o->AddComponent<LineFlow>();
    flow->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    flow->moveSpeed = 10;
    o->SetActive(true);
    ExpectNear(o->transform().position(), {100, 0, 0});
    // A move starts in the frame after the one before it ends: a frame of lag per waypoint.
    Step(15, 0.1);  // waypoint 0 at once, 1 s to waypoint 1, about half way to waypoint 2
    ExpectNear(o->transform().localPosition(), {10, 4.5f, 0}, 0.6f);
    Step(9, 0.1);  // past the last: back on waypoint 0 and on its way to waypoint 1 again
    EXPECT_GT(o->transform().localPosition().x, 0);
    EXPECT_LT(o->transform().localPosition().x, 5);
    // A y of 0 means it jumped back to waypoint 0 and is on the first leg again; flying back from
    // (10, 10, 0) would show some height.
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0);
}

TEST_F(EffectTest, FollowTrailsAMovingTarget) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Engine::GameObject* o = Engine::GameObject::Create("Follower");
    o->AddComponent<Follow>()->target = target;
    // The target moves 10 per frame and stops at 19 * 10 = 190, the value that the follower must
    // stay below now and reach later.
    for (int i = 0; i < 20; ++i) {
        target->transform().SetLocalPosition({float(i) * 10, 0, 0});
        Step(1, 0.1);
    }
    const float x = o->transform().position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 190);  // behind
    Step(25, 0.1);
    ExpectNear(o->transform().position(), {190, 0, 0}, 1e-2f);  // at rest 2 s after the target stops
}

TEST_F(EffectTest, DelayedSpawnPlacesTheEffectAfterItsDelay) {
    Engine::GameObject* parent = Engine::GameObject::Create("FxParent");
    parent->transform().SetLocalPosition({10, 20, 0});
    Engine::GameObject* at = Engine::GameObject::Create("At");
    at->transform().SetLocalPosition({5, 5, 0});
    auto* player = Engine::GameObject::Create("Player")->AddComponent<FxPlayer>();
    player->FxPerfabs = "Fx/jinbi";
    player->targetFxParent = parent;
    player->fxPosition = {1, 2, 0};
    player->fxLocalScale = {3, 3, 1};
    player->onEnablePlay = true;
    player->fxStartDelayTime = 0.5f;
    player->fxEndDelayTime = 1;
    // The returned reference covers the whole run: 0.5 s of waiting, the spawn and the 1 s end
    // delay. It is what tells below that the run lasts beyond the spawn.
    const Engine::RoutineRef run = player->OnPlay();
    // 0.4 s is still within the start delay, so there is no child yet; two more frames pass 0.5 s.
    Step(4, 0.1);
    EXPECT_EQ(parent->childCount(), 0);
    Step(2, 0.1);
    ASSERT_EQ(parent->childCount(), 1);
    Engine::GameObject* fx = parent->GetChild(0);
    // The position is relative to the effect parent: (10, 20) + (1, 2) = (11, 22).
    ExpectNear(fx->transform().position(), {11, 22, 0});
    ExpectNear(fx->transform().localScale(), {3, 3, 1});
    EXPECT_TRUE(fx->activeInHierarchy());
    EXPECT_NE(fx->GetComponent<FxEnablePlay>(), nullptr);  // given to the template
    EXPECT_TRUE(run.IsRunning());
    Step(11, 0.1);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(parent->childCount(), 1);  // the copy stays

    // A transform takes the place of fxPosition and is not added to it: (10, 20) + (5, 5) = (15,
    // 25), where adding both would give (16, 27).
    player->fxTransform = at;
    player->fxStartDelayTime = 0;
    player->OnPlay();
    Step(1, 0.1);  // a wait of 0 s still lasts until the next frame
    ASSERT_EQ(parent->childCount(), 2);
    ExpectNear(parent->GetChild(1)->transform().position(), {15, 25, 0});
}

TEST_F(EffectTest, SortingOrderAndShowHideHelpers) {
    Engine::GameObject* o = Engine::GameObject::Create("Sprite");
    auto* sprite = o->AddComponent<Render::SpriteRenderer>();
    // The order reaches the sprite in the first frame and not when the component is added, which
    // is why the field can still be set after AddComponent.
    o->AddComponent<setSortingOrder>()->_sortingOrder = 50;
    EXPECT_EQ(sprite->sortingOrder, 0);
    Step(1, kFrame);
    EXPECT_EQ(sprite->sortingOrder, 50);

    auto* act = o->AddComponent<FxActave>();
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    // These helpers switch the object passed in and not the one they sit on. A null argument is
    // accepted and does nothing.
    act->ToDiactive(target);
    EXPECT_FALSE(target->activeSelf());
    act->ToActive(target);
    EXPECT_TRUE(target->activeSelf());
    act->ToActive(nullptr);
}

TEST_F(EffectTest, FlowEffectFliesItsPathThenRunsTheEndAction) {
    Engine::GameObject* camera = Engine::GameObject::Create("fx");
    camera->transform().SetLocalPosition({100, 0, 0});
    // The owner's part here is to run the coroutine; the effect itself hangs under camera.
    auto* owner = Engine::GameObject::Create("Owner")->AddComponent<FxEnablePlay>();
    int ended = 0;
    // The distance of 200 puts the raised points at (100, 20) and (160, 10).
    const auto path = EffectManager::GetPathVectors({0, 0, 0}, {200, 0, 0}, 4, 0.5f, 0.8f, 0.1f, 0.05f);
    owner->StartCoroutine(EffectManager::FlyFlowEffectsLocalPos(
        FxTemplates::Get("Fx/jinbi"), camera, {0, 0, 0}, {1, 1, 1}, path, 1, [&] { ++ended; }));
    // The coroutine runs up to its first wait inside StartCoroutine, so the copy exists before any
    // step. Its start position is local to camera, which makes it 100 in the world, while the
    // flight ends at 200 and not at 300.
    ASSERT_EQ(camera->childCount(), 1);
    Engine::GameObject* fx = camera->GetChild(0);
    ExpectNear(fx->transform().position(), {100, 0, 0});
    Step(5, 0.1);
    EXPECT_GT(fx->transform().position().y, 0);  // raised off the straight line
    EXPECT_EQ(ended, 0);
    Step(6, 0.1);
    EXPECT_EQ(ended, 1);
    ExpectNear(fx->transform().position(), {200, 0, 0}, 1e-3f);  // the path is in world points
    EXPECT_EQ(camera->childCount(), 1);                          // left in place
}

TEST_F(EffectTest, PathDecorationsReadTheirPointsFromData) {
    // In these braces a list of pairs that start with a string becomes an object, and other lists
    // become arrays. The waypoint with two numbers gets a z of 0.
    const nlohmann::ordered_json flow = {
        {"name", "Flow"},
        {"components",
         {{{"type", "LineFlow"}, {"settings", {{"moveSpeed", 20}, {"waypoints", {{0, 0, 0}, {5, 5}}}}}},
          {{"type", "selfFlyOnPath"}, {"settings", {{"flyTime", 3}, {"pointPostion", {{1, 2, 3}}}}}}}}};
    Engine::GameObject* o = Engine::Instantiate(flow);
    ASSERT_NE(o, nullptr);
    auto* line = o->GetComponent<LineFlow>();
    EXPECT_EQ(line->moveSpeed, 20);
    ASSERT_EQ(line->waypoints.size(), 2u);
    ExpectNear(line->waypoints[1], {5, 5, 0});
    auto* self = o->GetComponent<selfFlyOnPath>();
    EXPECT_FLOAT_EQ(self->flyTime, 3);
    ASSERT_EQ(self->pointPostion.size(), 1u);
    ExpectNear(self->pointPostion[0], {1, 2, 3});
}

TEST_F(EffectTest, PathFlowAndSelfFlyLoopWithoutEnd) {
    Engine::GameObject* parent = Engine::GameObject::Create("Frame");
    auto* flow = Engine::GameObject::Create("Corners", parent)->AddComponent<PathFlow>();
    flow->upLeft = {-100, 50, 0};
    flow->upRight = {100, 50, 0};
    flow->downRight = {100, -50, 0};
    flow->downLeft = {-100, -50, 0};
    flow->flyObjectPrefab = "Fx/jinbi";
    flow->flyTime = 1;
    Engine::GameObject* self = Engine::GameObject::Create("Self");
    auto* fly = self->AddComponent<selfFlyOnPath>();
    fly->pointPostion = {{10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    // Both components were filled in after being added, and they take up their settings with this
    // first frame: the flying object is spawned under the flow's parent, and the points are turned
    // into a path.
    Step(1, 0.1);
    ASSERT_TRUE(flow->flyGO);
    EXPECT_EQ(flow->flyGO->parent(), parent);
    EXPECT_EQ(fly->path.size(), 3u);
    Step(10, 0.1);
    // 1.1 s have passed, more than the flyTime of 1 s, so the first flight is over and what
    // follows is the repeating part.
    EXPECT_TRUE(flow->endFly);
    Step(25, 0.1);  // still going round, on the loop
    // A copy of the position, so the later comparison shows movement. 3.9 s after the start both
    // objects must still have a running tween.
    const Vector3 at = flow->flyGO->transform().position();
    Step(3, 0.1);
    EXPECT_NE(flow->flyGO->transform().position(), at);
    EXPECT_TRUE(Tween::IsTweening(self));
    EXPECT_TRUE(Tween::IsTweening(flow->flyGO.get()));
}

}  // namespace
