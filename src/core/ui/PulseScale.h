#pragma once
// Makes an object's x and y scale swell towards an absolute target and shrink back: one pulse
// runs pulseTime from 0 to 2 at pulseSpeed units per second (4 s with the defaults).
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class PulseScale : public Engine::Component {
  public:
    float targetPulseScale = 1.2f;
    float pulseSpeed = 0.5f;
    bool pulseOnAwake = false;
    bool runContinuously = true;
    Engine::Vector3 pulseStartScale{1, 1, 1};
    bool isPulsing = false;
    float pulseTime = 0;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;
    void Update() override;

    // Starts a pulse, or restarts the running one.
    void Pulse();
    void SetContinuous(bool state) { runContinuously = state; }
    // Back to the start scale; `destroy` also removes the component.
    void StopPulse(bool destroy);
};
REGISTER_COMPONENT(PulseScale);
