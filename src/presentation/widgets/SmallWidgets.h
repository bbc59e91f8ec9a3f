#pragma once
// Two small scene components: a close control that may destroy its object, and a loading
// circle that turns at a fixed speed.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class GeneralClose : public Engine::Component {
  public:
    bool destroy = false;

    GeneralClose();
    // Destroys the object when `destroy` is set; otherwise nothing.
    void Exe();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(GeneralClose);

class LoadingCircle : public Engine::Component {
  public:
    // Degrees per second of game time about x, y and z.
    Engine::Vector3 omega{0, 0, -360};

    void Update() override;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(LoadingCircle);
