// The Vuzori Darozozez game, by the class name scene files use.
#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(ForestAdventureBonusTokenGame);

}  // namespace Zeph::MiniGame
