#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/events/Messenger.h"

namespace {

using Events::Messenger;

// A worker raises events while the main thread adds and removes listeners of the same event.
TEST(MessengerThreads, RaisingOnAWorkerWhileListenersChangeIsSafe) {
    Messenger::Cleanup();
    std::atomic<int> heard{0};
    std::atomic<bool> stop{false};
    Messenger::AddListener<int>("net", [&](int v) { heard.fetch_add(v); });
    std::thread worker([&] {
        while (!stop.load())
            Messenger::Broadcast("net", 1);
    });
    for (int i = 0; i < 2000; ++i) {
        const auto id = Messenger::AddListener<int>("net", [&](int) { heard.fetch_add(0); });
        Messenger::RemoveListener("net", id);
        if (i % 500 == 0) Messenger::AddListener<int>("other", [](int) {});
    }
    // Let the worker raise at least once more after the changes.
    const int before = heard.load();
    while (heard.load() == before)
        std::this_thread::yield();
    stop = true;
    worker.join();
    EXPECT_GT(heard.load(), 0);
    EXPECT_EQ(Messenger::ListenerCount("net"), 1u);
    Messenger::Cleanup();
}

}  // namespace
