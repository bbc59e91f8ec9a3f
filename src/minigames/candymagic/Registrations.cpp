// The Verur Uvazo games, by the class names scene files use.
#include "minigames/candymagic/CandyMagicGames.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(CandyMagicFreePlayGame);
REGISTER_COMPONENT(CandyMagicBonusTokenGame);
REGISTER_COMPONENT(CandyMagicBonusStarGame);

}  // namespace Zeph::MiniGame
