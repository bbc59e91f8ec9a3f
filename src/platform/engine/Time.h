#pragma once
// The engine clock. It advances only through Engine::Frame(dt): tests drive it by hand with a
// fixed step and the app with the measured real time, so game logic never reads a wall clock.
#include <cstdint>

namespace Engine {

class Time {
  public:
    // Scaled game time at the start of this frame, and the scaled length of this frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return static_cast<float>(delta_); }
    // The same without the time scale.
    static float unscaledTime() { return static_cast<float>(unscaled_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaled_delta_); }
    // Real seconds since start-up (the sum of every frame's unscaled step).
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    // Frames begun since start-up; the first frame is frame 1.
    static std::int64_t frameCount() { return frame_count_; }

    static float timeScale() { return static_cast<float>(scale_); }
    // A negative or non-finite scale is refused (logged) and leaves the scale unchanged.
    static bool SetTimeScale(float scale);

    // Step of the fixed-rate hooks (physics), 0.02 s by default; must be positive.
    static float fixedDeltaTime() { return static_cast<float>(fixed_delta_); }
    static bool SetFixedDeltaTime(float step);

  private:
    friend struct TimeControl;
    static inline double time_ = 0;
    static inline double delta_ = 0;
    static inline double unscaled_ = 0;
    static inline double unscaled_delta_ = 0;
    static inline double realtime_ = 0;
    static inline double scale_ = 1;
    static inline double fixed_delta_ = 0.02;
    static inline std::int64_t frame_count_ = 0;
};

}  // namespace Engine
