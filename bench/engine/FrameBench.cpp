// One frame of a scene of 5,000 objects, each with one component that updates every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace {

class Spinner : public Engine::Component {
  public:
    // Each call reads the local angles back from the transform and writes them again, so every
    // object's transform changes in every frame and none stays idle.
    void Update() override {
        auto e = transform().localEulerAngles();
        e.z += 1.0f;
        transform().SetLocalEulerAngles(e);
    }
};

class Blinker : public Engine::Component {
  public:
    // The loop has no exit. The co_await hands control back once per frame, and without it the
    // first resume would never return.
    Engine::Routine Blink() {
        while (true) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    }
    long ticks = 0;
};

// Objects are dealt out to the parents in turn: with 5000 and 50, Item0, Item50 and so on go under
// Panel0, 100 to each. parents must be above zero, since it is the divisor of the remainder.
void BuildScene(int objects, int parents) {
    Engine::Reset();
    std::vector<Engine::GameObject*> roots;
    for (int p = 0; p < parents; ++p)
        roots.push_back(Engine::GameObject::Create("Panel" + std::to_string(p)));
    for (int i = 0; i < objects; ++i) {
        auto* o = Engine::GameObject::Create("Item" + std::to_string(i),
                                             roots[static_cast<std::size_t>(i % parents)]);
        o->AddComponent<Spinner>();
    }
    Engine::Frame(1.0 / 60);  // runs every Start
}

void BM_Frame5000Updating(benchmark::State& state) {
    BuildScene(5000, 50);
    for (auto _ : state)
        Engine::Frame(1.0 / 60);
    // Counts objects rather than frames: 100 iterations report 500,000 items.
    state.SetItemsProcessed(state.iterations() * 5000);
    Engine::Reset();
}
BENCHMARK(BM_Frame5000Updating)->Unit(benchmark::kMicrosecond);

// The same scene with one running routine per object on top.
void BM_Frame5000UpdatingAndRoutines(benchmark::State& state) {
    BuildScene(5000, 50);
    // The roots are the 50 panels, so their children are the 5000 items and each gets one Blinker.
    // No untimed frame follows, so the routines' first wait ends inside the timed loop.
    for (Engine::GameObject* root : Engine::GameObject::Roots()) {
        for (int i = 0; i < root->childCount(); ++i) {
            auto* b = root->GetChild(i)->AddComponent<Blinker>();
            b->StartCoroutine(b->Blink());
        }
    }
    for (auto _ : state)
        Engine::Frame(1.0 / 60);
    Engine::Reset();
}
BENCHMARK(BM_Frame5000UpdatingAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
