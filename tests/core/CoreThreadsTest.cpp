// Cross-thread use of the dispatcher and the network log, run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/log/DebugLog.h"
#include "core/runtime/Dispatcher.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

class CoreThreads : public TestSupport::EngineTest {};

TEST_F(CoreThreads, WorkersDispatchWhileTheMainThreadRunsFrames) {
    Dispatcher* d = Dispatcher::main();
    ASSERT_NE(d, nullptr);
    constexpr int kWorkers = 4, kEach = 25;
    // No lock guards this vector. Workers only queue actions that refer to it; the push_back calls
    // run inside Step(), on the thread that also reads it at the end.
    std::vector<int> ran;  // main thread only
    std::atomic<int> started{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            started.fetch_add(1);
            for (int i = 0; i < kEach; ++i) {
                Dispatcher* from_worker = Dispatcher::main();  // exists: safe off the main thread
                // w and i are captured by value because the action may run after the loop has
                // moved on. The number packs both: worker 2 with i = 10 gives 2010, and 2010 /
                // 1000 = 2, 2010 % 1000 = 10. This holds while kEach is at most 1000.
                from_worker->dispatchAsync([&ran, w, i] { ran.push_back(w * 1000 + i); });
            }
        });
    }
    // Frames run here while workers may already be queuing. The counter rises before a worker's
    // first dispatch, so the loop ends when all have started, not when they are done.
    while (started.load() < kWorkers)
        Step();
    for (auto& t : workers)
        t.join();
    // After the joins nothing more is queued. 4 * 25 + 1 = 101 frames are enough even if all 100
    // actions still wait and a frame runs just one.
    Step(kWorkers * kEach + 1);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kWorkers * kEach));
    // Each worker's actions keep their order.
    for (int w = 0; w < kWorkers; ++w) {
        // Starting at -1 lets index 0 pass, and the strict comparison also fails on an action that
        // ran twice.
        int last = -1;
        for (int v : ran) {
            if (v / 1000 != w) continue;
            EXPECT_GT(v % 1000, last);
            last = v % 1000;
        }
    }
}

TEST(CoreThreadsLog, NetLogTakesLinesFromManyThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                DebugLog::AddNetLog("t" + std::to_string(t));
                // Each thread reads the whole log at i = 0, 50, 100 and 150, so reads can overlap
                // with other threads' appends.
                if (i % 50 == 0) (void)DebugLog::GetNetLog();
                DebugLog::Write(LogLevel::DEBUG, "x");
            }
        });
    }
    DebugLog::IsLogs = true;
    DebugLog::IsLogs = false;
    for (auto& t : threads)
        t.join();
    const std::string all = DebugLog::GetNetLog();
    // Lines are counted as separators plus one, with empty text as zero: "a\r\nb" has one
    // separator and counts 2. The expected 4 * 200 = 800 leaves no room for a lost line or for one
    // added by Write().
    std::size_t lines = all.empty() ? 0 : 1;
    for (std::size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 800u);
}

}  // namespace
