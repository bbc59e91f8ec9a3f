// The layout fields of the Verur Uvazo games.
#include "minigames/candymagic/CandyMagicGames.h"
#include "minigames/framework/GameFields.h"

namespace Zeph::MiniGame {

const Engine::FieldTable& CandyMagicBonusTokenGame::Fields() {
    static const auto table = Engine::FieldTable::Make<CandyMagicBonusTokenGame>(
        {ObjectField("_buttonsRoot", &CandyMagicBonusTokenGame::_buttonsRoot)}, &MiniGame::Fields());
    return table;
}

const Engine::FieldTable& CandyMagicBonusStarGame::Fields() {
    static const auto table = Engine::FieldTable::Make<CandyMagicBonusStarGame>({}, &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
