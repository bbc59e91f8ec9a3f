#pragma once
// An emitter on an object: its simulation advances in the AnimateParticles phase on the
// frame's scaled time, emitting at the object's world position, and its live particles draw
// as quads (picture, size and colour over life) on its sorting layer and order.
// Data fields: those of EmitterSettings.
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/EmitterSim.h"
#include "platform/render/Renderer.h"

namespace Particles {

class ParticleEmitter : public Engine::Component, public Render::Renderer {
  public:
    void Configure(const nlohmann::json& settings) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSettings(EmitterSettings settings);
    EmitterSim& sim() { return sim_; }
    const EmitterSim& sim() const { return sim_; }

    void Play() { sim_.Play(); }
    void Clear() { sim_.Clear(); }
    void SetEmitting(bool emitting) { sim_.SetEmitting(emitting); }
    bool isEmitting() const { return sim_.emitting(); }
    int particleCount() const { return static_cast<int>(sim_.particles().size()); }

    void Collect(Render::Collector& out) const override;

  private:
    EmitterSim sim_;
    bool listed_ = false;
    bool played_ = false;
};
REGISTER_COMPONENT(ParticleEmitter);

// Every emitter on `root` and below it (inactive ones too): clear their particles, switch
// emission on (from the cycle's start) or off.
void ClearAll(Engine::GameObject& root);
void SetEmittingAll(Engine::GameObject& root, bool emitting);

namespace ParticleSystem {
// One AnimateParticles pass by hand (the frame hook calls it).
void Tick(float dt);
}  // namespace ParticleSystem

}  // namespace Particles
