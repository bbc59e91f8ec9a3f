// The Revez Izozi bonus-icon and letter-board games, by the class names scene files use.
#include "minigames/luckyvegas/LuckyVegasBonusMiniGame.h"
#include "minigames/luckyvegas/LuckyVegasLighten.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(LuckyVegasBonusMiniGame);
REGISTER_COMPONENT(LuckyVegasLighten);

}  // namespace Zeph::MiniGame
