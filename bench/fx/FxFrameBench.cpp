// One presentation frame: 2,000 sprite renderers, 20 running clips, 5 emitters of 200 live
// particles, 25 drawn lines, then the render list collected and sorted. Beside it, the same number of plain
// sprite commands appended and sorted, as a reference for this machine's speed.
#include <benchmark/benchmark.h>

#include "platform/anim/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/lines/PolyLine.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Collect.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 2000;
// Must not exceed kSprites, because the clips are put on the first kClips sprites.
constexpr int kClips = 20;
constexpr int kEmitters = 5;
constexpr int kLines = 25;

// Sprites are created first, so the root's children 0 to 1999 are sprites; the clip loop below
// depends on that when it picks children by index.
void BuildScene() {
    Engine::Reset();
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    for (int i = 0; i < kSprites; ++i) {
        Engine::GameObject* o = Engine::GameObject::Create("S" + std::to_string(i), root);
        // A grid of 50 columns and 40 rows: sprite 123 stands at x 23, y 2.
        o->transform().SetLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        auto* s = o->AddComponent<Render::SpriteRenderer>();
        s->picture = "tile";
        // Neighbours in creation order get different sorting orders (0 to 6, repeating), so the
        // list does not arrive already sorted by order.
        s->sortingOrder = i % 7;
    }
    auto clip = Anim::Clip::FromJson(nlohmann::ordered_json::parse(R"({"name": "Bob", "wrap": "loop", "length": 1,
        "tracks": [{"property": "position.y", "keys": [[0, 0], [0.5, 1], [1, 0]]},
                   {"property": "scale.x", "keys": [[0, 1], [1, 2]]},
                   {"property": "SpriteRenderer.color.a", "keys": [[0, 1], [0.5, 0.5], [1, 1]]}],
        "events": [{"time": 0.5, "function": "OnMiddleAnim"}]})"));
    // One immutable clip is shared by all the Animations, so the JSON is parsed once and not per
    // object.
    auto shared = std::make_shared<const Anim::Clip>(*clip);
    for (int i = 0; i < kClips; ++i) {
        auto* a = root->GetChild(i)->AddComponent<Anim::Animation>();
        a->AddClip(shared);
        a->Play("Bob");
    }
    for (int i = 0; i < kEmitters; ++i) {
        Engine::GameObject* o = Engine::GameObject::Create("Fx" + std::to_string(i), root);
        auto* e = o->AddComponent<Particles::ParticleEmitter>();
        Particles::EmitterSettings s;
        // No steady emission, just one burst of 200 at time 0 that exactly fills maxParticles. A
        // life of 1e6 seconds is 60 million frames at 1/60, so particles do not die during the run
        // and the load stays the same from frame to frame.
        s.rate = 0;
        s.bursts = {{0, 200}};
        s.lifeMin = s.lifeMax = 1e6f;
        s.maxParticles = 200;
        s.picture = "spark";
        s.loop = false;
        e->SetSettings(s);
        e->Play();
    }
    for (int i = 0; i < kLines; ++i) {
        Engine::GameObject* o = Engine::GameObject::Create("Line" + std::to_string(i), root);
        auto* l = o->AddComponent<Lines::PolyLine>();
        const float y = static_cast<float>(i) * 10;
        l->points = {{0, y, 0}, {75, y + 20, 0}, {224, y, 0}, {373, y + 20, 0}, {522, y, 0}, {746, y, 0}};
        l->width = 20;
        l->sortingOrder = 1;
    }
    // One frame runs before timing, which keeps the scene's first-frame work out of the
    // measurement.
    Engine::Frame(1.0 / 60);
}

void BM_FxFrame(benchmark::State& state) {
    BuildScene();
    // Kept outside the loop so that one list serves all the frames, and its size can still be read
    // after the last one.
    Render::RenderList list;
    for (auto _ : state) {
        Engine::Frame(1.0 / 60);
        Render::Collect(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
    Engine::Reset();
}
BENCHMARK(BM_FxFrame)->Unit(benchmark::kMicrosecond);

// Reference: the same number of commands appended and sorted, without a scene.
void BM_ReferenceAppendSort(benchmark::State& state) {
    Render::RenderList list;
    for (auto _ : state) {
        // Without this the list would grow by 3000 commands per iteration and each sort would cost
        // more than the last.
        list.Clear();
        // 2000 + 5 * 200 = 3000: one command per sprite and per particle. The 25 lines are not
        // counted.
        for (int i = 0; i < kSprites + kEmitters * 200; ++i) {
            Render::Command& c = list.Append();
            c.picture = "tile";
            // The same repeating 0 to 6 as the scene's sprites, so the sort meets a similar mix of
            // keys.
            c.key.order = i % 7;
        }
        list.Sort();
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_ReferenceAppendSort)->Unit(benchmark::kMicrosecond);

}  // namespace
