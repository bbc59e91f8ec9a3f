/*
 * Flies an effect from each ghost tile in view to a slot of a collection tray, then shows the new
 * count. Start fills the tray from the stored count; a result later clears old effects, makes new
 * ones over the tiles, grows them and sends them along a path. The effects share _itemGOs, and the
 * flight of the last one in that list ends the game. TotalPayout carries the number collected
 * here, not an amount won, and it counts from 1 while the slot list counts from 0.
 */
#include "minigames/witch/WitchFlyGosht.h"

#include <algorithm>
#include <string>

#include "core/store/DataKeys.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/PersistedCounters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/data/GameManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void WitchFlyGosht::Awake() {
    MiniGame::Awake();
    // Set after the base Awake so that this game's id is the one that stands.
    _resuldId = Data::MiniGameResultId::WitchFlyGosht;
    Data::GameManager::Instance();
    const Witch::ScenePlaces places = Witch::ScenePlaces::Find();
    _fxCameraTran = places.fxCamera;
    _renderCameraTran = places.renderCamera;
    _mainCameraTran = places.mainCamera;
    _projectRectTran = places.projectRect;
}

void WitchFlyGosht::Start() {
    // The server's count whenever it sent one (as after a reconnect); the player's own only without.
    std::int64_t count = HeldPersistData() ? PersistedCounter("s9_Count").value_or(0)
                                           : Data::DataManager::Instance().GetGameDataLong(DataKeys::KeyC_S9);
    // A negative stored count is read as an empty tray.
    count = std::max<std::int64_t>(0, count);
    _listItems.clear();
    _listItemBGs.clear();
    // Each slot needs both Box and its _bg partner; the first number missing either one ends the
    // tray.
    for (std::int32_t k = 1; _gameRoot; ++k) {
        Engine::GameObject* item = _gameRoot->FindChild("Box" + std::to_string(k));
        Engine::GameObject* bg = _gameRoot->FindChild("Box" + std::to_string(k) + "_bg");
        if (!item || !bg) break;
        _listItems.push_back(item);
        _listItemBGs.push_back(bg);
        // Exactly one of the pair is visible. With a count of 3, Box1 to Box3 show and from 4 on
        // the backgrounds show.
        item->SetActive(k <= count);
        bg->SetActive(k > count);
    }
    // A stored count can exceed the tray: 7 with five slots is shown as 5/5.
    _nStart = static_cast<std::int32_t>(std::min<std::int64_t>(count, Slots()));
    ShowCount(_nStart);
}

void WitchFlyGosht::ShowCount(std::int32_t count) {
    // The operator's trace of the collection, as a reconnect must carry it on.
    Engine::Log::Info("ghost tray " + std::to_string(count) + "/" + std::to_string(Slots()));
    if (_progressLabel) _progressLabel->SetText(std::to_string(count) + "/" + std::to_string(Slots()));
}

bool WitchFlyGosht::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                     std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Effects left from an earlier round are destroyed before the list is refilled, since the
    // list's last entry decides which flight ends the game.
    for (Engine::GameObject* o : _itemGOs)
        if (o) Engine::Destroy(o);
    _itemGOs.clear();
    // The count names the slot; one at or below 0 names none.
    if (_result->TotalPayout() <= 0 || _listItems.empty()) {
        CannotPlay("ghost count " + std::to_string(_result->TotalPayout()) + " with " +
                   std::to_string(_listItems.size()) + " slots");
        return true;
    }
    IMachineReels* reels = MachineReels();
    const Witch::ScenePlaces places{_fxCameraTran, _renderCameraTran, _mainCameraTran, _projectRectTran};
    // Each reel that shows a ghost gives one effect, taken from its first such tile. Without reels
    // or a template the list stays empty and the branch below handles the round.
    if (reels && _fxObject)
        for (Engine::GameObject* ghost : Witch::FirstTilePerReel(*reels, Witch::kGhostType)) {
            Engine::GameObject* fx = Engine::Instantiate(_fxObject, _fxCameraTran);
            if (!fx) continue;
            // The tile is seen by a different camera from the effect, so its position is converted
            // for the effect to appear over it.
            fx->transform().SetPosition(places.CopyPosition(*ghost));
            fx->SetActive(true);
            _itemGOs.push_back(fx);
        }
    if (_itemGOs.empty()) {
        // Nothing would fly to the slot: the count is shown at once.
        if (_result->TotalPayout() > Slots()) _result->TotalPayout(Slots());
        // The count is 1 or more by the check above and capped at the tray, so subtracting 1 gives
        // a valid index: a count of 3 lights Box3 at index 2.
        _listItems[static_cast<std::size_t>(_result->TotalPayout() - 1)]->SetActive(true);
        ShowCount(_result->TotalPayout());
        CannotPlay("no ghost in view");
        return true;
    }
    InitMiniGameAnim();
    return true;
}

// The callbacks keep an index, not a pointer, and EnterMiniGameAnimOnComplete checks it against
// the list again, because the list can be emptied before a tween completes.
void WitchFlyGosht::InitMiniGameAnim() {
    for (std::size_t k = 0; k < _itemGOs.size(); ++k)
        Tween::Scale(_itemGOs[k], Engine::Vector3{_fxScale, _fxScale, 1}, kGrowSeconds)
            .SetEase(Tween::Ease::Linear)
            .OnComplete([this, k] { EnterMiniGameAnimOnComplete(k); });
}

void WitchFlyGosht::EnterMiniGameAnimOnComplete(std::size_t index) {
    if (index >= _itemGOs.size()) return;
    StartCoroutine(BonusTweenAnim(_itemGOs[index], index + 1 == _itemGOs.size()));
}

// Carries one effect to the slot and cleans it up; the one marked last also closes the round.
Engine::Routine WitchFlyGosht::BonusTweenAnim(Engine::GameObject* effect, bool last) {
    // The cap is written into the result itself, so the index below and the count shown at the end
    // both use it.
    if (_result->TotalPayout() > Slots()) _result->TotalPayout(Slots());
    // Each effect gets its own flight time, so several ghosts don't move in step.
    const double seconds = Engine::Random::Range(0.6f, 0.8f);
    // The slot and the effect are held by reference because either may be destroyed during the
    // wait further down.
    const Engine::ObjectRef slot(_listItems[static_cast<std::size_t>(_result->TotalPayout() - 1)]);
    const Engine::ObjectRef held(effect);
    // The camera's position is added to the slot's to get the target: a slot at x 2 with the
    // camera at x 10 gives x 12. Without a camera nothing is added.
    const Engine::Vector3 camera = _fxCameraTran ? _fxCameraTran->transform().position() : Engine::Vector3{};
    // A slot the scene took away meanwhile leaves the effect where it is.
    const Engine::Vector3 target =
        (slot ? slot->transform().position() + camera : effect->transform().position());
    const Engine::Vector3 start = effect->transform().position();
    effect->SetActive(true);
    // The path passes through a raised middle point, so the effect flies in an arc and not in a
    // straight line.
    Tween::Path(effect, {Witch::RaisedMiddle(start, target), target}, static_cast<float>(seconds))
        .SetEase(Tween::Ease::InOutSine);
    // The wait is the same for every effect, whatever flight time it drew, so clean-up doesn't
    // depend on the random value.
    co_await Engine::WaitForSeconds(kFlightWait);
    if (slot) slot->SetActive(true);
    if (held) Engine::Destroy(held.get());
    // Earlier effects stop here; only the final one clears the list, updates the count and exits,
    // so the game ends once.
    if (!last) co_return;
    _itemGOs.clear();
    ShowCount(_result->TotalPayout());
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
