// The layout fields of the Pirate games.
#include "minigames/framework/GameFields.h"
#include "minigames/pirate/PriateBonusPrizeGame.h"
#include "minigames/pirate/PriateFreePlayGame.h"
#include "minigames/pirate/PriatePrizePotGame.h"

namespace Zeph::MiniGame {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Passing FreePlayGame's table as parent keeps the inherited fields available.
const Engine::FieldTable& PriateFreePlayGame::Fields() {
    using G = PriateFreePlayGame;
    static const auto table =
        Engine::FieldTable::Make<G>({ObjectField("_bonusPrefeb", &G::_bonusPrefeb)}, &FreePlayGame::Fields());
    return table;
}

// Each entry ties a text name to a member, so renaming the member leaves the name that scene data
// uses unchanged. The parent here is MiniGame's table directly.
const Engine::FieldTable& PriatePrizePotGame::Fields() {
    using G = PriatePrizePotGame;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            LabelField("_labelPrizePot", &G::_labelPrizePot),
            LabelField("_lableEnergyPercent", &G::_lableEnergyPercent),
            ComponentField("_spritePercent", &G::_spritePercent),
        },
        &MiniGame::Fields());
    return table;
}

// Objects, labels and other components each use their own helper, which has to suit the member's
// type.
const Engine::FieldTable& PriateBonusPrizeGame::Fields() {
    using G = PriateBonusPrizeGame;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_fxCamera", &G::_fxCamera),
            ObjectField("_prefabBox", &G::_prefabBox),
            ObjectField("_prfabGoldNumber", &G::_prfabGoldNumber),
            LabelField("_labelPrizePot", &G::_labelPrizePot),
            LabelField("_lableEnergyPercent", &G::_lableEnergyPercent),
            ComponentField("_spritePercent", &G::_spritePercent),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
