// The Zerirev games, by the class names scene files use.
#include "minigames/zerirev/ZerirevGames.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(ZerirevRedRoseFly);
REGISTER_COMPONENT(ZerirevFlyBlueRose);
REGISTER_COMPONENT(ZerirevFreePlayGame);
REGISTER_COMPONENT(ZerirevBonusPrizeGame);
REGISTER_COMPONENT(ZerirevPrizePotGame);

}  // namespace Zeph::MiniGame
