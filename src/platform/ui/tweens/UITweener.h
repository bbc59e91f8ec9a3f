#pragma once
// The toolkit's own tweens: components that move one property of their object from `from` to
// `to` over `duration` seconds after `delay`. They run on real time by default (a paused or
// sped-up game clock does not touch them), play once, in a loop or ping-pong, forwards or in
// reverse, and run their finished delegates when a one-time play ends (the component then
// disables itself). A disabled tween does not advance: templates carry tweens disabled, and
// code plays them.
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIWidget.h"

namespace UI {

enum class TweenMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
enum class TweenStyle { Once, Loop, PingPong };

class UITweener : public Engine::Component {
  public:
    TweenMethod method = TweenMethod::Linear;
    TweenStyle style = TweenStyle::Once;
    float delay = 0;
    float duration = 1;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    EventDelegate::List onFinished;

    // The tween whose finished delegates are running, or null.
    static inline UITweener* current = nullptr;

    // 0 at `from`, 1 at `to` (before the curve).
    float tweenFactor() const { return static_cast<float>(factor_); }
    double amountPerDelta() const;
    bool forward() const { return direction_ > 0; }

    // Back to the beginning of the current direction (from when forwards, to when in reverse),
    // and the value put there; the delay counts again.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Sets the direction and enables the tween; it moves on from where it is.
    void Play(bool forward);
    void Toggle();
    // Puts the property at the curve's value for `factor` (0..1).
    void Sample(float factor, bool isFinished);

    void SetOnFinished(std::function<void()> callback);
    void AddOnFinished(std::function<void()> callback, bool oneShot = false);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    void Update() override;
    // The fields every tween has; each tween's own table builds on them.
    static const Engine::FieldTable& TweenerFields();

    // The curve for a linear factor.
    static float Curve(TweenMethod method, float factor);

  protected:
    virtual void OnUpdate(float value, bool isFinished) = 0;

  private:
    void Finish();
    double factor_ = 0;  // double: fixed steps add up to exactly 1
    double direction_ = 1;
    bool started_ = false;
    double startTime_ = 0;
};

}  // namespace UI
