/*
 * Checks when coroutines started on a component resume, and what ends them. Host offers one small
 * routine per kind of wait; a test starts it, runs frames of 0.1 s with Step, and reads the host's
 * log or the frame number noted there. A routine runs at once up to its first wait, so some
 * entries exist before any frame has run. Routines end with their component, on deactivation of
 * their object, when stopped, or through an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using Engine::Routine;
using Engine::Time;

class Host : public Engine::Component {
  public:
    std::vector<std::string> log;
    // Frame in which a timed wait ended; -1 means that it has not ended yet.
    std::int64_t done_frame = -1;

    Routine WaitScaled(double seconds) {
        co_await Engine::WaitForSeconds(seconds);
        done_frame = Time::frameCount();
    }
    Routine WaitReal(double seconds) {
        co_await Engine::WaitForSecondsRealtime(seconds);
        done_frame = Time::frameCount();
    }
    // Logs once at the start and once per frame: Steps("c", 2) gives c0 at once, c1 in the next
    // frame and c-end in the one after. The tag is taken by value, so it lives in the routine's
    // own frame across the waits.
    Routine Steps(std::string tag, int count) {
        for (int i = 0; i < count; ++i) {
            log.push_back(tag + std::to_string(i));
            co_await Engine::NextFrame();
        }
        log.push_back(tag + "-end");
    }
    // Counts live routine frames: the destructor of a local runs when a frame is destroyed.
    struct Alive {
        int* count;
        explicit Alive(int* c) : count(c) { ++*count; }
        ~Alive() { --*count; }
    };
    int frames_alive = 0;
    Routine Forever(std::string tag) {
        // This local is destroyed together with the suspended routine, which is the only way out
        // of the endless loop below.
        Alive alive(&frames_alive);
        while (true) {
            log.push_back(tag);
            co_await Engine::NextFrame();
        }
    }
    Routine AtEndOfFrame() {
        co_await Engine::WaitForEndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    bool flag = false;
    Routine Until() {
        co_await Engine::WaitUntil([this] { return flag; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        co_await Engine::NextFrame();
        throw std::runtime_error("routine broke");
    }
    Engine::RoutineRef other;
    Routine StopsOther() {
        co_await Engine::NextFrame();
        StopCoroutine(other);
        log.push_back("stopped-other");
        auto started = StartCoroutine(Steps("n", 1));  // runs at once up to its first wait
        log.push_back(started.IsRunning() ? "started-running" : "started-done");
        // Stopping does not cut off the running code: the next line is still logged, and only the
        // wait after it ends the routine.
        StopAllCoroutines();  // including this one: it ends at its next wait
        log.push_back("after-stop-all");
        co_await Engine::NextFrame();
        log.push_back("never");
    }
    Routine AwaitsRef(Engine::RoutineRef target) {
        // Waits for a routine that was started elsewhere, possibly on another component, and goes
        // on whether that one finished or was stopped.
        co_await target;
        log.push_back("ref-done@" + std::to_string(Time::frameCount()));
    }
    Routine Parent() {
        log.push_back("parent-start");
        auto child = Steps("c", 2);
        co_await child;
        log.push_back("parent-end@" + std::to_string(Time::frameCount()));
    }
};

class Routines : public TestSupport::EngineTest {};

// The expected frame is seconds / (0.1 x scale), and at least 1: at scale 0.5, one second takes 1
// / 0.05 = 20 frames, and a wait of 0 still takes one.
struct ScaleCase {
    float scale;
    double seconds;
    std::int64_t frame;  // frame in which a wait started before frame 1 ends, at dt 0.1
};

TEST_F(Routines, WaitForSecondsFollowsTheTimeScale) {
    for (const ScaleCase c : {ScaleCase{1.0f, 1.0, 10}, ScaleCase{0.5f, 1.0, 20}, ScaleCase{2.0f, 1.0, 5},
                              ScaleCase{1.0f, 0.0, 1}}) {
        // Each case needs a new engine, because the expected values are absolute frame numbers
        // counted from the start.
        Engine::Reset();
        Time::SetTimeScale(c.scale);
        auto* host = GameObject::Create("h")->AddComponent<Host>();
        host->StartCoroutine(host->WaitScaled(c.seconds));
        // Stops one frame short to show that the wait does not end early. For the zero wait this
        // runs no frame at all.
        Step(c.frame - 1);
        EXPECT_EQ(host->done_frame, -1) << "scale " << c.scale;
        Step();
        EXPECT_EQ(host->done_frame, c.frame) << "scale " << c.scale;
    }
}

TEST_F(Routines, ScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0);
    auto* scaled = GameObject::Create("a")->AddComponent<Host>();
    auto* real = GameObject::Create("b")->AddComponent<Host>();
    scaled->StartCoroutine(scaled->WaitScaled(0.5));
    real->StartCoroutine(real->WaitReal(0.5));
    Step(100);
    EXPECT_EQ(scaled->done_frame, -1);
    // Real time goes on at scale 0: 0.5 s at 0.1 s a frame ends in frame 5, long before the 100
    // frames are over.
    EXPECT_EQ(real->done_frame, 5);
}

TEST_F(Routines, AwaitingAChildResumesTheParentWhenTheChildEnds) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "c0"}));
    Step(2);
    // The parent goes on in the same frame in which the child ends, frame 2, without losing
    // another one.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start", "c0", "c1", "c-end", "parent-end@2"}));
}

TEST_F(Routines, StopWithTheirObject) {
    GameObject* o = GameObject::Create("h");
    auto* host = o->AddComponent<Host>();
    auto ref = host->StartCoroutine(host->Steps("s", 100));
    Step(2);
    o->SetActive(false);
    EXPECT_FALSE(ref.IsRunning());
    // Taken after the object went inactive. The size must not grow after reactivation, since a
    // stopped routine is not resumed with its object.
    const auto seen = host->log.size();
    o->SetActive(true);
    Step(3);
    EXPECT_EQ(host->log.size(), seen);
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterLateUpdateAndDrawingOfTheSameFrame) {
    std::vector<std::string> order;
    Engine::AddFrameHook(Engine::FramePhase::Draw, [&] { order.push_back("draw"); });
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    // One frame runs first, so the routine starts between frames 1 and 2 and must finish in frame
    // 2, not a frame later.
    Step();
    host->StartCoroutine(host->AtEndOfFrame());
    Step();
    EXPECT_EQ(host->log, std::vector<std::string>{"end@2"});
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(Routines, WaitUntilIsCheckedEveryFrameFromTheNextOne) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->flag = true;  // already true: still waits for the next frame
    host->StartCoroutine(host->Until());
    EXPECT_TRUE(host->log.empty());
    Step();
    EXPECT_EQ(host->log, std::vector<std::string>{"until@1"});
    host->flag = false;
    host->StartCoroutine(host->Until());
    // The second wait starts after frame 1. Frames 2 to 4 see the flag unset, and it is set just
    // before frame 5, which ends the wait.
    Step(3);
    host->flag = true;
    Step();
    EXPECT_EQ(host->log.back(), "until@5");
}

TEST_F(Routines, StoppingFromInsideARoutineIsSafe) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    // Started first, so it also resumes first in frame 1: "f" is logged at the start and once more
    // before the other routine stops it.
    host->other = host->StartCoroutine(host->Forever("f"));
    host->StartCoroutine(host->StopsOther());
    EXPECT_EQ(host->frames_alive, 1);
    Step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"f", "f", "stopped-other", "n0", "started-running",
                                                   "after-stop-all"}));
    EXPECT_EQ(host->frames_alive, 0);  // the stopped routine's frame was destroyed
    // Nothing is left running: the stop from inside ended the caller itself and the newly started
    // "n" routine too.
    EXPECT_EQ(host->runningRoutines(), 0);
}

TEST_F(Routines, EndWithTheirComponentAndRefuseInactiveObjects) {
    GameObject* o = GameObject::Create("h");
    auto* host = o->AddComponent<Host>();
    // A second component on the same object runs the waiting routine, so that one survives when
    // host is destroyed.
    auto* keeper = o->AddComponent<Host>();
    auto ref = host->StartCoroutine(host->Forever("x"));
    auto waiter = keeper->StartCoroutine(keeper->AwaitsRef(ref));
    Step();
    Engine::Destroy(host);
    // The component goes at the end of frame 2, which ends its routine; the waiter notices in
    // frame 3, hence ref-done@3.
    Step();
    EXPECT_FALSE(ref.IsRunning());
    Step();
    EXPECT_FALSE(waiter.IsRunning());  // a wait on a stopped routine ends too
    EXPECT_EQ(keeper->log, std::vector<std::string>{"ref-done@3"});

    TestSupport::LogCapture log;
    o->SetActive(false);
    // Starting on an inactive object does not throw; it logs an error and returns a reference that
    // is not running.
    EXPECT_FALSE(keeper->StartCoroutine(keeper->Forever("y")).IsRunning());
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "inactive"));
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    TestSupport::LogCapture log;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    auto bad = host->StartCoroutine(host->Throws());
    auto good = host->StartCoroutine(host->Forever("g"));
    Step(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "routine broke"));
    // One entry from the start and one from each of the two frames: the other routine's exception
    // cost this one nothing.
    EXPECT_EQ(host->log.size(), 3u);
}

}  // namespace
