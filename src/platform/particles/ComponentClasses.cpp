/*
 * Registers the particle emitter component with the engine's registry under the name
 * "ParticleEmitter" when RegisterParticles is called.
 */
#include "platform/particles/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleEmitter.h"

namespace ComponentClasses {

void RegisterParticles() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Particles::ParticleEmitter>("ParticleEmitter");
}

}  // namespace ComponentClasses
