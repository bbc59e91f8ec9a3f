/*
 * Counts settled spins with atomics instead of a lock. Summaries have no timer: the first spin to
 * find the period over writes the line, so an idle server logs none until play resumes.
 */
#include "devserver/SpinLog.h"

#include "platform/engine/Log.h"

namespace Devserver {

void SpinLog::Settled(uint64_t uid, int64_t cost, int64_t win, int64_t before, int64_t after) {
    total_.fetch_add(1, std::memory_order_relaxed);
    sinceSummary_.fetch_add(1, std::memory_order_relaxed);
    if (eachSpin_.load(std::memory_order_relaxed))
        Engine::Log::Info("spin uid " + std::to_string(uid) + " cost " + std::to_string(cost) + " win " +
                          std::to_string(win) + " balance " + std::to_string(before) + " -> " +
                          std::to_string(after));
    const Clock::rep now = now_().time_since_epoch().count();
    Clock::rep last = lastSummary_.load(std::memory_order_relaxed);
    const Clock::rep period = std::chrono::duration_cast<Clock::duration>(kSummaryPeriod).count();
    // One thread wins the period's summary; the others go on.
    if (now - last < period || !lastSummary_.compare_exchange_strong(last, now)) return;
    // Read and zeroed in one step, so a spin counted meanwhile lands in this summary or the next,
    // never both.
    const uint64_t spins = sinceSummary_.exchange(0, std::memory_order_relaxed);
    // After a won exchange `last` still holds the old stamp: a spin 75 s after it reports 75 s.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::duration(now - last)).count();
    Engine::Log::Info("spins: " + std::to_string(spins) + " settled in the last " + std::to_string(seconds) +
                      " s, " + std::to_string(total()) + " in all");
}

}  // namespace Devserver
