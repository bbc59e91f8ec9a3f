#include "platform/engine/Driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace Engine {

namespace {
constexpr int kDefaultFps = 60;
// A frame after a long stall (a debugger, a suspended process) counts as this long at most.
constexpr double kMaxRealStep = 0.25;

FrameWait& TheWait() {
    static FrameWait wait;
    return wait;
}
StillProbe& TheProbe() {
    static StillProbe probe;
    return probe;
}

}  // namespace

void SetFrameWait(FrameWait wait) {
    TheWait() = std::move(wait);
}

void SetStillProbe(StillProbe probe) {
    TheProbe() = std::move(probe);
}

std::int64_t RunLoop(const DriverOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    auto last = Clock::now();
    FramePacer pacer;
    pacer.Restart(last);
    int still = 0;  // frames in a row that changed nothing on screen
    while (!Application::isQuitting() && (options.max_frames < 0 || frames < options.max_frames)) {
        if (!options.real_time) {
            Frame(options.fixed_step);
        } else {
            const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFps;
            const auto period =
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            const auto now = Clock::now();
            const double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxRealStep);
            last = now;
            Frame(dt);
            still = TheProbe() && TheProbe()() ? still + 1 : 0;
            // Moving, frames come at the frame rate (events wait for the next one); resting, an
            // event wakes the loop at once.
            const bool rest = still >= kStillFramesBeforeRest && TheWait();
            if (rest) {
                const auto due = now + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(kRestStep));
                const double left = std::chrono::duration<double>(due - Clock::now()).count();
                if (left > 0) TheWait()(left);
                pacer.Restart(Clock::now());  // the frame after a rest runs at once, the next a period on
            } else {
                std::this_thread::sleep_until(pacer.Next(Clock::now(), period));
            }
        }
        frames += 1;
    }
    NotifyQuit();
    return frames;
}

}  // namespace Engine
