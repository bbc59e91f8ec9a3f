// The layout fields of the Myths of Greece games.
#include "minigames/framework/GameFields.h"
#include "minigames/mythsofgreece/MythsOfGreeceFindMeGame.h"
#include "minigames/mythsofgreece/MythsOfGreeceFreePlayGame.h"

namespace Zeph::MiniGame {

const Engine::FieldTable& MythsOfGreeceFreePlayGame::Fields() {
    using G = MythsOfGreeceFreePlayGame;
    // Built on the first call and kept until the program ends, so later calls return the same
    // table. The base class's Fields() runs while this one is being built.
    static const auto table =
        Engine::FieldTable::Make<G>({ObjectField("_bonusPrefeb", &G::_bonusPrefeb)}, &FreePlayGame::Fields());
    return table;
}

const Engine::FieldTable& MythsOfGreeceFindMeGame::Fields() {
    using G = MythsOfGreeceFindMeGame;
    // Each entry pairs a text name with a member pointer, so renaming a member leaves its text
    // name as it was. The base table here is MiniGame's, not FreePlayGame's.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_bonusPrefeb", &G::_bonusPrefeb),
            ObjectField("_gameMain", &G::_gameMain),
            ObjectField("_bottom", &G::_bottom),
            ObjectField("m_entity", &G::m_entity),
            ObjectField("m_resultDlg", &G::m_resultDlg),
            ObjectField("m_Me", &G::m_Me),
            ObjectField("m_clickEff", &G::m_clickEff),
            ObjectField("m_fallWaterEff", &G::m_fallWaterEff),
            ObjectField("m_effCamera", &G::m_effCamera),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
