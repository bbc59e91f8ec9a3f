#pragma once
// Runs the frame loop: at a fixed step as fast as it can (tests, headless runs) or in real time
// at the application's target frame rate (the app). Stops after a number of frames or when
// Application::Quit is called, then sends the quit notification.
#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

struct DriverOptions {
    std::int64_t max_frames = -1;  // -1: until Application::Quit
    bool real_time = false;
    double fixed_step = 1.0 / 60.0;  // the frame step when not in real time
};

// Returns the number of frames run.
std::int64_t RunLoop(const DriverOptions& options);

// How the real-time loop spends the rest of a frame: by default it sleeps; a window waits for
// its next event instead and returns as soon as one comes, so a click is taken at once.
using FrameWait = std::function<void(double seconds)>;
void SetFrameWait(FrameWait wait);  // null: sleep
// Whether the frame just run left the screen as it was. After a run of still frames the loop
// rests between frames (kRestStep) until something moves, an event comes or a reply lands.
using StillProbe = std::function<bool()>;
void SetStillProbe(StillProbe probe);  // null: every frame counts as moving
inline constexpr double kRestStep = 0.05;
inline constexpr int kStillFramesBeforeRest = 30;

// When the real-time loop's frames are due. Each is due one period after the last was due, not
// after the loop woke: a sleep that overshoots a little does not push every later frame back
// (at 30 frames a second a 0.2 ms overshoot would lose a frame every five seconds). A loop that
// fell more than a period behind (a long frame, a rest, a stall) starts afresh from now instead
// of running the missed frames back to back.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // The frame after the one that started at `start` (the first, or the first after a rest).
    void Restart(Clock::time_point start) { due_ = start; }
    // When the next frame is due, now being `now`.
    Clock::time_point Next(Clock::time_point now, Clock::duration period) {
        due_ += period;
        if (due_ + period < now) due_ = now;
        return due_;
    }

  private:
    Clock::time_point due_{};
};

}  // namespace Engine
