/*
 * Shows how work queued from any thread reaches the main thread through Dispatcher: one action per
 * frame, in queue order, after the late updates. Step drives the frames by hand, so the tests can
 * say exactly when an action must run. The dispatcher has to be obtained on the main thread first;
 * after that a worker may queue on it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/runtime/Dispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Time;

// Records which frame, and which part of it, each action ran in.
class LateProbe : public Engine::Component {
  public:
    bool late_update_done = false;
    // Cleared in Update and set in LateUpdate, so an action that reads true ran after this frame's
    // late updates and not before them.
    void Update() override { late_update_done = false; }
    void LateUpdate() override { late_update_done = true; }
};

class DispatcherTest : public TestSupport::EngineTest {};

TEST_F(DispatcherTest, ThreeActionsFromAWorkerRunInThreeFramesInOrderAtFrameEnd) {
    Dispatcher* d = Dispatcher::main();
    ASSERT_NE(d, nullptr);
    auto* probe = Engine::GameObject::Create("probe")->AddComponent<LateProbe>();
    struct Run {
        int action;
        std::int64_t frame;
        bool after_late_update;
    };
    std::vector<Run> runs;  // written on the main thread only
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i)
            d->dispatchAsync([&runs, probe, i] {
                runs.push_back({i, Time::frameCount(), probe->late_update_done});
            });
    });
    // Joining first makes the count of 3 exact and ensures that the worker is done before the
    // frames run.
    worker.join();
    EXPECT_EQ(d->pending(), 3u);

    // Three actions need three frames; the fourth shows that none runs a second time.
    Step(4);
    ASSERT_EQ(runs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i].action, i + 1);
        EXPECT_EQ(runs[i].frame, i + 1);
        EXPECT_TRUE(runs[i].after_late_update);
    }
}

TEST_F(DispatcherTest, AThrowingActionDoesNotStopTheNextOnes) {
    TestSupport::LogCapture log;
    Dispatcher* d = Dispatcher::main();
    std::vector<int> ran;
    d->dispatchAsync([] { throw std::runtime_error("boom"); });
    d->dispatchAsync([&] { ran.push_back(2); });
    // One step is for the throwing action and one for its successor. The exception must end up in
    // the log and not leave Step.
    Step(2);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "boom"));
}

TEST_F(DispatcherTest, MainIsTheSameObjectAndKeptAcrossLoads) {
    Dispatcher* d = Dispatcher::main();
    EXPECT_EQ(Dispatcher::main(), d);
    EXPECT_TRUE(d->gameObject()->keptAcrossLoads());
}

TEST_F(DispatcherTest, FirstUseOffTheMainThreadIsRefused) {
    Step();  // claims this thread as the main one
    TestSupport::LogCapture log;
    // Starts as a non-null marker that is never dereferenced, so a null afterwards proves that the
    // thread really stored the result.
    Dispatcher* seen = reinterpret_cast<Dispatcher*>(1);
    std::thread([&] { seen = Dispatcher::main(); }).join();
    EXPECT_EQ(seen, nullptr);
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "main thread"));
}

}  // namespace
