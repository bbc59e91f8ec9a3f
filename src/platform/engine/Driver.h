#pragma once
// Runs the frame loop: at a fixed step as fast as it can (tests, headless runs) or in real time
// at the application's target frame rate (the app). Stops after a number of frames or when
// Application::Quit is called, then sends the quit notification.
#include <cstdint>

namespace Engine {

struct DriverOptions {
    std::int64_t max_frames = -1;  // -1: until Application::Quit
    bool real_time = false;
    double fixed_step = 1.0 / 60.0;  // the frame step when not in real time
};

// Returns the number of frames run.
std::int64_t RunLoop(const DriverOptions& options);

}  // namespace Engine
