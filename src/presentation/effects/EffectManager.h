#pragma once
// Class-level effect operations: put an effect instance at a place, fly one along a path, and
// build the standard four-point curved path. Instances are never destroyed here; they stay
// until their own template removes them or their parent goes with the screen.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

class EffectManager {
  public:
    // A shown copy of `prefeb` under `cameraGO`, at `pos` (local when isLocalPos, else world),
    // with local scale `scale`; null without a template.
    static Engine::GameObject* CreateParticle(const Engine::GameObject* prefeb, Engine::GameObject* cameraGO,
                                              Engine::Vector3 pos, Engine::Vector3 scale, bool isLocalPos);

    // Timed routines (start them on a component of the caller's): make the effect, fly it
    // along `path` in `during` seconds (linear), wait `during`, then call `endAction`.
    static Engine::Routine FlyFlowEffects(const Engine::GameObject* prefeb, Engine::GameObject* cameraGO,
                                          Engine::Vector3 pos, Engine::Vector3 scale,
                                          std::vector<Engine::Vector3> path, float during,
                                          std::function<void()> endAction);
    static Engine::Routine FlyFlowEffectsLocalPos(const Engine::GameObject* prefeb,
                                                  Engine::GameObject* cameraGO, Engine::Vector3 pos,
                                                  Engine::Vector3 scale, std::vector<Engine::Vector3> path,
                                                  float during, std::function<void()> endAction);

    // `size` points: the start, the two inner points of the curved path (fractions startCurve
    // and endCurve along the line, raised by statOffset and endOffset of its length), the end;
    // any further points stay at the origin. Fewer than 4 points: as many of those as fit,
    // the end last.
    static std::vector<Engine::Vector3> GetPathVectors(Engine::Vector3 startPos, Engine::Vector3 endPos,
                                                       int size, float startCurve, float endCurve,
                                                       float statOffset, float endOffset);

  private:
    static Engine::Routine Fly(const Engine::GameObject* prefeb, Engine::GameObject* cameraGO,
                               Engine::Vector3 pos, Engine::Vector3 scale, std::vector<Engine::Vector3> path,
                               float during, std::function<void()> endAction, bool isLocalPos);
};
