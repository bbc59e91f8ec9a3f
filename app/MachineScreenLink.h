#pragma once
// The machine screen's links to the bonus games: the chain of bonus results runs through the
// scene's MiniGameController, the games change the screen and read its reels through one
// adapter over SlotBase, and the coin flights and big-win banners read the current machine's
// win thresholds; its mini shop and new-machine offer are the shop's and the lobby's. Wired once
// at start-up; each machine scene is joined to the games as it loads.
#include <memory>

#include "slotmath/result/SymbolMatrix.h"

namespace App {

void WireMachineScreen();

// The matrix the bonus games read as the current spin's, in place of the screen's own: the
// unattended session spins without the screen and shows the games its reply's symbols. Null
// gives the screen's own back.
void OverrideResultMatrix(std::shared_ptr<Zeph::Data::SymbolMatrix> matrix);

}  // namespace App
