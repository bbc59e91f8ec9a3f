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
}  // namespace

std::int64_t RunLoop(const DriverOptions& options) {
    using Clock = std::chrono::steady_clock;
    std::int64_t frames = 0;
    auto last = Clock::now();
    while (!Application::isQuitting() && (options.max_frames < 0 || frames < options.max_frames)) {
        if (!options.real_time) {
            Frame(options.fixed_step);
        } else {
            const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFps;
            const auto period = std::chrono::duration<double>(1.0 / fps);
            const auto now = Clock::now();
            const double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxRealStep);
            last = now;
            Frame(dt);
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(period));
        }
        frames += 1;
    }
    NotifyQuit();
    return frames;
}

}  // namespace Engine
