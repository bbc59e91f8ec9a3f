/*
 * Plays the scatter trigger and then hands over to free play. OnMiniGameResult copies the visible
 * scatter tiles and starts one Flight for each; the last Flight disposes of the copies and calls
 * EnterFreePlay, which leaves the exit to the celebration. With no copies, free play starts
 * directly and the game exits at once.
 */
#include "minigames/mythsofgreece/MythsOfGreeceFreePlayGame.h"

#include <string>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

// The base Awake runs first, and then the id of the result this game plays is set.
void MythsOfGreeceFreePlayGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::MythsOfGreece_FreePlay;
}

bool MythsOfGreeceFreePlayGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                                 std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Auto-spin runs the clock fast; the trigger plays at its own pace.
    Engine::Time::SetTimeScale(1);
    IMachineReels* reels = MachineReels();
    Engine::GameObject* parent = _gameRoot ? _gameRoot->parent() : gameObject();
    if (reels) {
        for (Engine::GameObject* copy : CopiesOverTiles(*reels, kScatterType, _bonusPrefeb, parent, true))
            _listReelItems.push_back(copy);
    }
    // Played whether or not a scatter is in view, since it comes before the test for an empty
    // list.
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "Exact3Parrot",
                                                    false);
    if (_listReelItems.empty()) {
        // No flight would ever end: free play starts and the spin goes on at once.
        Engine::Log::Warning("MythsOfGreeceFreePlayGame: no scatter in view; free play starts at once");
        ShowFreePlay();
        Screen().SetFreePlay(0);
        ExitMiniGame();
        return true;
    }
    for (std::size_t i = 0; i < _listReelItems.size(); ++i)
        StartCoroutine(Flight(i));
    return true;
}

// Each copy moves for 1.0 s within a 1.1 s wait, then shrinks for 0.5 s within a 0.6 s wait; the
// extra tenths let each tween end before the next step. Every copy runs the full 1.7 s, but only
// the highest index goes on, so free play is entered once.
Engine::Routine MythsOfGreeceFreePlayGame::Flight(std::size_t index) {
    Engine::GameObject* copy = _listReelItems[index];
    Tween::LocalMove(copy, {0, 0, 1}, 1.0f).SetEase(Tween::Ease::Linear);
    Tween::Scale(copy, Engine::Vector3{0.86f, 0.86f, 1}, 1.0f).SetEase(Tween::Ease::Linear);
    co_await Engine::WaitForSeconds(1.1);
    Tween::Scale(copy, Engine::Vector3{0, 0, 0}, 0.5f).SetEase(Tween::Ease::Linear);
    co_await Engine::WaitForSeconds(0.6);
    if (index + 1 != _listReelItems.size()) co_return;
    DisposeAllListReelItems();
    EnterFreePlay();
}

// Free play is set up before the celebration starts, as CelebrateThenExit ends the game after the
// given time.
void MythsOfGreeceFreePlayGame::EnterFreePlay() {
    ShowFreePlay();
    Screen().SetFreePlay(0);
    CelebrateThenExit(kCelebrationSeconds);
}

}  // namespace Zeph::MiniGame
