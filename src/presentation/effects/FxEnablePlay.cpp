/*
 * Replays an effect whenever its object is enabled, with one flag for the particles and another
 * for the curve animation, each checked on its own. Stopping the emission ignores both flags.
 */
#include "presentation/effects/FxEnablePlay.h"

#include "platform/anim/CurveAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleEmitter.h"

void FxEnablePlay::OnEnable() {
    onEmitParticle();
    playNoParticleFx();
}

void FxEnablePlay::onEmitParticle() {
    if (!particleFx) return;
    // Clearing comes before emitting, so particles left from the last showing do not mix with the
    // new run.
    Particles::ClearAll(*gameObject());
    Particles::SetEmittingAll(*gameObject(), true);
}

void FxEnablePlay::playNoParticleFx() {
    if (!noParticleFx) return;
    if (auto* curve = gameObject()->GetComponentInChildren<Anim::CurveAnimation>(true)) curve->ResetAndPlay();
}

void FxEnablePlay::offEmitParticle() {
    Particles::SetEmittingAll(*gameObject(), false);
}

const Engine::FieldTable& FxEnablePlay::Fields() {
    static const auto table = Engine::FieldTable::Make<FxEnablePlay>({
        Engine::Member("particleFx", &FxEnablePlay::particleFx),
        Engine::Member("noParticleFx", &FxEnablePlay::noParticleFx),
    });
    return table;
}
