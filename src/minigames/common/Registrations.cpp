// The games every machine carries, by the class names scene files use.
#include "minigames/common/BonusFreeGame.h"
#include "minigames/common/UpgradeMyLevelGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::MiniGame {

REGISTER_COMPONENT(BonusFreeGame);
REGISTER_COMPONENT(UpgradeMyLevelGame);

}  // namespace Zeph::MiniGame
