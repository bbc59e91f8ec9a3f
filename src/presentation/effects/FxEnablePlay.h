#pragma once
// Restarts an effect each time its object is shown: every particle emitter below it is cleared
// and set emitting (particleFx), then the first curve animation below it is reset and replays
// (noParticleFx).
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

class FxEnablePlay : public Engine::Component {
  public:
    bool particleFx = false;
    bool noParticleFx = false;

    void OnEnable() override;

    void onEmitParticle();
    void playNoParticleFx();
    void offEmitParticle();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(FxEnablePlay);
