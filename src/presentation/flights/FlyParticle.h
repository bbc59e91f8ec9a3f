#pragma once
// The energy star of a bonus game: each "REFRESH_MYENERGY_ANIMATION" flies one star from
// `_starBegin` to `_starEnd` (both offset by `_fxCamera`'s world position) in `flyTime`, plays
// the arrival shine and calls that event's action. Flights may overlap; each has its own action.
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"

class FlyParticle : public Engine::Component {
  public:
    // Kept for scenes; they take part in no behaviour.
    std::string particlePrefeb;
    Engine::ObjectRef cameraGO;
    Engine::Vector3 Ascale{1, 1, 1};
    Engine::Vector3 Aposition{0, 0, 0};
    std::string particlePrefebB;
    Engine::ObjectRef cameraGOB;
    Engine::Vector3 Bscale{1, 1, 1};
    float interval = 0.06f;

    Engine::ObjectRef _starBegin;
    Engine::ObjectRef _starEnd;
    float endCurve = 0.05f;
    float flyTime = 2;
    std::string pfxShinePrefab;  // template resources
    std::string pfxUpStarPlanPrefab;
    float startCurve = 0.1f;
    float _startX = 0.5f;
    float _endX = 0.8f;
    Engine::ObjectRef _fxCamera;  // parent of the flying objects

    void Awake() override;
    void OnDestroy() override;

    Engine::RoutineRef AddEnergy(std::function<void()> callback);

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    Engine::Routine Fly(std::function<void()> callback);
    Events::ListenerId listener_ = 0;
};
REGISTER_COMPONENT(FlyParticle);
