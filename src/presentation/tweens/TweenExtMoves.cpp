/*
 * Moves an object's local position over time in two coroutines, one along a curve and one
 * straight. Both take the start time and position only after the delay, step once a frame until
 * the duration is over, and write the exact target last. The object is held by a ref and looked up
 * again after each wait, because it can be destroyed while the routine is suspended.
 */
#include <algorithm>

#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "presentation/tweens/TweenExt.h"

ENGINE_STATIC_ROUTINE Engine::Routine TweenExt::MoveToEffect(Engine::GameObject* object, Anim::Curve curve,
                                                             Engine::Vector3 to, float duration, float delay,
                                                             bool btnFlag) {
    const Engine::Ref<Engine::GameObject> ref(object);
    co_await Engine::WaitForSeconds(delay);
    Engine::GameObject* o = ref.get();
    if (!o) co_return;
    if (btnFlag) o->SetActive(true);
    const double start = Engine::Time::timeAsDouble();
    const Engine::Vector3 from = o->transform().localPosition();
    // The condition also guards the division: with a duration of 0 or less the body never runs and
    // the object goes straight to `to`.
    while (Engine::Time::timeAsDouble() < start + duration) {
        const auto p = static_cast<float>((Engine::Time::timeAsDouble() - start) / duration);
        o->transform().SetLocalPosition(from + (to - from) * curve.Evaluate(p));
        co_await Engine::NextFrame();
        o = ref.get();
        if (!o) co_return;
    }
    o->transform().SetLocalPosition(to);
    o->SetActive(btnFlag);
}

ENGINE_STATIC_ROUTINE Engine::Routine TweenExt::MoveToEffect(Engine::GameObject* object,
                                                             Engine::Vector3 endPos, float duration,
                                                             float delay) {
    const Engine::Ref<Engine::GameObject> ref(object);
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    Engine::GameObject* o = ref.get();
    if (!o) co_return;
    const double start = Engine::Time::timeAsDouble();
    const Engine::Vector3 from = o->transform().localPosition();
    while (Engine::Time::timeAsDouble() < start + duration) {
        // With a duration of 2, p is 0.25 after half a second.
        const auto p = static_cast<float>((Engine::Time::timeAsDouble() - start) / duration);
        o->transform().SetLocalPosition(Engine::Vector3::Lerp(from, endPos, std::clamp(p, 0.f, 1.f)));
        co_await Engine::NextFrame();
        o = ref.get();
        if (!o) co_return;
    }
    o->transform().SetLocalPosition(endPos);
}
