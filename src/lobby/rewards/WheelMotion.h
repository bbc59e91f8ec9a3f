#pragma once
// The wheel's turn: a start speed lost by a fixed amount each frame (not each second), the
// disc turning in the negative sense about its axis; its angle read in degrees 0 to below 360.

namespace Wheel {

inline constexpr float kSpeedLossPerFrame = 5.0f;  // degrees per second lost per frame
inline constexpr int kMinStartSpeed = 600;         // degrees per second, inclusive
inline constexpr int kMaxStartSpeed = 649;
inline constexpr float kPrizeDelaySeconds = 0.3f;  // from the stop to the prize event

class Motion {
  public:
    explicit Motion(float startDegrees = 0) : degrees_(Wrap(startDegrees)) {}
    void Start(float speedDegreesPerSecond) {
        speed_ = speedDegreesPerSecond;
        turning_ = true;
    }
    // One frame of dt seconds; true on the frame the wheel stops.
    bool Step(float dtSeconds) {
        if (!turning_) return false;
        degrees_ = Wrap(degrees_ - speed_ * dtSeconds);
        speed_ -= kSpeedLossPerFrame;
        if (speed_ > 0) return false;
        turning_ = false;
        return true;
    }
    float degrees() const { return degrees_; }
    bool turning() const { return turning_; }

    static float Wrap(float degrees);

  private:
    float degrees_ = 0;
    float speed_ = 0;
    bool turning_ = false;
};

}  // namespace Wheel
