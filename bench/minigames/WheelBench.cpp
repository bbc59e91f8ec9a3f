// The s10 bonus wheel mid-turn: one fixed physics step (the wheel's forces, then the world), and
// one whole frame of the wheel and its pin with their pictures, render list collected. The
// Classic7 bet wheel mid-turn: one whole frame of its template, render list collected.
#include <benchmark/benchmark.h>

#include "core/runtime/GameMessageType.h"
#include "minigames/wheels/Classic7DragWheel.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/WheelView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/Collect.h"
#include "platform/render/RenderList.h"
#include "platform/ui/UISprite.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/MiniGameResultId.h"

namespace {

constexpr double kStep = 0.02;

// The wheel and pin built as the game builds them, armed and spun for 2 s.
Zeph::MiniGame::DragWheel* SpinningWheel() {
    Engine::Reset();
    Events::Messenger::Cleanup();
    Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
    Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    Engine::Random::InitState(11);
    Engine::GameObject* root = Engine::GameObject::Create("wheelRoot");
    Engine::GameObject* wheel = Engine::Resources::Instantiate("Games/S10/S10Wheel", root);
    Engine::GameObject* pin = Engine::Resources::Instantiate("Games/S10/S10WheelPin", root);
    if (!wheel || !pin) return nullptr;
    pin->SetName("wedge");
    for (auto [name, body] : {std::pair{"wheelFace", wheel}, std::pair{"wheelPin", pin}}) {
        Engine::GameObject* view = Engine::GameObject::Create(name, root);
        auto* sprite = view->AddComponent<UI::UISprite>();
        sprite->spriteName = name == std::string("wheelFace") ? "s10_wheel_disc" : "s10_wheel_pin";
        view->AddComponent<Zeph::MiniGame::WheelView>()->body = body;
    }
    auto result =
        std::make_shared<Zeph::Data::MiniGameResult>("S10_Wheel", Zeph::Data::MiniGameResultId::S10_Wheel);
    result->Multiplier(250);
    Engine::RunFrames(1, kStep);
    Events::Messenger::Broadcast<std::shared_ptr<Zeph::Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_WHEEL_INITIALIZE, result, nullptr);
    Events::Messenger::Broadcast(GameMessageType::GAME_MSG_DO_SPIN);
    Engine::RunFrames(100, kStep);
    return wheel->GetComponent<Zeph::MiniGame::DragWheel>();
}

// Keeps the wheel in its launch, turning at full speed.
void KeepTurning(Zeph::MiniGame::DragWheel* wheel) {
    if (wheel->_startTime > 5) wheel->_startTime = 2;
}

void BM_WheelPhysicsStep(benchmark::State& state) {
    Zeph::MiniGame::DragWheel* wheel = SpinningWheel();
    if (!wheel) {
        state.SkipWithError("no wheel templates");
        return;
    }
    Physics::PhysicsScene& scene = Physics::PhysicsScene::Current();
    for (auto _ : state) {
        KeepTurning(wheel);
        wheel->FixedUpdate();
        scene.Step(static_cast<float>(kStep));
    }
}
BENCHMARK(BM_WheelPhysicsStep);

void BM_WheelFrame(benchmark::State& state) {
    Zeph::MiniGame::DragWheel* wheel = SpinningWheel();
    if (!wheel) {
        state.SkipWithError("no wheel templates");
        return;
    }
    Render::RenderList list;
    for (auto _ : state) {
        KeepTurning(wheel);
        Engine::RunFrames(1, 1.0 / 30.0);
        list.Clear();
        Render::Collect(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_WheelFrame);

// The bet wheel built from its template, armed and spun; spun again from its rest whenever its
// 5 s turn is over, so every frame measured is one of the turn.
void BM_Classic7WheelFrame(benchmark::State& state) {
    Engine::Reset();
    Events::Messenger::Cleanup();
    Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
    Engine::Random::InitState(11);
    Engine::GameObject* root = Engine::GameObject::Create("wheelRoot");
    Engine::GameObject* o = Engine::Resources::Instantiate("Games/Classic7/Classic7Wheel", root);
    auto* wheel = o ? o->GetComponent<Zeph::MiniGame::Classic7DragWheel>() : nullptr;
    if (!wheel) {
        state.SkipWithError("no bet wheel template");
        return;
    }
    for (const char* part : {"wheelMain", "blackButton"})
        if (Engine::GameObject* p = o->FindChild(part)) p->SetActive(true);
    auto result = std::make_shared<Zeph::Data::MiniGameResult>("Classic7_Wheel",
                                                               Zeph::Data::MiniGameResultId::Classic7_Wheel);
    result->BonusPayout(120);
    result->Multiplier(15);
    constexpr double kFrame = 1.0 / 30.0;
    constexpr int kTurnFrames = 140;  // under the 5 s turn
    Render::RenderList list;
    int frame = kTurnFrames;
    for (auto _ : state) {
        if (frame++ >= kTurnFrames) {
            state.PauseTiming();
            wheel->StopAllCoroutines();
            wheel->OnWheelGameInit(result, nullptr);
            wheel->DoSpin();
            frame = 0;
            state.ResumeTiming();
        }
        Engine::RunFrames(1, kFrame);
        list.Clear();
        Render::Collect(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Classic7WheelFrame);

}  // namespace
