/*
 * Offers short calls for common tweens. The number and fill calls build a temporary counter and
 * return the handle of the tween it starts, while the scale and move calls wait out a delay first
 * and return nothing.
 */
#include "presentation/tweens/TweenExt.h"

#include "platform/engine/Ref.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/countup/TweenLabelNumber.h"

// The leading :: picks the global class, since inside TweenExt the plain name finds this function.
Tween::Handle TweenExt::TweenLabelNumber(UI::UILabel* label, std::int32_t fromNumber, std::int32_t toNumber,
                                         float duration, Tween::Ease ease, const std::string& format) {
    ::TweenLabelNumber count(fromNumber, label);
    return count.TweenNumber(toNumber, ease, duration, format);
}

// The 64-bit version, for values beyond 2,147,483,647.
Tween::Handle TweenExt::TweenLabelLongNumber(UI::UILabel* label, std::int64_t fromNumber,
                                             std::int64_t toNumber, float duration, Tween::Ease ease,
                                             const std::string& format) {
    ::TweenLabelNumber count(fromNumber, label);
    return count.TweenNumber(toNumber, ease, duration, format);
}

Tween::Handle TweenExt::TweenFillAmount(UI::UISprite* sprite, std::int32_t fromNumber, std::int32_t toNumber,
                                        float duration, Tween::Ease ease) {
    ::TweenLabelNumber fill(fromNumber, sprite);
    return fill.TweenFillAmount(toNumber, ease, duration);
}

void TweenExt::ScaleTo(Engine::GameObject* object, Engine::Vector3 scaleVec, float time, float delayTime,
                       Tween::Ease) {
    if (!object) return;
    // The object may be destroyed during the delay, so the callback tests a reference. With a
    // delay of 0.5 and a time of 0.25 the scaling ends about 0.75 s after the call.
    Engine::Ref<Engine::GameObject> ref(object);
    Tween::DelayedCall(
        delayTime,
        [ref, scaleVec, time] {
            if (Engine::GameObject* o = ref.get()) TweenScaleTo(o, scaleVec, time);
        },
        true);
}

void TweenExt::MoveTo(Engine::GameObject* object, Engine::Vector3 moveto, float time, float delayTime,
                      Tween::Ease) {
    if (!object) return;
    Engine::Ref<Engine::GameObject> ref(object);
    Tween::DelayedCall(
        delayTime,
        [ref, moveto, time] {
            // The tween is made only now, so it starts from where the object stands after the
            // delay.
            if (Engine::GameObject* o = ref.get()) TweenMoveTo(o, moveto, time);
        },
        true);
}

void TweenExt::TweenScaleTo(Engine::GameObject* object, Engine::Vector3 scaleVec, float time) {
    if (object) Tween::Scale(object, scaleVec, time).SetEase(Tween::kDefaultEase);
}

void TweenExt::TweenMoveTo(Engine::GameObject* object, Engine::Vector3 moveto, float time) {
    // The destination is in the parent's space, not a world position.
    if (object) Tween::LocalMove(object, moveto, time).SetEase(Tween::kDefaultEase);
}
