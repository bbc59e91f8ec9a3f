/*
 * Reads the system clock unless a replacement function is set; both methods share one
 * function-local static, built on first use.
 */
#include "core/util/DeviceClock.h"

namespace {
std::function<DeviceClock::TimePoint()>& Source() {
    static std::function<DeviceClock::TimePoint()> source;
    return source;
}
}  // namespace

DeviceClock::TimePoint DeviceClock::Now() {
    return Source() ? Source()() : std::chrono::system_clock::now();
}

void DeviceClock::SetSourceForTesting(std::function<TimePoint()> source) {
    Source() = std::move(source);
}
