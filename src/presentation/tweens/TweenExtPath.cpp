/*
 * Forwards the path move to LinearPathMover, moving the path and the callback along instead of
 * copying them.
 */
#include "presentation/paths/LinearPathMover.h"
#include "presentation/tweens/TweenExt.h"

void TweenExt::LinearPathMove(Engine::GameObject* obj, std::vector<Engine::Vector3> path, float time,
                              bool isLocal, std::function<void()> callBack) {
    LinearPathMover::LinearPathMove(obj, std::move(path), time, isLocal, std::move(callBack));
}
