// The Revez Izozi games, by the class names scene files use.
#include "minigames/luckyvegas/PexaMiniGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(PexaMiniGame);

}  // namespace Zeph::MiniGame
