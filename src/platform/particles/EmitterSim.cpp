/*
 * Simulates one emitter's particles in fixed order: each Step first ages, moves and compacts the
 * live ones, then emits for the stretch of the cycle that the step covers. New particles therefore
 * appear at the origin unmoved, with age 0. Bursts and the steady rate both go through Emit, which
 * applies the particle limit and draws the random values. Play or SetEmitting must switch emission
 * on first, as a new simulation is idle.
 */
#include "platform/particles/EmitterSim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/BitsHash.h"

namespace Particles {
namespace {
// A frame longer than this many cycles emits the bursts of these cycles only.
constexpr int kMaxCyclesPerStep = 16;

Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// The seed is read from settings_, not from the moved-from parameter; this relies on settings_
// being declared before rng_ in the class.
EmitterSim::EmitterSim(EmitterSettings settings) : settings_(std::move(settings)), rng_(settings_.seed) {
    particles_.reserve(static_cast<std::size_t>(std::max(0, settings_.maxParticles)));
}

void EmitterSim::Play() {
    rng_.Seed(settings_.seed);
    cycle_time_ = 0;
    rate_debt_ = 0;
    emitting_ = true;
    begun_ = false;
}

// Only a change from off to on restarts the cycle; repeating true changes nothing. Unlike Play,
// the random sequence goes on from where it was.
void EmitterSim::SetEmitting(bool emitting) {
    if (emitting && !emitting_) {
        cycle_time_ = 0;
        rate_debt_ = 0;
        begun_ = false;
    }
    emitting_ = emitting;
}

void EmitterSim::Emit(int count, Engine::Vector2 origin) {
    constexpr float kRadians = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        // The spread is centred on the angle: 90 with a spread of 60 gives 60 to 120 degrees. The
        // draws run angle, speed, life; changing their order changes every seeded result.
        const float angle =
            (settings_.angleDegrees + rng_.Range(-0.5f, 0.5f) * settings_.spreadDegrees) * kRadians;
        const float speed = rng_.Range(settings_.speedMin, settings_.speedMax);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.life = rng_.Range(settings_.lifeMin, settings_.lifeMax);
        p.size = settings_.sizeStart;
        p.color = settings_.colorStart;
        particles_.push_back(p);
    }
}

void EmitterSim::Step(float dt, Engine::Vector2 origin) {
    const float step = std::isfinite(dt) && dt > 0 ? dt : 0;
    // Age and move; the dead go (order kept, so drawing order is emission order).
    std::size_t kept = 0;
    // Survivors are copied down over the dead in place. `kept` never passes the particle being
    // read, so none is overwritten before its turn.
    for (Particle& p : particles_) {
        p.age += step;
        if (p.age >= p.life) continue;
        p.velocity = p.velocity + settings_.gravity * step;
        p.position = p.position + p.velocity * step;
        const float t = p.life > 0 ? p.age / p.life : 1;
        p.size = settings_.sizeStart + (settings_.sizeEnd - settings_.sizeStart) * t;
        p.color = Lerp(settings_.colorStart, settings_.colorEnd, t);
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    if (!emitting_) return;

    // Bursts whose time this step crosses ([from, to), with the cycle's start included once).
    const float length = settings_.duration;
    float from = cycle_time_;
    float remaining = step;
    int cycles = 0;
    bool first = !begun_;
    begun_ = true;
    while (emitting_) {
        const float to = length > 0 ? std::min(length, from + remaining) : from;
        for (const Burst& b : settings_.bursts) {
            // The start is left out and the end included, so a burst exactly on a step boundary
            // fires in the earlier step and not again in the next. `first` lets in one at the very
            // start of a cycle.
            if ((b.time > from || (first && b.time == from)) && b.time <= to &&
                (b.time < length || length == 0))
                Emit(b.count, origin);
        }
        // Fractions carry over between steps: at rate 20 and steps of 0.016 s the debt grows by
        // 0.32, reaches 1.28 on the fourth step, emits one and keeps 0.28. Particles refused by
        // the limit are not owed later.
        rate_debt_ += settings_.rate * (to - from);
        const int owed = static_cast<int>(rate_debt_);
        rate_debt_ -= static_cast<float>(owed);
        Emit(owed, origin);
        remaining -= to - from;
        if (length <= 0) {
            emitting_ = settings_.loop;
            break;
        }
        if (to < length) {
            cycle_time_ = to;
            break;
        }
        // The cycle ended.
        if (!settings_.loop) {
            emitting_ = false;
            cycle_time_ = length;
            break;
        }
        from = 0;
        first = true;
        cycle_time_ = 0;
        if (++cycles >= kMaxCyclesPerStep || remaining <= 0) break;
    }
}

// Depends on particle order. Life is hashed too, while size and colour are left out because they
// follow from age, life and the settings.
std::uint64_t EmitterSim::StateHash() const {
    Engine::BitsHash h;
    for (const Particle& p : particles_) {
        h.Add(p.position.x);
        h.Add(p.position.y);
        h.Add(p.velocity.x);
        h.Add(p.velocity.y);
        h.Add(p.age);
        h.Add(p.life);
    }
    return h.value();
}

}  // namespace Particles
