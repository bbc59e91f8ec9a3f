/*
 * Starts a tween that carries a configured object along an arched path, then waits as long as the
 * tween is set to last. Fly only starts the coroutine; FlyRoutine reads both end points once, so
 * points that move later do not bend a flight under way.
 */
#include "presentation/effects/FxFollowMove.h"

#include "platform/tween/ObjectTweens.h"
#include "presentation/paths/CurvedPath.h"

namespace {
Engine::Vector3 WorldOf(const Engine::ObjectRef& ref) {
    return ref ? ref->transform().position() : Engine::Vector3::zero();
}
}  // namespace

Engine::RoutineRef FxFollowMove::Fly() {
    return StartCoroutine(FlyRoutine());
}

Engine::Routine FxFollowMove::FlyRoutine() {
    const Engine::Vector3 camera = WorldOf(targetFxCamera);
    // An unset reference counts as the zero vector, so the offset alone can place an end. The
    // camera's position is added to both ends: a point at x 2 with offset 1 and the camera at x 10
    // gives x 13.
    const Engine::Vector3 s = WorldOf(FlyStartPosition) + flyStartPositionOffset + camera;
    const Engine::Vector3 e = WorldOf(FlyEndPosition) + flyEndPositionOffset + camera;
    if (Engine::GameObject* flyer = FxFollowPerfabs.get()) {
        const auto path = CurvedPath::Arch(s, e, Fly_startX, FlyStartCurve, Fly_endX, FlyEndCurve);
        Tween::Path(flyer, {path.begin(), path.end()}, FlyTime).SetEase(Tween::Ease::Linear);
    }
    // Waited even when there is no object to fly, so the routine takes the same time either way.
    co_await Engine::WaitForSeconds(FlyTime);
}

const Engine::FieldTable& FxFollowMove::Fields() {
    using C = FxFollowMove;
    static const auto table = Engine::FieldTable::Make<C>({
        Engine::Member("FxFollowPerfabs", &C::FxFollowPerfabs),
        Engine::Member("flyStartPositionOffset", &C::flyStartPositionOffset),
        Engine::Member("flyEndPositionOffset", &C::flyEndPositionOffset),
        Engine::Member("FlyStartPosition", &C::FlyStartPosition),
        Engine::Member("FlyEndPosition", &C::FlyEndPosition),
        Engine::Member("targetFxCamera", &C::targetFxCamera),
        Engine::Member("Fly_startX", &C::Fly_startX),
        Engine::Member("Fly_endX", &C::Fly_endX),
        Engine::Member("FlyStartCurve", &C::FlyStartCurve),
        Engine::Member("FlyEndCurve", &C::FlyEndCurve),
        Engine::Member("FlyTime", &C::FlyTime),
    });
    return table;
}
