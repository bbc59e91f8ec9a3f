/*
 * Drains the ghost tray towards the spin button and then starts free play. OnMiniGameResult clears
 * what an earlier round left and runs the Flights coroutine, which empties one slot after another.
 * Each effect reports to OnTweenToSpinButton when it lands, and the landing of the last slot's
 * index leads to EnterFreePlay. The ghosts, their backgrounds and the effects share one index, so
 * the lists must stay in step.
 */
#include "minigames/witch/WitchFreeMiniGame.h"

#include <string>

#include "minigames/framework/MachineScreen.h"
#include "minigames/witch/WitchWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void WitchFreeMiniGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Witch_FreePlay;
    CollectTray();
}

void WitchFreeMiniGame::CollectTray() {
    _listStars.clear();
    _listItemBGs.clear();
    // The condition only guards against a null root; the break ends the loop at the first missing
    // ghost or background. With Box1, Box2 and Box4 in the layout the tray holds two slots.
    for (std::int32_t k = 1; _gameRoot; ++k) {
        Engine::GameObject* item = _gameRoot->FindChild("Box" + std::to_string(k));
        Engine::GameObject* bg = _gameRoot->FindChild("Box" + std::to_string(k) + "_bg");
        if (!item || !bg) break;
        _listStars.push_back(item);
        _listItemBGs.push_back(bg);
    }
}

bool WitchFreeMiniGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    // Both arguments are moved away here, so later steps read the result from _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    for (Engine::GameObject* o : _listFx)
        if (o) Engine::Destroy(o);
    _listFx.clear();
    // A root set after creation (as code-built scenes do) is read at the first result.
    if (_listStars.empty()) CollectTray();
    if (_listStars.empty() || !_fxObject) {
        // Nothing would fly, so no flight would ever start free play: it starts at once.
        EnterFreePlay();
        return true;
    }
    StartCoroutine(Flights());
    return true;
}

Engine::Routine WitchFreeMiniGame::Flights() {
    const Engine::Vector3 camera = _fxCamera ? _fxCamera->transform().position() : Engine::Vector3{};
    const Engine::Vector3 end =
        (_spinButton ? _spinButton->transform().position() : Engine::Vector3{}) + camera;
    for (std::size_t i = 0; i < _listStars.size(); ++i) {
        _listItemBGs[i]->SetActive(true);
        _listStars[i]->SetActive(false);
        Engine::GameObject* fx = Engine::Instantiate(_fxObject, _fxCamera);
        if (fx) {
            fx->transform().SetPosition(_listStars[i]->transform().position() + camera);
            fx->SetActive(true);
        }
        // A null is stored too, which keeps index i the same here as in the tray.
        _listFx.push_back(fx);
        // The effect rests over its slot during this wait and leaves after it. With three slots
        // the departures come at about 0.15, 0.30 and 0.45 s, and the last landing at about 1.30
        // s.
        co_await Engine::WaitForSeconds(kItemEvery);
        if (!fx) {
            // An effect that could not be made lands at once.
            OnTweenToSpinButton(i);
            continue;
        }
        Tween::Path(fx, {camera, end}, kFlightSeconds).SetEase(Tween::Ease::InOutSine).OnComplete([this, i] {
            OnTweenToSpinButton(i);
        });
    }
}

void WitchFreeMiniGame::OnTweenToSpinButton(std::size_t index) {
    // The list is cleared once the last index lands, so an index past its end is ignored.
    if (index >= _listFx.size()) return;
    if (_listFx[index]) Engine::Destroy(_listFx[index]);
    _listFx[index] = nullptr;
    if (index + 1 != _listStars.size()) return;
    _listFx.clear();
    EnterFreePlay();
}

void WitchFreeMiniGame::EnterFreePlay() {
    if (_itemsLabel) _itemsLabel->SetText("0/" + std::to_string(_listStars.size()));
    ShowFreePlay();
    Screen().OnFreePlay(_result->BonusPayout());
    Screen().SetFreePlay(0);
    CelebrateThenExit(kCelebrationSeconds);
}

}  // namespace Zeph::MiniGame
