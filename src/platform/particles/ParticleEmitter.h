#pragma once
// An emitter on an object: its simulation advances in the AnimateParticles phase on the
// frame's scaled time, emitting at the object's world position, and its live particles draw
// as quads (picture, size and colour over life) on its sorting layer and order.
// Data fields: those of EmitterSettings.
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/particles/EmitterSim.h"
#include "platform/render/Renderer.h"

namespace Particles {

class ParticleEmitter : public Engine::Component, public Render::Renderer {
  public:
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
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

  private:
    // Reads settings given as data (the field table hands them over by name).
    void ApplySettings(const nlohmann::ordered_json& settings);
    nlohmann::ordered_json settings_data_;  // those settings as given, for writing back and copies
    std::string last_problem_;      // what was wrong with them, logged once
};
REGISTER_COMPONENT(ParticleEmitter);

// Every emitter on `root` and below it (inactive ones too): clear their particles, switch
// emission on (from the cycle's start) or off.
void ClearAll(Engine::GameObject& root);
void SetEmittingAll(Engine::GameObject& root, bool emitting);

namespace ParticleSystem {
// One AnimateParticles pass by hand (the frame hook calls it).
void Tick(float dt);
// The emitters listed for stepping in the current engine context.
int EmitterCount();
}  // namespace ParticleSystem

}  // namespace Particles
