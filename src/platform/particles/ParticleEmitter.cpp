/*
 * Connects emitter components to the frame loop, the field data and the renderer. Enabling a
 * component lists it in a per-context State, and a frame hook calls ParticleSystem::Tick, which
 * steps the simulation of each listed emitter at its object's position. Settings arrive as JSON
 * through the field table, are parsed as a whole and replace the simulation. Collect then turns
 * the live particles into quad commands without changing them.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>

#include "platform/engine/Context.h"
#include "platform/engine/DeferredList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/RenderContext.h"

namespace Particles {
namespace {

// `emitter` is a plain pointer that doesn't keep the component alive, so test `owner` before
// following it.
struct Entry {
    Engine::ComponentRef<> owner;
    ParticleEmitter* emitter;
};
// The emitters of one engine context: Engine::Reset drops them with it. An emitter enabled or
// disabled by another emitter's step (a callback destroying objects) is added or skipped the
// way DeferredList walks do.
struct State {
    Engine::DeferredList<Entry> emitters;
    Engine::HookId hook = 0;
};
// Looked up on each call because the current context can change; don't keep the reference across a
// context switch.
State& S() {
    return *Engine::Context::Current().Service<State>();
}

void Add(ParticleEmitter& e) {
    State& s = S();
    // The hook is made when the first emitter is added, and made again if the stored id no longer
    // names a live hook. Otherwise the existing one serves all emitters, so a frame doesn't step
    // them twice.
    if (!s.hook || !Engine::HasFrameHook(s.hook))
        s.hook = Engine::AddFrameHook(Engine::FramePhase::AnimateParticles,
                                      [] { ParticleSystem::Tick(Engine::Time::deltaTime()); });
    s.emitters.Add({Engine::ComponentRef<>(&e), &e});
}

void Remove(ParticleEmitter& e) {
    S().emitters.RemoveIf([&](const Entry& entry) { return entry.emitter == &e; });
}

}  // namespace

void ParticleSystem::Tick(float dt) {
    State& s = S();
    // A Tick called from inside a step returns at once, so emitters don't advance twice in one
    // pass.
    if (s.emitters.walking()) return;
    s.emitters.ForEach([&](Entry& e) {
        if (!e.owner) return;
        const Engine::Vector3 at = e.emitter->transform().position();
        e.emitter->sim().Step(dt, {at.x, at.y});
    });
    // Entries whose owner has gone without OnDisable removing them are swept here, after the walk.
    s.emitters.RemoveIf([](const Entry& e) { return !e.owner; });
}

int ParticleSystem::EmitterCount() {
    return static_cast<int>(S().emitters.size());
}

// On failure the simulation isn't touched, so it goes on with the settings it had. A successful
// read clears last_problem_, so the same mistake made later is logged again.
void ParticleEmitter::ApplySettings(const nlohmann::ordered_json& settings) {
    std::string why;
    auto parsed = EmitterSettings::FromJson(settings, &why);
    if (!parsed) {
        // The settings are read again as each one arrives: say what is wrong once.
        if (why == last_problem_) return;
        last_problem_ = why;
        Engine::Log::Warning("ParticleEmitter on " +
                             (gameObject() ? gameObject()->path() : std::string("?")) + ": " + why +
                             "; defaults kept");
        return;
    }
    last_problem_.clear();
    SetSettings(std::move(*parsed));
}

const Engine::FieldTable& ParticleEmitter::Fields() {
    // The rows share one JSON object and one apply method, so whichever key arrives, the settings
    // are parsed again from all the data gathered so far. A key that FromJson reads needs a row
    // here to be settable as a field.
    static const auto table = Engine::FieldTable::Make<ParticleEmitter>({
        Engine::JsonSetting("rate", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("bursts", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("duration", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("loop", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("life", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("speed", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("size", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("color", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("angle", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
        Engine::JsonSetting("spread", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("gravity", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("maxParticles", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("picture", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("sortingLayer", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("sortingOrder", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("playOnAwake", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings,
                            true),
        Engine::JsonSetting("seed", &ParticleEmitter::settings_data_, &ParticleEmitter::ApplySettings, true),
    });
    return table;
}

// Live particles are lost, since the whole simulation is replaced. The emitting state has to be
// read first because the new simulation starts idle.
void ParticleEmitter::SetSettings(EmitterSettings settings) {
    const bool was_emitting = sim_.emitting();
    sim_ = EmitterSim(std::move(settings));
    // Before the first OnEnable played_ is false, so settings loaded early don't start emission;
    // OnEnable does that. Afterwards, new settings with playOnAwake start it even if it had been
    // stopped.
    if (was_emitting || (played_ && sim_.settings().playOnAwake)) sim_.Play();
}

// playOnAwake counts only for the first enable. Later ones just list the emitter again, and it
// resumes with the particles and cycle time it had.
void ParticleEmitter::OnEnable() {
    if (!listed_) {
        Add(*this);
        listed_ = true;
    }
    if (!played_ && sim_.settings().playOnAwake) sim_.Play();
    played_ = true;
}

// The simulation is kept but no longer stepped by Tick, so its particles stop ageing until the
// next enable.
void ParticleEmitter::OnDisable() {
    if (listed_) {
        Remove(*this);
        listed_ = false;
    }
}

void ParticleEmitter::Collect(Render::Collector& out) const {
    const EmitterSettings& s = sim_.settings();
    const int layer = out.context().layers.IndexOf(s.sortingLayer);
    for (const Particle& p : sim_.particles()) {
        // Fully transparent particles cost no command unless the collector asks for invisible
        // ones.
        if (p.color.a <= 0 && !out.includeInvisible()) continue;
        Render::Command& c = out.Add(*this);
        c.kind = Render::CommandKind::Quad;
        c.transform = Render::Affine2D::Translation(p.position.x, p.position.y);
        // The quad is centred on the particle: size 1 spans -0.5 to 0.5 on both axes.
        const float half = p.size * 0.5f;
        c.rect = {-half, -half, half, half};
        c.color = p.color;
        c.picture = s.picture;
        c.key.layer = layer;
        c.key.order = s.sortingOrder;
        c.clipped = false;
        c.clip = {};
    }
}

void ClearAll(Engine::GameObject& root) {
    for (ParticleEmitter* e : root.GetComponentsInChildren<ParticleEmitter>(true))
        e->Clear();
}

// Switching on uses Play, so emitters already running also restart and reseed. Switching off lets
// live particles finish their life.
void SetEmittingAll(Engine::GameObject& root, bool emitting) {
    for (ParticleEmitter* e : root.GetComponentsInChildren<ParticleEmitter>(true)) {
        if (emitting)
            e->Play();
        else
            e->SetEmitting(false);
    }
}

}  // namespace Particles
