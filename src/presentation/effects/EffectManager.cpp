/*
 * Makes copies of effect templates at a given place and, for flights, moves them along a path
 * while a routine counts the time. Creation goes through Place, which hands the copy back hidden,
 * and CreateParticle or Fly then shows it. The two public flight routines differ only in whether
 * the start position is local or world. GetPathVectors works on its own and returns points in the
 * form the flights take.
 */
#include "presentation/effects/EffectManager.h"

#include "platform/engine/Engine.h"
#include "platform/tween/ObjectTweens.h"
#include "presentation/paths/CurvedPath.h"

namespace {

Engine::GameObject* Place(const Engine::GameObject* prefeb, Engine::GameObject* parent, Engine::Vector3 pos,
                          Engine::Vector3 scale, bool isLocalPos) {
    if (!prefeb) return nullptr;
    Engine::GameObject* fx = Engine::Instantiate(prefeb, parent);
    if (!fx) return nullptr;
    // Hidden while position and scale are set, so the caller's SetActive(true) shows it at its
    // final place. A caller that leaves that call out keeps an invisible copy.
    fx->SetActive(false);
    if (isLocalPos)
        fx->transform().SetLocalPosition(pos);
    else
        fx->transform().SetPosition(pos);
    fx->transform().SetLocalScale(scale);
    return fx;
}

}  // namespace

Engine::GameObject* EffectManager::CreateParticle(const Engine::GameObject* prefeb,
                                                  Engine::GameObject* cameraGO, Engine::Vector3 pos,
                                                  Engine::Vector3 scale, bool isLocalPos) {
    Engine::GameObject* fx = Place(prefeb, cameraGO, pos, scale, isLocalPos);
    if (fx) fx->SetActive(true);
    return fx;
}

Engine::Routine EffectManager::FlyFlowEffects(const Engine::GameObject* prefeb, Engine::GameObject* cameraGO,
                                              Engine::Vector3 pos, Engine::Vector3 scale,
                                              std::vector<Engine::Vector3> path, float during,
                                              std::function<void()> endAction) {
    return Fly(prefeb, cameraGO, pos, scale, std::move(path), during, std::move(endAction), false);
}

Engine::Routine EffectManager::FlyFlowEffectsLocalPos(const Engine::GameObject* prefeb,
                                                      Engine::GameObject* cameraGO, Engine::Vector3 pos,
                                                      Engine::Vector3 scale,
                                                      std::vector<Engine::Vector3> path, float during,
                                                      std::function<void()> endAction) {
    return Fly(prefeb, cameraGO, pos, scale, std::move(path), during, std::move(endAction), true);
}

// The path and the callback are taken by value because the routine outlives the call that made it.
// The template and the parent are plain pointers, used only before the wait, so they must still be
// valid when the routine begins to run.
ENGINE_STATIC_ROUTINE Engine::Routine EffectManager::Fly(const Engine::GameObject* prefeb,
                                                         Engine::GameObject* cameraGO, Engine::Vector3 pos,
                                                         Engine::Vector3 scale,
                                                         std::vector<Engine::Vector3> path, float during,
                                                         std::function<void()> endAction, bool isLocalPos) {
    if (Engine::GameObject* fx = Place(prefeb, cameraGO, pos, scale, isLocalPos)) {
        fx->SetActive(true);
        if (!path.empty()) Tween::Path(fx, path, during).SetEase(Tween::Ease::Linear);
    }
    // The wait and endAction follow even when no copy was made or the path is empty, so a caller
    // that continues from endAction is still called. The end is timed by this wait, not by the
    // tween.
    co_await Engine::WaitForSeconds(during);
    if (endAction) endAction();
}

std::vector<Engine::Vector3> EffectManager::GetPathVectors(Engine::Vector3 startPos, Engine::Vector3 endPos,
                                                           int size, float startCurve, float endCurve,
                                                           float statOffset, float endOffset) {
    if (size <= 0) return {};
    std::vector<Engine::Vector3> points(static_cast<std::size_t>(size));
    points[0] = startPos;
    // Each slot is written only if the size has room for it: size 1 holds just the start, size 2
    // the start and the end, and size 3 the start, the first inner point and the end.
    if (size > 2)
        points[1] = CurvedPath::InnerPoint(startPos, endPos, startCurve, CurvedPath::kUp, statOffset);
    if (size > 3) points[2] = CurvedPath::InnerPoint(startPos, endPos, endCurve, CurvedPath::kUp, endOffset);
    if (size > 1) points[static_cast<std::size_t>(size) - 1] = endPos;
    return points;
}
