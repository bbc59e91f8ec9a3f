/*
 * Checks particle emission at two levels. The simulation alone is driven with hand-picked step
 * lengths, for counts, lifetimes, change over life and repeatable results from a seed. The
 * component is then built from JSON, stepped by engine frames and drawn into a render list. The
 * component tests begin and end with an engine reset, because live objects and the list of
 * emitters are shared engine state that would otherwise carry over.
 */
#include "platform/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/Collect.h"

namespace Particles {
namespace {

// With no rate and no loop the burst at time 0 is the sole source of particles, so a test can
// count them exactly. Equal life bounds give a fixed life.
EmitterSettings BurstOnly(int count, float life_min, float life_max) {
    EmitterSettings s;
    s.rate = 0;
    s.loop = false;
    s.duration = 1;
    s.bursts = {{0, count}};
    s.lifeMin = life_min;
    s.lifeMax = life_max;
    return s;
}

TEST(EmitterSim, ABurstEmitsItsCountOnceAndEachParticleLivesItsLife) {
    EmitterSim sim(BurstOnly(30, 0.5f, 1.0f));
    sim.Play();
    sim.Step(0.1f, {0, 0});
    ASSERT_EQ(sim.particles().size(), 30u);
    std::vector<float> lives;
    for (const Particle& p : sim.particles()) {
        EXPECT_GE(p.life, 0.5f);
        EXPECT_LE(p.life, 1.0f);
        lives.push_back(p.life);
    }
    // Each particle is gone exactly once its age passes its life.
    for (int step = 2; step <= 12; ++step) {
        // The last step is the twelfth, at age 1.1, past the longest possible life of 1.0, so the
        // list must be empty after the loop.
        sim.Step(0.1f, {0, 0});
        const float age = 0.1f * static_cast<float>(step - 1);  // born at the end of the first step
        const auto alive =
            std::count_if(lives.begin(), lives.end(), [&](float l) { return l > age + 1e-4f; });
        // Lives within 1e-4 of the age can round either way, so they widen the accepted range
        // instead of deciding the test.
        const auto borderline =
            std::count_if(lives.begin(), lives.end(), [&](float l) { return std::abs(l - age) <= 1e-4f; });
        EXPECT_GE(static_cast<long>(sim.particles().size()), alive) << age;
        EXPECT_LE(static_cast<long>(sim.particles().size()), alive + borderline) << age;
    }
    EXPECT_TRUE(sim.particles().empty());
    EXPECT_FALSE(sim.alive());  // no loop: the burst never repeats
}

TEST(EmitterSim, RateLoopsMaxAndEmissionSwitch) {
    EmitterSettings s;
    s.rate = 100;
    s.duration = 0.5f;
    s.bursts = {{0.25f, 10}};
    // A life of 10 s outlasts the 2.5 s stepped before the clear, so no particle dies and the
    // sizes below are pure emission counts.
    s.lifeMin = s.lifeMax = 10;
    s.maxParticles = 200;
    EmitterSim sim(s);
    sim.Play();
    sim.Step(0.5f, {0, 0});
    EXPECT_EQ(sim.particles().size(), 60u);  // 50 by rate + one burst
    sim.Step(1.0f, {0, 0});                  // two more cycles in one step
    EXPECT_EQ(sim.particles().size(), 180u);
    // Two more cycles would add 120 to the 180 present; the cap cuts 300 down to 200.
    sim.Step(1.0f, {0, 0});
    EXPECT_EQ(sim.particles().size(), 200u);  // capped
    // Emission goes off before the clear, so the full second that follows has nothing to emit.
    sim.SetEmitting(false);
    sim.Clear();
    sim.Step(1.0f, {0, 0});
    EXPECT_TRUE(sim.particles().empty());
}

TEST(EmitterSim, SizeAndColourFollowTheLife) {
    EmitterSettings s = BurstOnly(1, 1, 1);
    s.sizeStart = 2;
    s.sizeEnd = 0;
    s.colorStart = {1, 1, 1, 1};
    s.colorEnd = {1, 0, 0, 0};
    s.speedMin = s.speedMax = 0;
    EmitterSim sim(s);
    sim.Play();
    sim.Step(0.25f, {3, 4});  // born at age 0
    // This step brings the age to 0.25 of a life of 1: size goes from 2 towards 0 and stands at
    // 1.5, alpha from 1 towards 0 and stands at 0.75. The emitter has moved to the origin, but the
    // particle stays where it was born.
    sim.Step(0.25f, {0, 0});
    ASSERT_EQ(sim.particles().size(), 1u);
    const Particle& p = sim.particles()[0];
    EXPECT_FLOAT_EQ(p.size, 1.5f);
    EXPECT_FLOAT_EQ(p.color.a, 0.75f);
    EXPECT_EQ(p.position, (Engine::Vector2{3, 4}));  // born where the emitter was
}

// Builds a fresh simulation per call, so the seed and the number of steps are the sole inputs to
// the hash. 200 steps of 1/60 s last about 3.3 s, longer than the longest life of 2 s, so deaths
// are covered as well as births.
std::uint64_t RunFountain(std::uint64_t seed, int steps) {
    EmitterSettings s;
    s.rate = 40;
    s.bursts = {{0, 25}};
    s.lifeMin = 0.5f;
    s.lifeMax = 2;
    s.speedMin = 1;
    s.speedMax = 3;
    s.spreadDegrees = 60;
    s.gravity = {0, -9.81f};
    s.seed = seed;
    EmitterSim sim(s);
    sim.Play();
    for (int i = 0; i < steps; ++i)
        sim.Step(1.0f / 60, {0, 0});
    return sim.StateHash();
}

TEST(EmitterSim, SameSeedSameStepsSameParticles) {
    const std::uint64_t first = RunFountain(7, 200);
    EXPECT_EQ(RunFountain(7, 200), first);
    EXPECT_NE(RunFountain(8, 200), first);
    EXPECT_EQ(first, 0x60e9a2d3b7bb4ff8u) << std::hex << first;  // pinned
}

TEST(ParticleEmitter, FromDataSimulatedInTheFrameAndDrawnAsQuads) {
    Engine::Reset();
    const auto tree = nlohmann::ordered_json::parse(R"({"name": "Fx", "children": [
        {"name": "Sparks", "position": [2, 1, 0], "components": [{"type": "ParticleEmitter", "settings": {
            "rate": 0, "loop": false, "bursts": [{"time": 0, "count": 5}], "life": [1, 1], "speed": 0,
            "size": 0.5, "picture": "fx_star", "sortingOrder": 50, "seed": 3}}]},
        {"name": "Smoke", "active": false, "components": [{"type": "ParticleEmitter", "settings": {
            "rate": 10, "life": 5}}]},
        {"name": "Broken", "components": [{"type": "ParticleEmitter", "settings": {"rate": -1}}]}]})");
    Engine::GameObject* fx = Engine::Instantiate(tree);
    ASSERT_NE(fx, nullptr);
    Engine::Frame(0.1);
    auto* sparks = fx->FindChild("Sparks")->GetComponent<ParticleEmitter>();
    EXPECT_EQ(sparks->particleCount(), 5);

    Render::RenderList list;
    Render::Collect(list);
    const auto quads = list.FindAll("Fx/Sparks");
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_EQ(quads[0]->picture, "fx_star");
    EXPECT_EQ(quads[0]->key.order, 50);
    EXPECT_FLOAT_EQ(quads[0]->bounds().width(), 0.5f);
    // With speed 0 the particles stay at the object's x of 2.
    EXPECT_FLOAT_EQ(quads[0]->transform.tx, 2);

    // Clear and switch emission for every emitter below an object.
    ClearAll(*fx);
    EXPECT_EQ(sparks->particleCount(), 0);
    SetEmittingAll(*fx, true);
    EXPECT_TRUE(fx->FindChild("Smoke")->GetComponent<ParticleEmitter>()->isEmitting());
    Engine::Frame(0.1);
    // The emitter does not loop and its burst had already fired, so five particles here mean that
    // switching emission on restarted the cycle.
    EXPECT_EQ(sparks->particleCount(), 5);  // the burst replays from the cycle's start
    SetEmittingAll(*fx, false);
    Engine::Frame(0.1);
    EXPECT_FALSE(sparks->isEmitting());
    // The negative rate from the data was refused and the emitter keeps a rate of 10.
    EXPECT_EQ(fx->FindChild("Broken")->GetComponent<ParticleEmitter>()->sim().settings().rate, 10);
    Engine::Reset();
}

// The emitter list and its frame hook live in the engine context: a reset starts them afresh,
// and emitters of the next run are stepped by the next context's frames alone.
TEST(ParticleEmitter, EmittersBelongToTheEngineContext) {
    const auto tree = nlohmann::ordered_json::parse(R"({"name": "Fx", "components": [{"type": "ParticleEmitter",
        "settings": {"rate": 0, "loop": false, "bursts": [{"time": 0, "count": 4}], "life": [5, 5]}}]})");
    // Repeated runs show leftovers: an emitter surviving a reset would make the count 1 before the
    // template is created and 2 after it.
    for (int run = 0; run < 3; ++run) {
        Engine::Reset();
        EXPECT_EQ(ParticleSystem::EmitterCount(), 0) << run;
        Engine::GameObject* fx = Engine::Instantiate(tree);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(ParticleSystem::EmitterCount(), 1) << run;
        Engine::Frame(0.1);
        EXPECT_EQ(fx->GetComponent<ParticleEmitter>()->particleCount(), 4) << run;
    }
    Engine::Reset();
    EXPECT_EQ(ParticleSystem::EmitterCount(), 0);
}

}  // namespace
}  // namespace Particles
