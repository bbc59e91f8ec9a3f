// The asset-bundle download queue on its own: no agent, no web client.
#include <gtest/gtest.h>

#include "core/store/BundleDownloadQueue.h"

namespace {

using Queue = BundleDownloadQueue;

Queue::Request Ask(std::string gameId, std::int32_t ver, std::vector<int>* done, int tag,
                   const void* requester = nullptr) {
    Queue::Request r;
    r.gameId = std::move(gameId);
    r.ver = ver;
    r.requester = requester;
    r.callback = [done, tag](bool) { done->push_back(tag); };
    r.listOnProgress.push_back(nullptr);
    r.listCallBack.push_back(r.callback);
    return r;
}

TEST(BundleDownloadQueue, MergesByMachineAndVersionJoinsTheRunningOneAndRunsInOrder) {
    std::vector<int> done;
    const int tile = 0;
    Queue q;
    EXPECT_EQ(q.Add(Ask("s5", 1, &done, 1), std::nullopt), Queue::Added::Queued);
    EXPECT_EQ(q.Add(Ask("s5", 1, &done, 2), std::nullopt), Queue::Added::Merged);
    EXPECT_EQ(q.Add(Ask("s5", 2, &done, 3), std::nullopt), Queue::Added::Queued);  // another version waits
    EXPECT_EQ(q.Add(Ask("s6", 1, &done, 4, &tile), std::nullopt), Queue::Added::Queued);
    EXPECT_TRUE(q.IsQueued("s6"));
    EXPECT_EQ(q.Waiting().size(), 3u);

    const Queue::Request* first = q.StartNext();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameId, "s5");
    EXPECT_EQ(first->listCallBack.size(), 2u);
    // The very bundle downloading now is joined; the same machine's other version is not.
    EXPECT_EQ(q.Add(Ask("s5", 1, &done, 5), std::string("s5")), Queue::Added::JoinedRunning);
    EXPECT_EQ(q.Current()->listCallBack.size(), 3u);
    EXPECT_EQ(q.Add(Ask("s5", 2, &done, 6), std::string("s5")), Queue::Added::Merged);
    // One requester asking twice is merged once.
    EXPECT_EQ(q.Add(Ask("s6", 1, &done, 7, &tile), std::nullopt), Queue::Added::Merged);
    EXPECT_EQ(q.Waiting().back().listCallBack.size(), 1u);
    q.Remove("s6");
    EXPECT_FALSE(q.IsQueued("s6"));

    ASSERT_TRUE(q.StartNext());
    EXPECT_EQ(q.Current()->ver, 2);
    EXPECT_EQ(q.Current()->listCallBack.size(), 2u);
    EXPECT_FALSE(q.StartNext());
    EXPECT_EQ(q.Current()->ver, 2);  // the last one started stays current
}

}  // namespace
