/*
 * Turns the tiles the server names into wilds, each after an effect has flown to it.
 * RandomWithWild first gathers the flights that can be made and then starts one BonusTweenAnim
 * coroutine for each, with a callback that changes the tile. Gathering comes first because the
 * callback of the last flight also ends the game, and which flight is last is known only when
 * unusable cells have been dropped.
 */
#include "minigames/witch/WitchRandomWildGame.h"

#include <string>
#include <vector>

#include "minigames/reels/MachineReels.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void WitchRandomWildGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::WitchRandomWild;
    const Witch::ScenePlaces places = Witch::ScenePlaces::Find();
    _fxCameraTran = places.fxCamera;
    _renderCameraTran = places.renderCamera;
    _mainCameraTran = places.mainCamera;
    _projectRectTran = places.projectRect;
}

Witch::ScenePlaces WitchRandomWildGame::Places() const {
    // The order must match ScenePlaces: all four are pointers of one type, so a swap would go
    // unnoticed by the compiler.
    return {_fxCameraTran, _renderCameraTran, _mainCameraTran, _projectRectTran};
}

bool WitchRandomWildGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                           std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    RandomWithWild();
    return true;
}

void WitchRandomWildGame::RandomWithWild() {
    IMachineReels* reels = MachineReels();
    // A copy of the list is taken from the result that the base class has just accepted, so this
    // must run after the base call in OnMiniGameResult.
    const std::vector<std::int32_t> cells = _result->ListData();
    // Each cell the server names is checked before it picks a tile: a code outside the window,
    // a missing tile or an effect that cannot be made drops that cell only.
    struct Flight {
        Engine::GameObject* tile;
        Engine::GameObject* effect;
    };
    std::vector<Flight> flights;
    const Witch::ScenePlaces places = Places();
    for (const std::int32_t code : cells) {
        const auto cell = Witch::DecodeCell(code);
        // Code 131073 is (2 << 16) | 1, so reel 1 and row 2; that reel shows 4 rows, which gives
        // array position 4 + 1 - 2 = 3.
        Engine::GameObject* tile =
            cell && reels ? reels->Tile(cell->reel, Witch::PositionOf(*cell)) : nullptr;
        if (!tile) {
            Engine::Log::Warning("WitchRandomWildGame: no tile for cell " + std::to_string(code));
            continue;
        }
        Engine::GameObject* effect = _fxObject ? Engine::Instantiate(_fxObject, _fxCameraTran) : nullptr;
        if (!effect) continue;
        effect->SetActive(false);
        // The effect is parked on its destination; BonusTweenAnim reads that position as its
        // target before moving the effect to the start.
        effect->transform().SetPosition(places.CopyPosition(*tile));
        flights.push_back({tile, effect});
    }
    if (flights.empty()) {
        // Nothing would fly, so no flight would ever end the game.
        CannotPlay(cells.empty() ? "no cell named" : "no cell could be flown to");
        return;
    }
    for (std::size_t i = 0; i < flights.size(); ++i) {
        // The tile is changed only about 1.2 s later, so the callback holds a reference that can
        // tell whether the tile still exists, and it asks for the reels again.
        const Engine::ObjectRef tile(flights[i].tile);
        const bool last = i + 1 == flights.size();
        StartCoroutine(BonusTweenAnim(flights[i].effect, [this, tile, last] {
            if (IMachineReels* r = MachineReels(); r && tile) r->SetTileType(tile.get(), Witch::kWildType);
            if (last) ExitMiniGame();
        }));
    }
}

// The callback is taken by value because the coroutine goes on after the call that started it has
// returned.
Engine::Routine WitchRandomWildGame::BonusTweenAnim(Engine::GameObject* effect,
                                                    std::function<void()> action) {
    const Engine::ObjectRef held(effect);
    const Engine::Vector3 target = effect->transform().position();
    const Engine::Vector3 camera = _fxCameraTran ? _fxCameraTran->transform().position() : Engine::Vector3{};
    const Engine::Vector3 start =
        (_spinButton ? _spinButton->transform().position() : Engine::Vector3{}) + camera;
    effect->transform().SetPosition(start);
    effect->SetActive(true);
    Tween::Path(effect, {Witch::RaisedMiddle(start, target), target}, kFlightSeconds)
        .SetEase(Tween::Ease::InOutSine);
    co_await Engine::WaitForSeconds(kFlightSeconds);
    if (_fxEndObject) {
        Engine::GameObject* landing = Engine::Instantiate(_fxEndObject, _fxCameraTran);
        if (landing) {
            // The burst appears where the effect is now, or at the remembered target if the effect
            // has gone meanwhile.
            landing->transform().SetPosition(held ? held->transform().position() : target);
            landing->SetActive(true);
        }
        co_await Engine::WaitForSeconds(kLandingSeconds);
    }
    // This runs even if the effect has gone or no landing effect is set, since the last flight's
    // callback is what ends the game. Without a landing effect it comes after 0.8 s instead of 1.2
    // s.
    action();
}

}  // namespace Zeph::MiniGame
