// The s10 physics wheel in its templates, on the fixed step: every multiple of the pay table comes
// to rest on a sector showing it, the run is the same every time, and the pointer drag spins it.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime/GameMessageType.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/WheelPayTable.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/MiniGameResultId.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Zeph::MiniGame {
namespace {

using Engine::GameObject;
// Seconds per frame, and also the fixed physics step that Build sets, so one frame advances the
// wheel by one step and fifty frames make a second.
constexpr double kStep = 0.02;

// Filled in by the listener that Build adds. `at` is engine time and means something once `count`
// is above zero; `count` also shows a second announcement, which the tests treat as an error.
struct Ended {
    int count = 0;
    float at = 0;
    std::shared_ptr<Data::IMiniGameResult> result;
};

class WheelPhysics : public TestSupport::EngineTest {
  protected:
    // The wheel and pin are loaded from templates by path, so the content root must be set before
    // Build. Clearing the cache makes the templates load from that root again.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
        Engine::Resources::ClearCache();
    }

    // Builds the wheel and pin beside each other as the game does, armed with `multiple`.
    DragWheel* Build(std::uint64_t seed, std::int32_t multiple) {
        // A test may call Build many times, so each call starts from a reset engine. The step
        // length and the seed are set after the reset and before anything is created, so that
        // whatever the wheel draws at random follows from `seed`.
        Engine::Reset();
        Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        Engine::Random::InitState(seed);
        GameObject* root = GameObject::Create("games");
        GameObject* wheel = Engine::Resources::Instantiate("Games/S10/S10Wheel", root);
        GameObject* pin = Engine::Resources::Instantiate("Games/S10/S10WheelPin", root);
        // A null return means a template did not load; callers check for it before using the
        // wheel.
        if (!wheel || !pin) return nullptr;
        // AWheelWithoutItsPinEndsItsSpinAtOnce looks the pin up by this name under the parent it
        // shares with the wheel.
        pin->SetName("wedge");
        ended_ = std::make_shared<Ended>();
        continued_ = 0;
        // The listener holds its own reference to this build's record, so an announcement from an
        // earlier wheel could not be counted in a later one.
        auto ended = ended_;
        Events::Messenger::AddListener<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
            GameMessageType::GAME_MSG_END_SPIN_WHEEL,
            [ended](std::shared_ptr<Data::IMiniGameResult> r, std::function<void()> next) {
                // Plays the part of whoever receives the end of the spin: it notes the result and
                // then calls `next`, without which `continued_` would stay 0.
                ++ended->count;
                ended->at = Engine::Time::time();
                ended->result = std::move(r);
                if (next) next();
            });
        auto result = std::make_shared<Data::MiniGameResult>("S10_Wheel", Data::MiniGameResultId::S10_Wheel);
        result->Multiplier(multiple);
        result->BonusPayout(multiple * 100);
        // The new objects get a frame to start before the message that arms the wheel is sent.
        Engine::RunFrames(1, kStep);
        // The continuation is handed over together with the result and is expected back in the
        // end-of-spin listener, which calls it. The argument types match those of that listener.
        Events::Messenger::Broadcast<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
            GameMessageType::GAME_MSG_WHEEL_INITIALIZE, result, [this] { ++continued_; });
        return wheel->GetComponent<DragWheel>();
    }

    // Frames until the end of the spin is announced, at most `seconds`.
    void RunUntilEnded(double seconds) {
        // Stops at the frame in which the count leaves zero, or quietly when the time is used up,
        // so callers must check `count` themselves. For 20 seconds that is about 1000 frames.
        for (int i = 0; i < static_cast<int>(seconds / kStep) && ended_->count == 0; ++i)
            Engine::RunFrames(1, kStep);
    }

    std::shared_ptr<Ended> ended_;
    int continued_ = 0;
};

TEST_F(WheelPhysics, EveryMultipleComesToRestOnItsSector) {
    // 0 is read as 100.
    const std::int32_t multiples[] = {50, 75, 100, 150, 200, 250, 300, 350, 400, 500, 1000, 0};
    for (std::int32_t m : multiples) {
        // Three seeds for each of twelve multiples give 36 separate builds, so a sector has to be
        // reached from more than one random start.
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("multiple " + std::to_string(m) + " seed " + std::to_string(seed));
            DragWheel* wheel = Build(seed, m);
            ASSERT_NE(wheel, nullptr);
            // Taken after Build, which has already run a frame, so the time measured below is that
            // of the spin alone.
            const float start = Engine::Time::time();
            Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
            // No frame has run since the broadcast: the wheel starts inside the message call.
            EXPECT_TRUE(wheel->_rotating);
            RunUntilEnded(20);
            ASSERT_EQ(ended_->count, 1);
            // Rules out a wheel that ran into its time limit; the sector check alone could pass by
            // luck in that case.
            EXPECT_FALSE(wheel->_gaveUp)
                << "rest " << wheel->WheelDegree() << " target " << wheel->_bonusWheelDegree;
            EXPECT_EQ(WheelMultipleAt(wheel->WheelDegree()), m ? m : 100) << "rest " << wheel->WheelDegree();
            // At most 15 s of turning and 1.5 s until the announcement; the 0.1 s on top allows
            // for five steps of rounding.
            EXPECT_LT(ended_->at - start, 15 + 1.5 + 0.1);
            EXPECT_EQ(continued_, 1) << "the continuation received with the result";
            // At rest: a while later it still shows the same sector.
            Engine::RunFrames(100, kStep);
            EXPECT_EQ(WheelMultipleAt(wheel->WheelDegree()), m ? m : 100) << "rest " << wheel->WheelDegree();
            EXPECT_EQ(ended_->count, 1);
        }
    }
}

// Compares a hash of the whole physics world rather than the final angle, so a difference in any
// state the hash covers shows up, even when the wheel stops on the same sector.
TEST_F(WheelPhysics, AFixedRunEndsInTheSameStateEveryTime) {
    auto run = [this](std::uint64_t seed) -> std::uint64_t {
        // Zero marks a failed build. The check on `first` below catches it; otherwise two failed
        // builds would count as equal.
        if (!Build(seed, 250)) return 0;
        Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
        // A fixed 600 frames, or 12 s, instead of RunUntilEnded: both runs must be hashed after
        // the same number of steps.
        Engine::RunFrames(600, kStep);
        return Physics::PhysicsScene::Current().world().StateHash();
    };
    const std::uint64_t first = run(7);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first) << "another rest angle and target give another run";
}

// Forces the time limit by taking the drag away, then checks that the announcement still comes and
// carries the result the wheel was armed with.
TEST_F(WheelPhysics, AWheelThatNeverSlowsIsGivenUpAndStillAnnouncesTheRecord) {
    TestSupport::LogCapture log;
    DragWheel* wheel = Build(3, 400);
    ASSERT_NE(wheel, nullptr);
    const float start = Engine::Time::time();
    // The spin is started first and the drag removed afterwards, so the change acts on a wheel
    // that is already turning.
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
    // Without drag it keeps turning 2 degrees a step or more: steering never takes hold.
    wheel->mRb->SetAngularDrag(0);
    RunUntilEnded(20);
    ASSERT_EQ(ended_->count, 1);
    EXPECT_TRUE(wheel->_gaveUp);
    EXPECT_TRUE(log.Contains("wheel not to dest dgree, current : "));
    // 15 s until the wheel gives up plus the 1.5 s delay puts the announcement at 16.5 s, within
    // five steps either way.
    EXPECT_NEAR(ended_->at - start, 15 + 1.5, 0.1);
    ASSERT_NE(ended_->result, nullptr);
    EXPECT_EQ(ended_->result->Multiplier(), 400) << "the record, never where the wheel rests";
}

// Follows one drag from a refused grab through hold and release to the end of the spin. No spin
// message is sent here, so EndDrag is what starts it.
TEST_F(WheelPhysics, ADragIsTakenOnlyOnTheWheelBeforeItsSpinAndTheReleaseSpinsIt) {
    DragWheel* wheel = Build(5, 100);
    ASSERT_NE(wheel, nullptr);
    // Pointer positions are given relative to the wheel's centre: 10 units to the right misses it,
    // 2 units to the right hits it.
    const Engine::Vector3 c = wheel->transform().position();
    EXPECT_FALSE(wheel->BeginDrag({c.x + 10, c.y})) << "nothing under the pointer";
    ASSERT_TRUE(wheel->BeginDrag({c.x + 2, c.y}));
    EXPECT_TRUE(wheel->dragging());
    EXPECT_FLOAT_EQ(wheel->mRb->angularDrag(), wheel->angularDrag) << "the hand's drag while held";
    const float before = wheel->mRb->angleDegrees();
    for (int i = 1; i <= 10; ++i) {
        // The pointer goes from (2, 0) to (1, 4) relative to the centre in ten steps, from 0 to
        // about 76 degrees counter-clockwise, so the body's angle has to grow.
        wheel->MoveDrag({c.x + 2 - 0.1f * i, c.y + 0.4f * i});
        Engine::RunFrames(1, kStep);
    }
    EXPECT_GT(wheel->mRb->angleDegrees(), before + 1) << "the spring pulls the wheel after the pointer";
    EXPECT_FALSE(wheel->_rotating);
    wheel->EndDrag();
    EXPECT_TRUE(wheel->_rotating) << "the release starts the spin";
    EXPECT_FLOAT_EQ(wheel->mRb->angularDrag(), 1.5f) << "the wheel's own drag back";
    EXPECT_FALSE(wheel->BeginDrag({c.x + 2, c.y})) << "no drag once spun";
    RunUntilEnded(20);
    EXPECT_EQ(ended_->count, 1);
    // The hand decides when the wheel starts, not where it stops: it still rests on the multiple
    // given to Build.
    EXPECT_EQ(WheelMultipleAt(wheel->WheelDegree()), 100);
}

TEST_F(WheelPhysics, AfterLeavingTheWheelRefusesSpinsAndTearingItDownKeepsOtherListeners) {
    DragWheel* wheel = Build(6, 50);
    ASSERT_NE(wheel, nullptr);
    // After this message both ways to start are closed: the spin message is ignored, and a grab at
    // a point that the drag test can use is refused.
    Events::Messenger::Broadcast("EXIT_WHEEL_GAME");
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
    EXPECT_FALSE(wheel->_rotating);
    const Engine::Vector3 c = wheel->transform().position();
    EXPECT_FALSE(wheel->BeginDrag({c.x + 2, c.y}));

    int screenSpins = 0;
    // A second listener on the very message the wheel listens to. If the wheel removed all
    // listeners of that message when destroyed, instead of its own, `screenSpins` would stay 0.
    Events::Messenger::AddListener<>(GameMessageType::GAME_MSG_DO_SPIN, [&] { ++screenSpins; });
    // Takes effect at once, so the broadcast that follows already meets a scene without the wheel.
    Engine::DestroyImmediate(wheel->gameObject());
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
    EXPECT_EQ(screenSpins, 1) << "the screen's own listener stays";
    EXPECT_FALSE(Events::Messenger::HasListener("EXIT_WHEEL_GAME"));
}

TEST_F(WheelPhysics, AWheelWithoutItsPinEndsItsSpinAtOnce) {
    TestSupport::LogCapture log;
    DragWheel* wheel = Build(4, 150);
    ASSERT_NE(wheel, nullptr);
    Engine::DestroyImmediate(wheel->gameObject()->parent()->FindChild("wedge"));
    // Makes the wheel go over its setup again with the pin gone, which is when the message is
    // logged.
    wheel->ResetWheelData();
    EXPECT_TRUE(log.Contains("is your fault!!!!!!!"));
    const float start = Engine::Time::time();
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
    EXPECT_FALSE(wheel->_rotating);
    // Twice the 1.5 s delay is time enough, since there is no turning to wait for.
    RunUntilEnded(3);
    ASSERT_EQ(ended_->count, 1);
    EXPECT_NEAR(ended_->at - start, 1.5, 0.05) << "announced after the result delay";
    EXPECT_EQ(ended_->result->Multiplier(), 150);
}

// Checks the table functions by themselves, without engine, scene or physics.
TEST(WheelPayTable, TargetsAndSectors) {
    struct Case {
        int multiple;
        std::vector<int> angles;
    };
    // Angles stand in the order in which the table offers them, as the picker below selects by
    // index. Leaving out the row for 0, which repeats that of 100, the targets are 10, 30, 50 and
    // so on to 350: eighteen sectors of 20 degrees, none shared by two multiples.
    const Case cases[] = {{50, {50, 130, 330}}, {75, {90, 290}},  {100, {10, 210}},  {0, {10, 210}},
                          {150, {190, 250}},    {200, {30, 150}}, {250, {110, 230}}, {300, {310}},
                          {350, {70}},          {400, {270}},     {500, {170}},      {1000, {350}}};
    for (const Case& c : cases) {
        for (int i = 0; i < static_cast<int>(c.angles.size()); ++i) {
            // The picker is given the number of angles `n` and returns an index. Returning `i`
            // walks through the list one angle at a time; falling back to 0 keeps the index in
            // range if the table has fewer angles than the case, and the comparison then fails.
            const auto got = WheelTargetDegree(c.multiple, [i](int n) { return n > i ? i : 0; });
            ASSERT_TRUE(got);
            EXPECT_EQ(*got, c.angles[static_cast<std::size_t>(i)]) << c.multiple;
            // The stop window 5 to 10 past the target shows the multiple.
            for (float past : {5.1f, 7.5f, 9.9f})
                EXPECT_EQ(WheelMultipleAt(static_cast<float>(*got) + past), c.multiple ? c.multiple : 100);
        }
    }
    // No picker is passed: an unknown multiple must be turned down before an angle is chosen.
    EXPECT_FALSE(WheelTargetDegree(60, nullptr)) << "a multiple the table does not carry";
    EXPECT_FALSE(WheelTargetDegree(-100, nullptr));
}

}  // namespace
}  // namespace Zeph::MiniGame
