#pragma once
// The device's wall clock (UTC). Everything that stamps or compares wall-clock time reads it
// here, so tests can set the time by hand.
#include <chrono>
#include <functional>

class DeviceClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Replaces the clock; an empty function restores the system clock.
    static void SetSourceForTesting(std::function<TimePoint()> source);
};
