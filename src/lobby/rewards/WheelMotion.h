#pragma once
// The wheel's turn: a start speed lost by a fixed amount each frame (not each second), the
// disc turning in the negative sense about its axis; its angle read in degrees 0 to below 360.

#include <cmath>

namespace Wheel {

inline constexpr float kSpeedLossPerFrame = 5.0f;  // degrees per second lost per frame
inline constexpr int kMinStartSpeed = 600;         // degrees per second, inclusive
inline constexpr int kMaxStartSpeed = 649;
inline constexpr float kPrizeDelaySeconds = 0.3f;  // from the stop to the prize event
inline constexpr float kNominalFrameSeconds = 1.0f / 60.0f;

class Motion {
  public:
    explicit Motion(float startDegrees = 0) : degrees_(Wrap(startDegrees)) {}
    void Start(float speedDegreesPerSecond) {
        speed_ = speedDegreesPerSecond;
        turning_ = true;
        aimed_ = false;
    }
    // The same turn, frame for frame, coming to rest at `stopDegrees`: each frame moves as a
    // frame of the nominal time would, all of them stretched or shrunk by the same factor (by
    // less than half a turn in all), so where it stops no longer depends on the frame times.
    void StartTowards(float speedDegreesPerSecond, float stopDegrees) {
        Start(speedDegreesPerSecond);
        stop_ = Wrap(stopDegrees);
        double nominal = 0;
        for (float s = speed_; s > 0; s -= kSpeedLossPerFrame)
            nominal += static_cast<double>(s) * kNominalFrameSeconds;
        if (nominal <= 0) return;
        double extra = std::fmod(static_cast<double>(degrees_) - stop_ - nominal, 360.0);
        if (extra < 0) extra += 360.0;
        if (extra > 180.0) extra -= 360.0;
        scale_ = (nominal + extra) / nominal;
        aimed_ = true;
    }
    // One frame of dt seconds; true on the frame the wheel stops.
    bool Step(float dtSeconds) {
        if (!turning_) return false;
        const double move = aimed_ ? static_cast<double>(speed_) * kNominalFrameSeconds * scale_
                                   : static_cast<double>(speed_) * dtSeconds;
        degrees_ = Wrap(static_cast<float>(degrees_ - move));
        speed_ -= kSpeedLossPerFrame;
        if (speed_ > 0) return false;
        turning_ = false;
        if (aimed_) degrees_ = stop_;
        return true;
    }
    float degrees() const { return degrees_; }
    bool turning() const { return turning_; }

    static float Wrap(float degrees);

  private:
    float degrees_ = 0;
    float speed_ = 0;
    bool turning_ = false;
    bool aimed_ = false;
    float stop_ = 0;
    double scale_ = 1;
};

}  // namespace Wheel
