/*
 * Restores the boxes and counter at start, then fills one box per accepted result.
 * OnMiniGameResult validates the box number, finds a rose and makes its copy; the Fly coroutine
 * moves the copy to the box, activates the box, updates the counter and exits. _listStars must be
 * filled by Start before a result arrives, since the number is checked against its size and then
 * used as an index.
 */
#include "minigames/zerirev/ZerirevRedRoseFly.h"

#include <string>

#include "minigames/reels/PersistedCounters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "presentation/effects/EffectManager.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
void SetText(UI::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}
std::string Count(std::int32_t n) {
    return std::to_string(n) + "/" + std::to_string(Zerirev::kRedBoxes);
}
}  // namespace

void ZerirevRedRoseFly::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_BonusRedRose;
    _places = Zerirev::ScenePlaces::Find();
    Data::GameManager::Instance();
}

void ZerirevRedRoseFly::Start() {
    _nStart = PersistedCounter("s8_rc").value_or(0);
    // A negative stored count is treated as 0, which leaves all boxes hidden.
    if (_nStart < 0) _nStart = 0;
    SetText(_redRoseLabel, Count(_nStart));
    Zerirev::CollectBoxes(_gameRoot, _listStars, _listOriginPosition, _listOriginScale);
    // Box i is shown when i is below the count: a count of 2 shows Box1 and Box2 and hides the
    // others.
    for (std::size_t i = 0; i < _listStars.size(); ++i)
        _listStars[i]->SetActive(static_cast<std::int32_t>(i) < _nStart);
}

bool ZerirevRedRoseFly::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    _flyingCopy = nullptr;
    const std::int32_t box = _result->TotalPayout();
    // The count picks the box: one outside the boxes would point past them.
    if (box < 1 || box > static_cast<std::int32_t>(_listStars.size())) {
        CannotPlay("red-rose count " + std::to_string(box) + " outside 1.." +
                   std::to_string(_listStars.size()));
        return true;
    }
    IMachineReels* reels = MachineReels();
    Engine::GameObject* rose = reels ? Zerirev::FindRose(*reels, Zerirev::kRedRoseType) : nullptr;
    if (!rose) {
        CannotPlay("no red rose in view");
        return true;
    }
    // Set before the coroutine starts, because Fly takes the copy from this member.
    _flyingCopy = Zerirev::MakeRoseCopy(*reels, _places, *rose, Zerirev::kRedRoseType);
    StartCoroutine(Fly(box));
    return true;
}

Engine::Routine ZerirevRedRoseFly::Fly(std::int32_t box) {
    // Held by reference: the scene may take the box or the copy away during the flight.
    const Engine::ObjectRef destination(_listStars[static_cast<std::size_t>(box - 1)]);
    const Engine::ObjectRef copy(_flyingCopy);
    const Engine::Vector3 end = _places.EndPosition(*destination);
    Zerirev::FlyRoseCopy(_flyingCopy, end);
    co_await Engine::WaitForSeconds(Zerirev::kFlightSeconds);
    EffectManager::CreateParticle(_endPFX, _places.fxCamera, end, _endScale, false);
    // The box becomes visible only on arrival, and only if it still exists after the wait.
    if (destination) destination->SetActive(true);
    if (copy) Engine::Destroy(copy.get());
    // Cleared even when the scene has already removed the copy, so the member does not keep a
    // stale pointer.
    _flyingCopy = nullptr;
    SetText(_redRoseLabel, Count(box));
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
