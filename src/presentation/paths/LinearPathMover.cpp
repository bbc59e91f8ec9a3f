/*
 * Moves an object along a list of points at one speed, with a linear tween for each leg.
 * StartMotion places it on the first point, and Step starts the next leg each time a tween
 * completes. After the last point the component destroys itself, and the callback runs from
 * OnDestroy, so it also runs when the motion is cut short by destruction.
 */
#include "presentation/paths/LinearPathMover.h"

#include "platform/engine/Engine.h"
#include "platform/tween/ObjectTweens.h"

LinearPathMover* LinearPathMover::LinearPathMove(Engine::GameObject* obj, std::vector<Engine::Vector3> path,
                                                 float time, bool isLocal, std::function<void()> callBack) {
    if (!obj) return nullptr;
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Engine::Vector3::Distance(path[i - 1], path[i]);
    // A zero time or length moves at once.
    const float speed = time > 0 ? length / time : 0;
    auto* mover = obj->AddComponent<LinearPathMover>();
    mover->StartMotion(std::move(path), speed, isLocal, std::move(callBack));
    return mover;
}

void LinearPathMover::StartMotion(std::vector<Engine::Vector3> points, float unitsPerSecond, bool local,
                                  std::function<void()> callBack) {
    path = std::move(points);
    speed = unitsPerSecond;
    isLocal = local;
    _callBack = std::move(callBack);
    index = 1;
    if (!path.empty()) {
        if (isLocal)
            transform().SetLocalPosition(path[0]);
        else
            transform().SetPosition(path[0]);
    }
    Step();
}

void LinearPathMover::Step() {
    if (IsDestroying()) return;
    // An empty or single-point path ends here on the first call, without a tween.
    if (index >= static_cast<int>(path.size())) {
        Engine::Destroy(this);
        return;
    }
    const Engine::Vector3 to = path[static_cast<std::size_t>(index)];
    Engine::GameObject* go = gameObject();
    const float length =
        Engine::Vector3::Distance(isLocal ? transform().localPosition() : transform().position(), to);
    // A path of length 10 in 2 seconds has speed 5, so a leg of 4 takes 0.8 seconds.
    const float seconds = speed > 0 ? length / speed : 0;
    tween_ = (isLocal ? Tween::LocalMove(go, to, seconds) : Tween::Move(go, to, seconds))
                 .SetEase(Tween::Ease::Linear);
    Engine::Ref<LinearPathMover> self(this);
    tween_.OnComplete([self] {
        if (auto* m = self.get()) m->Step();
    });
    ++index;
}

void LinearPathMover::OnDestroy() {
    tween_.Kill();
    // The member is emptied before the call, so the callback runs at most once.
    if (auto callback = std::exchange(_callBack, nullptr)) callback();
}
