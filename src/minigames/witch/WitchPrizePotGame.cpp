/*
 * Shows the pot's fill on a bar and moves it when a pot result arrives. Start sets the bar from
 * the stored percent; OnMiniGameResult then makes one icon per reel that shows a bonus tile and
 * starts a FlyIcon coroutine for each. Only the flight marked last calls EndAnimCallback, which
 * sets the new fill and starts the delayed exit. Awake has to find the scene places first, because
 * the icons are placed and flown with them.
 */
#include "minigames/witch/WitchPrizePotGame.h"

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

void WitchPrizePotGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Witch_PrizePot;
    Data::GameManager::Instance();
    const Witch::ScenePlaces places = Witch::ScenePlaces::Find();
    _fxCameraTran = places.fxCamera;
    _renderCameraTran = places.renderCamera;
    _mainCameraTran = places.mainCamera;
    _projectRectTran = places.projectRect;
}

void WitchPrizePotGame::Start() {
    nPrizePot = 0;
    const std::int64_t p = HeldPersistData()
                               ? PersistedCounter("s9_Percent").value_or(0)
                               : Data::DataManager::Instance().GetGameDataLong(DataKeys::Percent_S9);
    // A damaged store shows a full bar at most.
    if (p > 0) nPrizePot = static_cast<std::int32_t>(std::min<std::int64_t>(p, kFullPercent));
    if (nPrizePot != 0 && _progressBarUISlider)
        _progressBarUISlider->SetValue(static_cast<float>(nPrizePot) / 100.0f);
}

bool WitchPrizePotGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    for (Engine::GameObject* o : _itemGOs)
        if (o) Engine::Destroy(o);
    _itemGOs.clear();
    IMachineReels* reels = MachineReels();
    // The four pointers have the same type and are matched by position, so a swapped pair would
    // still compile.
    const Witch::ScenePlaces places{_fxCameraTran, _renderCameraTran, _mainCameraTran, _projectRectTran};
    if (reels && _fxObject)
        for (Engine::GameObject* tile : Witch::FirstTilePerReel(*reels, Witch::kBonusType)) {
            Engine::GameObject* icon = Engine::Instantiate(_fxObject, _fxCameraTran);
            if (!icon) continue;
            // Icons stay hidden until their flight starts in FlyIcon.
            icon->SetActive(false);
            icon->transform().SetPosition(places.CopyPosition(*tile));
            _itemGOs.push_back(icon);
        }
    if (_itemGOs.empty()) {
        // No icon to fly: the bar keeps its value and the spin goes on.
        Engine::Log::Info("WitchPrizePotGame: no bonus tile in view; the bar stays");
        ExitMiniGame();
        return true;
    }
    // The last flag follows the icons really made, not the reels, so a reel without a bonus tile
    // cannot keep the game from ending.
    for (std::size_t i = 0; i < _itemGOs.size(); ++i)
        StartCoroutine(FlyIcon(_itemGOs[i], i + 1 == _itemGOs.size()));
    return true;
}

Engine::Routine WitchPrizePotGame::FlyIcon(Engine::GameObject* icon, bool last) {
    // The icon may be destroyed during the wait, for instance by the next result's cleanup, so it
    // is checked through this reference before it is used again.
    const Engine::ObjectRef held(icon);
    const float seconds = Engine::Random::Range(0.6f, 0.8f);
    Engine::GameObject* thumb =
        _progressBarUISlider ? _progressBarUISlider->gameObject()->FindChild("Thumb") : nullptr;
    const Engine::Vector3 camera = _fxCameraTran ? _fxCameraTran->transform().position() : Engine::Vector3{};
    const Engine::Vector3 end =
        (thumb ? thumb->transform().position() : icon->transform().position()) + camera;
    const Engine::Vector3 start = icon->transform().position();
    icon->SetActive(true);
    Tween::Path(icon, {Witch::RaisedMiddle(start, end), end}, seconds).SetEase(Tween::Ease::InOutSine);
    // The tween takes at most 0.8 s, so the icon has arrived well before this fixed wait ends. All
    // flights wait equally long, whatever their random speed.
    co_await Engine::WaitForSeconds(kFlightWait);
    if (held) Engine::Destroy(held.get());
    if (last) EndAnimCallback();
}

void WitchPrizePotGame::EndAnimCallback() {
    // This drops only the pointers; each flight destroys its own icon.
    _itemGOs.clear();
    const std::int32_t percent = std::min(_result->TotalPayout(), kFullPercent);
    // The bar takes fractions, so 45 percent becomes 0.45. A percent of zero or less leaves the
    // bar as it was.
    if (percent > 0 && _progressBarUISlider)
        _progressBarUISlider->SetValue(static_cast<float>(percent) / 100.0f);
    StartCoroutine(ExitAfter(during));
}

Engine::Routine WitchPrizePotGame::ExitAfter(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
