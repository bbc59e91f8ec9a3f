/*
 * Checks changes to the clock's settings and steps the clock; a new scale takes effect with the
 * next Advance, as the current delta is already computed.
 */
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/detail/TimeControl.h"

namespace Engine {

bool Time::SetTimeScale(float scale) {
    // NaN < 0 is false, so the finite test is what catches NaN.
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("Time.timeScale must be a finite value >= 0, got " + std::to_string(scale));
        return false;
    }
    scale_ = scale;
    return true;
}

bool Time::SetFixedDeltaTime(float step) {
    if (!std::isfinite(step) || step <= 0) {
        Log::Warning("Time.fixedDeltaTime must be > 0, got " + std::to_string(step));
        return false;
    }
    fixed_delta_ = step;
    return true;
}

void TimeControl::Advance(double dt) {
    // A bad step counts as a frame of length 0. At scale 0.5, a dt of 0.02 adds 0.01 to time_ and
    // 0.02 to unscaled_.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    Time::frame_count_ += 1;
    Time::unscaled_delta_ = dt;
    Time::delta_ = dt * Time::scale_;
    Time::unscaled_ += dt;
    Time::realtime_ += dt;
    Time::time_ += Time::delta_;
}

void TimeControl::Reset() {
    Time::time_ = Time::delta_ = Time::unscaled_ = Time::unscaled_delta_ = Time::realtime_ = 0;
    Time::scale_ = 1;
    Time::fixed_delta_ = 0.02;
    Time::frame_count_ = 0;
}

}  // namespace Engine
