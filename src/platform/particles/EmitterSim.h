#pragma once
// The simulation of one emitter, independent of objects: emission by rate and bursts over a
// cycle, particles moving under gravity, ageing, sized and coloured over their life. Seeded:
// the same settings, seed and steps give the same particles bit for bit.
#include <cstdint>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/particles/EmitterSettings.h"

namespace Particles {

struct Particle {
    Engine::Vector2 position;  // world
    Engine::Vector2 velocity;
    float age = 0, life = 1;
    float size = 1;
    Engine::Color color;
};

class EmitterSim {
  public:
    explicit EmitterSim(EmitterSettings settings = {});

    const EmitterSettings& settings() const { return settings_; }
    // Starts a cycle from its beginning (and reseeds), keeping live particles.
    void Play();
    // Stops emitting; live particles run out their life.
    void SetEmitting(bool emitting);
    bool emitting() const { return emitting_; }
    // Removes every live particle.
    void Clear() { particles_.clear(); }

    // Advances by dt (s): ages and moves live particles, drops dead ones, then emits new ones
    // at `origin` for the part of the cycle this step covers.
    void Step(float dt, Engine::Vector2 origin);

    const std::vector<Particle>& particles() const { return particles_; }
    bool alive() const { return emitting_ || !particles_.empty(); }
    // FNV-1a over every live particle's position, velocity and age.
    std::uint64_t StateHash() const;

  private:
    void Emit(int count, Engine::Vector2 origin);

    EmitterSettings settings_;
    Engine::Rng rng_;
    std::vector<Particle> particles_;
    float cycle_time_ = 0;
    float rate_debt_ = 0;  // fractional particles owed by the rate
    bool emitting_ = false;
    bool begun_ = false;
};

}  // namespace Particles
