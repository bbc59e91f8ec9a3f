// One frame of the Pirate machine screen mid-spin, headless: the scene as the game loads it, the
// reels rolling towards a scripted reply, the engine frame advanced and drawn through the frame
// draw that the window and the screenshots use (its Draw phase collects the render list and
// submits it to the null backend). Frames outside the roll (the line presentation, the next
// press) are not timed. The aim is under 1 ms per frame on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/NullBackend.h"
#include "slot/effects/MoreBonusEffect.h"
#include "slot/screen/ActivityProcessor.h"
#include "slot/screen/SlotBase.h"
#include "slot/screen/SlotMachine.h"
#include "slotmath/data/DataManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The scene names these components; naming their types here links their registrations in.
[[maybe_unused]] const std::type_info* const kSceneComponents[] = {&typeid(Zeph::Slot::SlotMachine),
                                                                   &typeid(Zeph::Slot::ActivityProcessor),
                                                                   &typeid(Zeph::Slot::MoreBonusEffect)};

std::shared_ptr<const Zeph::Protocol::slot::SlotSpinAck> MakeReply() {
    auto ack = std::make_shared<Zeph::Protocol::slot::SlotSpinAck>();
    ack->set_result(0);
    ack->set_playercoins(1'000'000);
    ack->set_paytoken(250);
    ack->set_matrix("[[1,2,3,4,5],[6,7,8,1,2],[3,4,5,6,7]]");
    std::string wins = "[";
    for (int i = 0; i < 25; ++i)
        wins += (i ? ",0" : "0");
    ack->set_longwins(wins + "]");
    ack->set_totallinepayout(0);
    ack->set_totalminigamepayout(0);
    return ack;
}

// The screen with services that answer every spin one second after it is sent.
Zeph::Slot::SlotBase* LoadScreen(double& sentAt) {
    Engine::Reset();
    Engine::Application::SetScreenSize(1136, 640);
    Engine::Application::SetContentRoots({MARZELLE_DATA_DIR});
    Engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() /
                                               "marzelle-bench-slot");
    auto& data = Zeph::Data::DataManager::Instance();
    data.getUserExp = [] { return std::int64_t{0}; };
    data.incUserExp = [](std::int64_t) {};
    data.getGameDataLong = [](const std::string&) { return std::int64_t{-1}; };
    data.setGameDataLong = [](const std::string&, std::int64_t) {};
    if (!Engine::SceneManager::LoadScene("Pirate")) return nullptr;
    Zeph::Slot::SlotBase* screen = Zeph::Slot::SlotBase::Inst();
    if (!screen) return nullptr;
    const auto reply = MakeReply();
    auto services = screen->Services();
    services.sendSpin = [&sentAt](const Zeph::Data::Bet&) { sentAt = Engine::Time::timeAsDouble(); };
    services.storedReply = [&sentAt, reply]() -> std::shared_ptr<const Zeph::Protocol::slot::SlotSpinAck> {
        return Engine::Time::timeAsDouble() >= sentAt + 1.0 ? reply : nullptr;
    };
    services.clearReply = [] {};
    services.storeChip = [](std::int64_t) {};
    services.usageLine = [](const std::string&) {};
    services.quitTable = [] {};
    services.tableCash = nullptr;
    services.showTable = nullptr;
    services.rules = [] {
        Zeph::Slot::MachineRules r;
        r.allowedBets = {10, 20};
        r.allowedAutoTimes = {10, 25};
        r.maxPayLines = 25;
        r.myTokens = 1'000'000'000;
        return r;
    };
    screen->SetServices(std::move(services));
    Engine::RunFrames(2, kFrame);
    return screen;
}

void BM_MachineScreenMidSpin(benchmark::State& state) {
    double sentAt = 1e9;
    Zeph::Slot::SlotBase* screen = LoadScreen(sentAt);
    if (!screen) {
        state.SkipWithError("the Pirate scene did not load");
        return;
    }
    // Every frame is drawn in its Draw phase, as in the window.
    const auto backend = std::make_shared<Render::NullBackend>();
    Render::FrameDraw draw(backend, Render::FrameDraw::When::EveryFrame);
    std::int64_t spins = 0;
    for (auto _ : state) {
        if (!screen->rollRunning()) {
            state.PauseTiming();
            // Through the presentation to the next roll, within a minute of game time.
            for (int i = 0; i < 3600 && !screen->rollRunning(); ++i) {
                if (screen->slotData().isInput) screen->DoSpin();
                Engine::RunFrames(1, kFrame);
            }
            ++spins;
            state.ResumeTiming();
            if (!screen->rollRunning()) {
                state.SkipWithError("the screen does not spin again");
                break;
            }
        }
        Engine::RunFrames(1, kFrame);
        benchmark::DoNotOptimize(backend->lastFrame().data());
    }
    if (!draw.drawnThisFrame()) state.SkipWithError("the frame was not drawn");
    state.counters["spins"] = static_cast<double>(spins);
    state.counters["drawn"] = static_cast<double>(draw.list().size());
}
BENCHMARK(BM_MachineScreenMidSpin)->Unit(benchmark::kMicrosecond);

}  // namespace
