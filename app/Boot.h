#pragma once
// Start-up and shutdown of the client around the frame loop.
#include "LaunchSettings.h"

namespace App {

// The game clock's step per frame when frames do not follow real time.
inline constexpr double kFrameStep = 1.0 / 60;

// Applies the settings to the engine, creates the process-wide services that must exist before
// any worker thread runs, and loads the start-up scene when there is one and startScene is set
// (an unattended session drives the services itself).
bool Boot(const LaunchSettings& settings, bool startScene = true);
// Runs frames until the frame limit or a quit, then shuts the engine down. Returns the number
// of frames run. `realTime` false steps the game clock a fixed frame per frame, as fast as the
// frames come.
long long RunAndShutDown(const LaunchSettings& settings, bool realTime = true);

}  // namespace App
