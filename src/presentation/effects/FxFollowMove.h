#pragma once
// A curved flight of an object itself (not a copy) between two points, in FlyTime seconds.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class FxFollowMove : public Engine::Component {
  public:
    Engine::ObjectRef FxFollowPerfabs;  // the object that flies
    Engine::Vector3 flyStartPositionOffset{};
    Engine::Vector3 flyEndPositionOffset{};
    Engine::ObjectRef FlyStartPosition;
    Engine::ObjectRef FlyEndPosition;
    Engine::ObjectRef targetFxCamera;
    float Fly_startX = 0.5f;
    float Fly_endX = 0.8f;
    float FlyStartCurve = 0.1f;
    float FlyEndCurve = 0.05f;
    float FlyTime = 1;

    // An animation event or a control starts the flight by the name "Fly".
    FxFollowMove() { RegisterMessage("Fly", &FxFollowMove::FlyByName); }
    Engine::RoutineRef Fly();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    void FlyByName() { Fly(); }
    Engine::Routine FlyRoutine();
};
REGISTER_COMPONENT(FxFollowMove);
