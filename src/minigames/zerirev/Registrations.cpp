// The Zerirev games, by the class names scene files use.
#include "minigames/zerirev/ZerirevBonusPrizeGame.h"
#include "minigames/zerirev/ZerirevFlyBlueRose.h"
#include "minigames/zerirev/ZerirevFreePlayGame.h"
#include "minigames/zerirev/ZerirevPrizePotGame.h"
#include "minigames/zerirev/ZerirevRedRoseFly.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(ZerirevRedRoseFly);
REGISTER_COMPONENT(ZerirevFlyBlueRose);
REGISTER_COMPONENT(ZerirevFreePlayGame);
REGISTER_COMPONENT(ZerirevBonusPrizeGame);
REGISTER_COMPONENT(ZerirevPrizePotGame);

}  // namespace Zeph::MiniGame
