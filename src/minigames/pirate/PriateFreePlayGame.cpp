/*
 * Starts free play behind a chain of flights. The result handler fills _listReelItems with hidden
 * copies of the scatter tiles, Flights launches them in list order, and each landing comes back
 * through OnTweenToSpinButton with its index. The landing of the last index disposes of the copies
 * and enters free play, so the list must stay unchanged while copies are in the air. With nothing
 * to fly, or nowhere to fly to, the handler does the final steps itself.
 */
#include "minigames/pirate/PriateFreePlayGame.h"

#include <string>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void PriateFreePlayGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Pirate_FreePlay;
}

bool PriateFreePlayGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                          std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    IMachineReels* reels = MachineReels();
    Engine::GameObject* parent = _gameRoot ? _gameRoot->parent() : gameObject();
    if (reels) {
        // Each copy shows when its flight starts.
        for (Engine::GameObject* copy : CopiesOverTiles(*reels, kScatterType, _bonusPrefeb, parent, false))
            _listReelItems.push_back(copy);
    }
    // Any count up to three, even none, plays the "Exact3Parrot" sound; four copies or more play
    // the other.
    Events::Messenger::Broadcast<std::string, bool>(
        GameMessageType::GAME_MSG_PLAY_SOUND, _listReelItems.size() > 3 ? "MoreThan3Parrot" : "Exact3Parrot",
        false);
    if (_listReelItems.empty() || !_freeSpinObject) {
        // No flight would ever end: free play starts and the spin goes on at once.
        Engine::Log::Warning(
            "PriateFreePlayGame: no scatter in view or no free-spin display; free play starts at once");
        DisposeAllListReelItems();
        ShowFreePlay();
        Screen().SetFreePlay(0);
        ExitMiniGame();
        return true;
    }
    StartCoroutine(Flights());
    return true;
}

Engine::Routine PriateFreePlayGame::Flights() {
    // A flight lasts longer than the gap between starts, so flights overlap: three copies start at
    // 0.3, 0.6 and 0.9 s, and the last lands at about 1.9 s.
    for (std::size_t i = 0; i < _listReelItems.size(); ++i) {
        co_await Engine::WaitForSeconds(kFlightEvery);
        Fly(i);
    }
}

void PriateFreePlayGame::Fly(std::size_t index) {
    Engine::GameObject* copy = _listReelItems[index];
    copy->SetActive(true);
    const Engine::Vector3 start = copy->transform().position();
    const Engine::Vector3 end = _freeSpinObject->transform().position();
    // The curve's middle point lies 70 percent along the way, raised by a twentieth of the
    // distance: a flight 10 units long passes 0.5 above the straight line there.
    const float lift = 0.05f * Engine::Vector3::Distance(start, end);
    const Engine::Vector3 middle = start + (end - start) * 0.7f + Engine::Vector3{0, lift, 0};
    Tween::Path(copy, {middle, end}, kFlightSeconds)
        .SetEase(Tween::Ease::InOutSine)
        .OnComplete([this, index] { OnTweenToSpinButton(index); });
    Tween::Scale(copy, Engine::Vector3{0.6f, 0.6f, 1}, 0.55f).SetEase(Tween::Ease::Linear);
    // Delay and length add up to 0.85 s, so the shrinking is over before the copy lands at 1 s.
    Tween::Scale(copy, Engine::Vector3{0.3f, 0.3f, 1}, 0.45f).SetDelay(0.4f).SetEase(Tween::Ease::OutCubic);
}

void PriateFreePlayGame::OnTweenToSpinButton(std::size_t index) {
    if (index >= _listReelItems.size()) return;
    _listReelItems[index]->SetActive(false);
    // Equal flight times and ordered starts make the last index land last. Earlier landings only
    // hide their copy; of three copies, index 2 alone goes on to free play.
    if (index + 1 != _listReelItems.size()) return;
    DisposeAllListReelItems();
    EnterFreePlay();
}

void PriateFreePlayGame::EnterFreePlay() {
    ShowFreePlay();
    Screen().SetFreePlay(0);
    CelebrateThenExit(kCelebrationSeconds);
}

}  // namespace Zeph::MiniGame
