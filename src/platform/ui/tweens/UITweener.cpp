/*
 * Drives a factor between 0 and 1 and hands its eased value to the concrete tween. Play and Toggle
 * only set the direction and enable the component; Update then advances the factor, applies the
 * style and samples. A Once tween that reaches its end disables itself and runs its finished
 * delegates, while Loop and PingPong keep running.
 */
#include "platform/ui/tweens/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/ease/Ease.h"
#include "platform/engine/Time.h"
#include "platform/ui/Settings.h"

namespace UI {
namespace {

Tween::Ease CurveOf(TweenMethod method) {
    switch (method) {
        case TweenMethod::Linear:
            return Tween::Ease::Linear;
        case TweenMethod::EaseIn:
            return Tween::Ease::ToolkitEaseIn;
        case TweenMethod::EaseOut:
            return Tween::Ease::ToolkitEaseOut;
        case TweenMethod::EaseInOut:
            return Tween::Ease::ToolkitEaseInOut;
        case TweenMethod::BounceIn:
            return Tween::Ease::ToolkitBounceIn;
        case TweenMethod::BounceOut:
            return Tween::Ease::ToolkitBounceOut;
    }
    return Tween::Ease::Linear;
}

}  // namespace

float UITweener::Curve(TweenMethod method, float f) {
    return Tween::Evaluate(CurveOf(method), f);
}

// Signed factor per second: a duration of 0.5 gives 2 forwards and -2 in reverse. A zero duration
// uses a large finite rate to avoid dividing by zero.
double UITweener::amountPerDelta() const {
    return duration > 0 ? direction_ / duration : direction_ * 1000.0;
}

// Depends on the current direction, so set that first: in reverse the beginning is factor 1. The
// value is written at once, and the delay is counted again from the next Update.
void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = direction_ < 0 ? 1.0 : 0.0;
    Sample(static_cast<float>(factor_), false);
}

// Keeps the factor, so reversing at 0.3 runs back from 0.3 without a jump. The delay is not
// counted again either unless the tween is reset.
void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0 : -1.0;
    SetEnabled(true);
}

void UITweener::Toggle() {
    if (factor_ > 0) {
        direction_ = -direction_;
    } else {
        direction_ = 1;
    }
    SetEnabled(true);
}

void UITweener::Sample(float factor, bool isFinished) {
    const float f = std::clamp(factor, 0.f, 1.f);
    OnUpdate(Curve(method, f), isFinished);
}

void UITweener::SetOnFinished(std::function<void()> callback) {
    EventDelegate::Set(onFinished, std::move(callback));
}

void UITweener::AddOnFinished(std::function<void()> callback, bool oneShot) {
    EventDelegate::Add(onFinished, std::move(callback), oneShot);
}

void UITweener::Update() {
    const double dt = ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    const double now = ignoreTimeScale ? Engine::Time::realtimeAsDouble() : Engine::Time::timeAsDouble();
    if (!started_) {
        // The tween counts from the start of the frame in which it first runs.
        started_ = true;
        startTime_ = now - dt + delay;
    }
    if (now < startTime_) return;
    // Only the time after the delay counts. With frames of 0.1, a first update at 5.0 and a delay
    // of 0.25, the start is 5.15, so the update at 5.2 advances by 0.05.
    factor_ += amountPerDelta() * std::min(dt, now - startTime_);
    if (style == TweenStyle::Loop) {
        // Keeps the overshoot, so the rhythm does not drift: 1.25 becomes 0.25, and in reverse
        // -0.25 becomes 0.75.
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ += std::ceil(-factor_);
    } else if (style == TweenStyle::PingPong) {
        if (factor_ > 1) {
            // Reflects the overshoot at the end: 1.2 becomes 0.8 and the direction turns.
            factor_ = 1 - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0) {
            factor_ = -factor_ - std::floor(-factor_);
            direction_ = -direction_;
        }
    }
    // Within a rounding error of the end counts as there: fixed steps of a float clock may
    // add up to a hair below 1.
    constexpr double kEnd = 1e-6;
    if (style == TweenStyle::Once) {
        const bool reachedEnd = duration <= 0 || (direction_ > 0 ? factor_ >= 1 - kEnd : factor_ <= kEnd);
        if (reachedEnd) {
            // Snapped, so the last sample is taken at exactly 0 or 1.
            factor_ = direction_ > 0 ? 1.0 : 0.0;
            Sample(static_cast<float>(factor_), true);
            Finish();
            return;
        }
    }
    Sample(static_cast<float>(factor_), false);
}

void UITweener::Finish() {
    // Disabled first, so a finished delegate may play the tween again.
    SetEnabled(false);
    if (current) {
        // A finished delegate of another tween is running: run this one's without nesting.
        EventDelegate::Execute(onFinished, gameObject());
        return;
    }
    // Lets a delegate find out which tween finished. A tween finishing inside that call takes the
    // branch above and leaves current naming the outer one.
    current = this;
    EventDelegate::Execute(onFinished, gameObject());
    current = nullptr;
}

}  // namespace UI
