#pragma once
// The machine screen's links to the bonus games: the chain of bonus results runs through the
// scene's MiniGameController, the games change the screen and read its reels through one
// adapter over SlotBase, and the coin flights and big-win banners read the current machine's
// win thresholds; its mini shop and new-machine offer are the shop's and the lobby's. Wired once
// at start-up; each machine scene is joined to the games as it loads.

namespace App {

void WireMachineScreen();

}  // namespace App
