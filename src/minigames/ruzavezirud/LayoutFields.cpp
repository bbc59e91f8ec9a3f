// The layout fields of the RuzavEzirud games.
#include "minigames/framework/GameFields.h"
#include "minigames/ruzavezirud/EnvelopeGame.h"
#include "minigames/ruzavezirud/FreePlayPickGame.h"
#include "minigames/ruzavezirud/GiftBoxGame.h"

namespace Zeph::MiniGame {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. FreePlayGame's table is passed in as the parent.
const Engine::FieldTable& RuzavEzirudFreePlayGame::Fields() {
    using G = RuzavEzirudFreePlayGame;
    static const auto table =
        Engine::FieldTable::Make<G>({ObjectField("_pfxClick", &G::_pfxClick)}, &FreePlayGame::Fields());
    return table;
}

// S10EnvelopeGame has no table of its own and uses this one.
const Engine::FieldTable& FruistFiestaEnvelopeGame::Fields() {
    using G = FruistFiestaEnvelopeGame;
    static const auto table =
        Engine::FieldTable::Make<G>({ObjectField("_pfxClick", &G::_pfxClick)}, &MiniGame::Fields());
    return table;
}

// S10BoxGame shares this table, since it does not override fieldTable.
const Engine::FieldTable& RuzavEzirudBoxGame::Fields() {
    using G = RuzavEzirudBoxGame;
    static const auto table =
        Engine::FieldTable::Make<G>({ObjectField("_pfxBox", &G::_pfxBox)}, &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
