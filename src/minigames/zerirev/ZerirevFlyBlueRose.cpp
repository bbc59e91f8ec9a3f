/*
 * Plays one blue-rose collection per accepted result. Start shows the persisted count,
 * OnMiniGameResult checks the new count and copies a rose in view, and the Fly coroutine moves
 * that copy, then writes the count and exits. The copy passes between the two through _flyingCopy,
 * so it is set before the coroutine starts. Refused results go to CannotPlay and start no flight.
 */
#include "minigames/zerirev/ZerirevFlyBlueRose.h"

#include <string>

#include "minigames/reels/PersistedCounters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "presentation/effects/EffectManager.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
std::string Count(std::int64_t n) {
    return std::to_string(n) + "/" + std::to_string(Zerirev::kBlueRoses);
}
}  // namespace

void ZerirevFlyBlueRose::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_BonusBlueRose;
    _places = Zerirev::ScenePlaces::Find();
    Data::GameManager::Instance();
}

void ZerirevFlyBlueRose::Start() {
    _nStart = PersistedCounter("Zerirev_KB").value_or(0);
    // A negative stored count is shown as 0.
    if (_nStart < 0) _nStart = 0;
    if (_blueRoseLabel) _blueRoseLabel->SetText(Count(_nStart));
}

bool ZerirevFlyBlueRose::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                          std::function<void()> next) {
    // Both arguments are moved into the base call, so the code below reads the payload through
    // _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    _flyingCopy = nullptr;
    const std::int32_t count = _result->BonusPayout();
    // 0 is accepted here because the count only becomes label text and is not used as an index.
    if (count < 0 || count > Zerirev::kBlueRoses) {
        CannotPlay("blue-rose count " + std::to_string(count) + " outside 0.." +
                   std::to_string(Zerirev::kBlueRoses));
        return true;
    }
    IMachineReels* reels = MachineReels();
    Engine::GameObject* rose = reels ? Zerirev::FindRose(*reels, Zerirev::kBlueRoseType) : nullptr;
    if (!rose) {
        CannotPlay("no blue rose in view");
        return true;
    }
    // Null when the reels have no tile prefab; the flight then keeps its full time with nothing
    // moving and still updates the counter.
    _flyingCopy = Zerirev::MakeRoseCopy(*reels, _places, *rose, Zerirev::kBlueRoseType);
    StartCoroutine(Fly(count));
    return true;
}

Engine::Routine ZerirevFlyBlueRose::Fly(std::int32_t count) {
    const Engine::Vector3 end = _flyEndPos ? _places.EndPosition(*_flyEndPos) : Engine::Vector3{};
    const Engine::ObjectRef copy(_flyingCopy);  // the scene may take it away during the flight
    Zerirev::FlyRoseCopy(_flyingCopy, end);
    co_await Engine::WaitForSeconds(Zerirev::kFlightSeconds);
    EffectManager::CreateParticle(_pfxEnd, _places.fxCamera, end, {50, 50, 1}, false);
    if (copy) Engine::Destroy(copy.get());
    _flyingCopy = nullptr;
    if (_blueRoseLabel) _blueRoseLabel->SetText(Count(count));
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
