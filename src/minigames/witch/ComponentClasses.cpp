/*
 * Enters the Witch game classes in the component registry under fixed string names. The base card
 * game and the class derived from it are both entered, so a scene can use either.
 */
#include "minigames/witch/ComponentClasses.h"

#include "minigames/witch/OneIn3Game.h"
#include "minigames/witch/WitchFlyGosht.h"
#include "minigames/witch/WitchFreeMiniGame.h"
#include "minigames/witch/WitchPrizePotGame.h"
#include "minigames/witch/WitchRandomWildGame.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterWitch() {
    using Engine::ComponentRegistry;
    // The string is what data files refer to; if a class is renamed in C++, its string must stay
    // unchanged for existing files to load.
    ComponentRegistry::Register<Zeph::MiniGame::WitchFreeMiniGame>("WitchFreeMiniGame");
    ComponentRegistry::Register<Zeph::MiniGame::OneIn3Game>("OneIn3Game");
    ComponentRegistry::Register<Zeph::MiniGame::WitchOneIn3Game>("WitchOneIn3Game");
    ComponentRegistry::Register<Zeph::MiniGame::WitchPrizePotGame>("WitchPrizePotGame");
    ComponentRegistry::Register<Zeph::MiniGame::WitchFlyGosht>("WitchFlyGosht");
    ComponentRegistry::Register<Zeph::MiniGame::WitchRandomWildGame>("WitchRandomWildGame");
}

}  // namespace ComponentClasses
