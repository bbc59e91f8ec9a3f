#include "minigames/common/BonusFreeGame.h"

#include <string>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/MachineScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
void ShowChild(Engine::GameObject* parent, const char* name) {
    if (!parent) return;
    if (Engine::GameObject* child = parent->FindChild(name)) child->SetActive(true);
}
}  // namespace

void BonusFreeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::BonusFreeGame;
}

bool BonusFreeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                     std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    const std::int32_t spins = _result->BonusPayout();
    if (spins < 0) {
        CannotPlay("free-spin count " + std::to_string(spins));
        return true;
    }
    Screen().DisEnableBottomBts();
    ShowChild(_bottom, "freePlayMiniResult");
    if (_freeSpinObject) _freeSpinObject->SetActive(true);
    Screen().SetFreePlay(spins);
    Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>(GameMessageType::MSG_MORE_BONUS_EFFECT, 0,
                                                                   0, false);
    StartCoroutine(Finish());
    return true;
}

Engine::Routine BonusFreeGame::Finish() {
    co_await Engine::WaitForSeconds(kCelebrationSeconds);
    ShowChild(_fxCamera, "FxFreeGame");
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
