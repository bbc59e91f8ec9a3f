/*
 * Drives GameClock's waits and pause listeners through hand-stepped frames. The pause flag is
 * static, so the fixture clears it around each test, and every wait runs on a component of a fresh
 * host object. A test starts a wait, steps frames while changing the pause flag, time scale or
 * host, then asks the returned routine handle whether it still runs.
 */
#include "presentation/clock/GameClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"

namespace {

using Engine::GameObject;

class Host : public Engine::Component {};

class GameClockTest : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameClock::SetPaused(false);
        host_ = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        GameClock::SetPaused(false);
        EngineTest::TearDown();
    }
    // Frames of `dt` until the routine ends, with a deadline; the game time it took.
    static double RunUntilDone(const Engine::RoutineRef& r, double dt = 0.1, int maxFrames = 1000) {
        // Measured in scaled game time, so the result can overshoot the wait by up to one frame.
        // The frame limit makes a stuck wait fail the expectation below instead of looping
        // forever.
        const double start = Engine::Time::timeAsDouble();
        for (int i = 0; i < maxFrames && r.IsRunning(); ++i)
            Step(1, dt);
        EXPECT_FALSE(r.IsRunning());
        return Engine::Time::timeAsDouble() - start;
    }
    Host* host_ = nullptr;
};

TEST_F(GameClockTest, ZeroOrNegativeWaitEndsAtItsFirstStep) {
    for (const float t : {0.f, -1.f}) {
        const auto r = GameClock::WaitForSeconds(host_, t);
        // No frame is stepped before this check, so the wait must already finish inside the call
        // that starts it.
        EXPECT_FALSE(r.IsRunning()) << t;
    }
}

TEST_F(GameClockTest, WaitCountsOnlyUnpausedScaledTime) {
    const auto r = GameClock::WaitForSeconds(host_, 1.f);
    Step(4, 0.1);  // 0.4 s counted
    GameClock::SetPaused(true);
    Step(50, 0.1);  // 5 s paused
    EXPECT_TRUE(r.IsRunning());
    GameClock::SetPaused(false);
    const double after = RunUntilDone(r);
    // 1 s less the 0.4 s counted before the pause leaves 0.6 s; the tolerance is just over one 0.1
    // s frame.
    EXPECT_NEAR(after, 0.6, 0.11);
}

TEST_F(GameClockTest, TimeScaleShortensTheRealWait) {
    Engine::Time::SetTimeScale(2);
    const auto r = GameClock::WaitForSeconds(host_, 1.f);
    const float realStart = Engine::Time::realtimeSinceStartup();
    for (int i = 0; i < 100 && r.IsRunning(); ++i)
        Step(1, 0.05);
    EXPECT_FALSE(r.IsRunning());
    // At scale 2, 1 s of game time passes in 0.5 s of real time, about ten 0.05 s frames.
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup() - realStart, 0.5, 0.06);
    Engine::Time::SetTimeScale(1);
}

TEST_F(GameClockTest, WaitUntilHoldsWhilePausedThenEnds) {
    GameClock::SetPaused(true);
    const auto r = GameClock::WaitUntilSeconds(host_, 1.f);
    Step(30, 0.1);
    EXPECT_TRUE(r.IsRunning());
    GameClock::SetPaused(false);
    // The 3 s spent paused already exceed the 1 s wait, so a single unpaused frame ends it, unlike
    // WaitForSeconds, which would still have its full second to count.
    Step(1, 0.1);
    EXPECT_FALSE(r.IsRunning());
}

TEST_F(GameClockTest, EveryWriteTellsTheListenersUntilTheyUnsubscribe) {
    std::vector<bool> heard;
    const auto id = GameClock::SubscribeOnPaused([&](bool p) { heard.push_back(p); });
    GameClock::SetPaused(false);  // unchanged, still told
    GameClock::SetPaused(true);
    GameClock::UnsubscribeOnPaused(id);
    GameClock::SetPaused(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(GameClock::Paused());
}

TEST_F(GameClockTest, AListenerAddedDuringACallHearsFromTheNextWrite) {
    int late = 0;
    GameClock::ListenerId second = 0;
    const auto first = GameClock::SubscribeOnPaused([&](bool) {
        // The first listener runs on every write; the zero check keeps it from subscribing another
        // one each time.
        if (second == 0) second = GameClock::SubscribeOnPaused([&](bool) { ++late; });
    });
    GameClock::SetPaused(false);
    EXPECT_EQ(late, 0);
    GameClock::SetPaused(false);
    EXPECT_EQ(late, 1);
    GameClock::UnsubscribeOnPaused(first);
    GameClock::UnsubscribeOnPaused(second);
}

TEST_F(GameClockTest, ADestroyedHostStopsItsWait) {
    const auto r = GameClock::WaitForSeconds(host_, 5.f);
    Engine::Destroy(host_->gameObject());
    Step(2);
    EXPECT_FALSE(r.IsRunning());
}

}  // namespace
