/*
 * Reaches the reels by a cast from the controller's screen to IMachineReels; without a controller
 * the answer is null, so callers must test it.
 */
#include "minigames/reels/MachineReels.h"

#include "minigames/framework/MiniGameController.h"

namespace Zeph::MiniGame {

IMachineReels* MachineReels() {
    MiniGameController* controller = MiniGameController::Instance();
    if (!controller) return nullptr;
    return dynamic_cast<IMachineReels*>(&controller->Screen());
}

}  // namespace Zeph::MiniGame
