// The layout fields of the forest pick game.
#include "minigames/forestadventure/ForestAdventureBonusTokenGame.h"
#include "minigames/framework/GameFields.h"

namespace Zeph::MiniGame {

// Entries hold member pointers, not object addresses, so the one table built on the first call
// serves every instance of the class.
const Engine::FieldTable& ForestAdventureBonusTokenGame::Fields() {
    using G = ForestAdventureBonusTokenGame;
    // Passing the base table brings in the entries for _miniGameBG and _gameRoot, which are
    // therefore not repeated here.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_gameMain", &G::_gameMain),
            ObjectField("_bottom", &G::_bottom),
            ObjectField("m_entity", &G::m_entity),
            ObjectField("m_resultDlg", &G::m_resultDlg),
            ObjectField("m_snake", &G::m_snake),
            ObjectField("m_effCamera", &G::m_effCamera),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
