/*
 * Answers a free-spins result by showing the celebration, handing the spin count to the machine
 * screen and leaving after a fixed time.
 */
#include "minigames/common/BonusFreeGame.h"

#include <string>

#include "minigames/framework/MachineScreen.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

void BonusFreeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::BonusFreeGame;
}

bool BonusFreeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                     std::function<void()> next) {
    // The arguments are moved away here, so the result is read through _result afterwards.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    const std::int32_t spins = _result->BonusPayout();
    // Zero passes this check and is still celebrated.
    if (spins < 0) {
        CannotPlay("free-spin count " + std::to_string(spins));
        return true;
    }
    ShowFreePlay();
    Screen().SetFreePlay(spins);
    CelebrateThenExit(kCelebrationSeconds);
    return true;
}

}  // namespace Zeph::MiniGame
