/*
 * Checks the engine's notion of time and what hangs on it: frame deltas, fixed steps, queued
 * input, the main loop with its pacing, and application settings. Time moves when a test steps a
 * frame or runs the loop, so results do not depend on the machine's speed. Scaled and unscaled
 * time advance side by side from the same frame length, and fixed steps draw on the scaled one.
 * Rejected settings must leave the earlier value in force.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Driver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Time;

class Clock : public TestSupport::EngineTest {};

TEST_F(Clock, AdvancesOnlyThroughFramesAndHonoursTheScale) {
    Step(2, 0.25);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    ASSERT_TRUE(Time::SetTimeScale(0.5f));
    // Half scale turns the 0.25 s frame into 0.125 s, so scaled time reaches 0.5 + 0.125 = 0.625
    // while unscaled time reaches 0.75.
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::time(), 0.625f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);

    // Bad input leaves the state as it was.
    TestSupport::LogCapture log;
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(Time::SetTimeScale(bad));
        EXPECT_FALSE(Time::SetFixedDeltaTime(bad));
    }
    // Zero is refused for the fixed step, since steps of no length would never use up the time,
    // but it is a valid time scale and means paused.
    EXPECT_FALSE(Time::SetFixedDeltaTime(0));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Step(1, -3);
    Step(1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);  // counted as 0
    // The two frames with bad lengths still count: 2 + 1 + 2 = 5.
    EXPECT_EQ(Time::frameCount(), 5);
}

// Writes into a vector owned by the test, so `order` must be set before the first fixed step runs.
class Body : public Engine::Component {
  public:
    std::vector<std::string>* order = nullptr;
    void FixedUpdate() override { order->push_back("fixed"); }
};
// Has no FixedUpdate of its own; its object shows that such components add nothing to the recorded
// order.
class NoFixed : public Engine::Component {};

TEST_F(Clock, FixedStepHooksRunPerStepOfScaledTime) {
    int steps = 0;
    const auto id = Engine::AddFrameHook(Engine::FramePhase::FixedStep, [&] { ++steps; });
    std::vector<std::string> order;
    Engine::GameObject::Create("body")->AddComponent<Body>()->order = &order;
    Engine::GameObject::Create("plain")->AddComponent<NoFixed>();
    Engine::AddFrameHook(Engine::FramePhase::FixedStep, [&] { order.push_back("physics"); });
    Step(1, 0.05);  // 2 steps of 0.02, 0.01 carried
    EXPECT_EQ(steps, 2);
    // Within a step, components run before the hooks, and a step finishes both before the next
    // begins. A physics hook therefore sees what FixedUpdate did in the same step.
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "physics", "fixed", "physics"}));
    Step(1, 0.03);  // 0.04 -> 2 more
    EXPECT_EQ(steps, 4);
    Time::SetTimeScale(0);
    Step(10, 0.1);
    EXPECT_EQ(steps, 4);
    Time::SetTimeScale(1);
    // At 0.02 s a step, 10 s would ask for 500 steps; the cap allows 8, taking the count from 4 to
    // 12.
    Step(1, 10.0);  // a long stall is capped
    EXPECT_EQ(steps, 12);
    Engine::RemoveFrameHook(id);
    Step(1, 0.1);
    EXPECT_EQ(steps, 12);
}

// Queued input waits for the next frame to begin. A key press lasts for that one frame, while a
// pointer stays held after its Down event until something releases it.
TEST_F(Clock, KeysQueuedBeforeAFrameAreThatFramesInput) {
    Engine::Input::QueueKey(Engine::KeyCode::Escape);
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Return));
    Step();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));

    Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Down, {3, 4}});
    Step();
    EXPECT_TRUE(Engine::Input::pointerHeld());
    EXPECT_EQ(Engine::Input::pointerPosition(), (Engine::Vector2{3, 4}));
    EXPECT_EQ(Engine::Input::pointerEvents().size(), 1u);
}

// Asks to quit from its own Update on the frame numbered `limit`, and records whether the quit
// notice arrived.
class QuitAfter : public Engine::Component {
  public:
    int frames = 0;
    int limit = 3;
    bool told = false;
    void Update() override {
        if (++frames == limit) Engine::Application::Quit();
    }
    void OnApplicationQuit() override { told = true; }
};

TEST_F(Clock, TheDriverStopsAtItsFrameLimitOrAtQuit) {
    auto* q = Engine::GameObject::Create("q")->AddComponent<QuitAfter>();
    // A limit far beyond the 7 frames keeps Quit out of this half, so the notice it receives comes
    // from the frame limit. Seven frames of 0.5 s give 3.5 s.
    q->limit = 1000;
    EXPECT_EQ(Engine::RunLoop({.max_frames = 7, .real_time = false, .fixed_step = 0.5}), 7);
    EXPECT_FLOAT_EQ(Time::time(), 3.5f);
    EXPECT_TRUE(q->told);

    Engine::Reset();
    // The reset ends the life of the earlier object, so `q` must be assigned again before use.
    q = Engine::GameObject::Create("q")->AddComponent<QuitAfter>();
    EXPECT_EQ(Engine::RunLoop({}), 3);
    EXPECT_TRUE(Engine::Application::isQuitting());
    EXPECT_TRUE(q->told);
}

// The real-time loop's schedule, on a clock the test drives: frames stay a period apart from when
// the first was due however late each sleep wakes, and a loop that fell behind starts afresh
// instead of running the frames it missed back to back.
TEST(FramePacer, KeepsFramesAPeriodApartWithoutDriftOrBursts) {
    using namespace std::chrono;
    using P = Engine::FramePacer;
    const P::Clock::time_point start{seconds(100)};
    const auto period = duration_cast<P::Clock::duration>(duration<double>(1.0 / 30));
    P pacer;
    pacer.Restart(start);
    // Each frame asks for its successor 0.3 ms after its own due time (a sleep that overshot).
    P::Clock::time_point due = start;
    for (int frame = 1; frame <= 300; ++frame) {
        // If the schedule were measured from the wake time, the 0.3 ms would add up to 90 ms over
        // 300 frames, almost three periods.
        due = pacer.Next(due + microseconds(300), period);
        ASSERT_EQ(due, start + frame * period) << frame;
    }
    // A frame a little late is followed at once, and the schedule holds.
    EXPECT_EQ(pacer.Next(due + period + milliseconds(5), period), due + period);
    due += period;
    // One that overran by several periods: the next is due now, the one after a period on.
    const auto late = due + 4 * period;
    // The return value is the present moment, not one of the four missed due times, and it becomes
    // the new base: the following frame is due at late + period.
    EXPECT_EQ(pacer.Next(late, period), late);
    EXPECT_EQ(pacer.Next(late + milliseconds(2), period), late + period);
}

TEST_F(Clock, ApplicationSettingsAreGuarded) {
    const auto nested = dataDir() / "a" / "b";
    EXPECT_TRUE(Engine::Application::SetPersistentDataPath(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(Engine::Application::persistentDataPath(), nested);
    TestSupport::LogCapture log;
    // The temporary stream closes at the end of the statement, so the file exists when its path is
    // offered as a directory.
    std::ofstream(dataDir() / "file") << "x";
    EXPECT_FALSE(Engine::Application::SetPersistentDataPath(dataDir() / "file"));
    EXPECT_EQ(Engine::Application::persistentDataPath(), nested);

    // One bad dimension rejects the pair, and the width keeps its earlier 1280.
    Engine::Application::SetScreenSize(0, 10);
    EXPECT_EQ(Engine::Application::screenWidth(), 1280);
    Engine::Application::SetScreenSize(720, 1280);
    EXPECT_EQ(Engine::Application::screenHeight(), 1280);
    Engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    // Zero is not refused but stored as -1, replacing the 30 set before.
    Engine::Application::SetTargetFrameRate(0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), -1);
}

}  // namespace
