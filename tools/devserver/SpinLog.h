#pragma once
// What the log says about settled spins. At the default level a spin writes no line: spins are
// counted and a summary line goes out at most once a period ("spins: N settled in the last S s,
// T in all"). With the per-spin line on (--log-spins on) each settled spin also writes
// "spin uid U cost C win W balance B -> A", so a session's account can be checked against the
// stored balance. Safe to call from any socket thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Devserver {

class SpinLog {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kSummaryPeriod{60};

    // `now` tells the time for the summaries (tests drive it).
    explicit SpinLog(std::function<Clock::time_point()> now = Clock::now) : now_(std::move(now)) {
        lastSummary_ = now_().time_since_epoch().count();
    }

    void SetEachSpin(bool on) { eachSpin_ = on; }
    bool eachSpin() const { return eachSpin_; }

    void Settled(uint64_t uid, int64_t cost, int64_t win, int64_t before, int64_t after);
    uint64_t total() const { return total_.load(std::memory_order_relaxed); }

  private:
    std::function<Clock::time_point()> now_;
    std::atomic<bool> eachSpin_{false};
    std::atomic<uint64_t> total_{0};
    std::atomic<uint64_t> sinceSummary_{0};
    std::atomic<Clock::rep> lastSummary_{0};
};

}  // namespace Devserver
