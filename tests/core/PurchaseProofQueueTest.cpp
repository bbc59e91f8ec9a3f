// The purchase-proof queue on its own: a hand-driven sender and timer stand in for the web client.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "StoreFixture.h"
#include "core/store/PurchaseProofQueue.h"
#include "core/store/StoreKeys.h"

namespace {

class ProofQueueTest : public CoreTest::StoreFixture {
  protected:
    // The queue is built before the members its callbacks use, so its constructor must not call
    // either of them.
    PurchaseProofQueue queue{[this](const PurchaseProof& proof, PurchaseProofQueue::Answer answer) {
                                 sent.push_back(proof.purchase.value_or(""));
                                 pending = std::move(answer);
                             },
                             [this](float seconds, std::function<void()> action) {
                                 waits.push_back(seconds);
                                 timer = std::move(action);
                             }};
    std::vector<std::string> sent;
    std::vector<float> waits;
    PurchaseProofQueue::Answer pending;
    std::function<void()> timer;

    static void Queue(const std::string& purchase) {
        LocalStorageHelper::appendLog(StoreKeys::LOG_KEY_VERIFY, PurchaseProof::ToPayData(purchase, "s"));
    }
    static std::size_t Queued() {
        const auto log = LocalStorageHelper::readLog(StoreKeys::LOG_KEY_VERIFY);
        return log ? log->size() : 0;
    }
    void Answer(bool delivered, bool accepted) {
        // The callback is moved out and the member cleared before the call, because an answer can
        // send the next proof at once and store a new callback in pending. Clearing afterwards
        // would lose it.
        auto answer = std::move(pending);
        pending = nullptr;
        answer(delivered, accepted, std::nullopt);
    }
};

TEST_F(ProofQueueTest, AcceptedAndRefusedProofsLeaveAndTheNextOneFollows) {
    Queue("p1");
    Queue("p2");
    Queue("p3");
    queue.TryFlush();
    queue.TryFlush();  // one on its way: nothing more
    EXPECT_EQ(sent, std::vector<std::string>{"p1"});
    EXPECT_TRUE(queue.Flushing());
    // Delivered but not accepted is a final answer from the server, so "p1" leaves the queue and
    // "p2" is sent without a wait.
    Answer(true, false);  // refused for good: dropped, not resent for ever
    EXPECT_EQ(sent, (std::vector<std::string>{"p1", "p2"}));
    Answer(true, true);
    EXPECT_EQ(sent, (std::vector<std::string>{"p1", "p2", "p3"}));
    Answer(true, true);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_FALSE(queue.Flushing());
    EXPECT_TRUE(waits.empty());
}

TEST_F(ProofQueueTest, UnreachedServerRetriesTheSameProofWithAGrowingWait) {
    Queue("p1");
    Queue("p2");
    queue.TryFlush();
    for (int i = 0; i < 8; ++i) {
        Answer(false, false);
        queue.TryFlush();  // a call while the retry waits sends nothing
        ASSERT_TRUE(timer);
        // The timer is cleared before it fires, so the assertion in the next round proves that a
        // new wait was set.
        auto fire = std::move(timer);
        timer = nullptr;
        fire();
    }
    // The wait doubles from 3 seconds up to 96; the next step would be 192 and is held at 120.
    EXPECT_EQ(waits, (std::vector<float>{3, 6, 12, 24, 48, 96, 120, 120}));
    // One first attempt and eight retries make nine sends of "p1". "p2" is not tried meanwhile,
    // and both stay in the log.
    EXPECT_EQ(sent, std::vector<std::string>(9, "p1"));
    EXPECT_EQ(Queued(), 2u);
    Answer(true, true);  // through at last: the wait starts over
    EXPECT_EQ(queue.NextRetrySeconds(), PurchaseProofQueue::FIRST_RETRY_SECONDS);
    EXPECT_EQ(sent.back(), "p2");
}

}  // namespace
