#pragma once
// A delayed effect spawn: after `fxStartDelayTime` a shown copy of the template is placed
// under `targetFxParent` at `fxTransform`'s world position (or `fxPosition`) plus the parent's
// world position, scaled `fxLocalScale`; the routine then waits `fxEndDelayTime`. The copy stays.
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class FxPlayer : public Engine::Component {
  public:
    std::string FxPerfabs;  // template resource
    Engine::Vector3 positionOffset{};
    Engine::Vector3 fxLocalScale{1, 1, 1};
    Engine::Vector3 fxPosition{};
    Engine::ObjectRef targetFxParent;
    Engine::ObjectRef fxTransform;
    bool onEnablePlay = false;
    bool autoDestruct = false;
    float fxStartDelayTime = 0;
    float fxEndDelayTime = 0;

    FxPlayer();
    Engine::RoutineRef OnPlay();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    void PlayByName() { OnPlay(); }
    Engine::Routine Play();
};
REGISTER_COMPONENT(FxPlayer);
