// The layout fields every game has: its background and its root.
#include "minigames/framework/GameFields.h"
#include "minigames/framework/MiniGame.h"

namespace Zeph::MiniGame {

const Engine::FieldTable& MiniGame::Fields() {
    static const auto table = Engine::FieldTable::Make<MiniGame>({
        ObjectField("_miniGameBG", &MiniGame::_miniGameBG),
        ObjectField("_gameRoot", &MiniGame::_gameRoot),
    });
    return table;
}

}  // namespace Zeph::MiniGame
