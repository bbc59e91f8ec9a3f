// The layout fields of the Verur Uvazo games.
#include "minigames/candymagic/CandyMagicGames.h"
#include "minigames/framework/GameFields.h"

namespace Zeph::MiniGame {

const Engine::FieldTable& CandyMagicBonusTokenGame::Fields() {
    // Built once, on the first call, and shared by all instances: the entries hold member
    // pointers, not one object's values. The base game's table comes last and adds its fields.
    static const auto table = Engine::FieldTable::Make<CandyMagicBonusTokenGame>(
        {ObjectField("_buttonsRoot", &CandyMagicBonusTokenGame::_buttonsRoot),
         ObjectField("_pfxClick", &CandyMagicBonusTokenGame::_pfxClick)},
        &MiniGame::Fields());
    return table;
}

// The stars themselves are not layout fields; just the flight's target and the effect template
// are.
const Engine::FieldTable& CandyMagicBonusStarGame::Fields() {
    static const auto table = Engine::FieldTable::Make<CandyMagicBonusStarGame>(
        {ObjectField("_spinButton", &CandyMagicBonusStarGame::_spinButton),
         ObjectField("_pfxStar", &CandyMagicBonusStarGame::_pfxStar)},
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
