// The layout fields of the Witch games.
#include "minigames/framework/GameFields.h"
#include "minigames/witch/OneIn3Game.h"
#include "minigames/witch/WitchFlyGosht.h"
#include "minigames/witch/WitchFreeMiniGame.h"
#include "minigames/witch/WitchPrizePotGame.h"
#include "minigames/witch/WitchRandomWildGame.h"

namespace Zeph::MiniGame {

// This game extends FreePlayGame, so its table chains to that class's fields and not directly to
// MiniGame's. With the wrong parent, the fields FreePlayGame adds would drop out of the lookup.
const Engine::FieldTable& WitchFreeMiniGame::Fields() {
    using G = WitchFreeMiniGame;
    // The parent's Fields() is called while this table is being built, so the parent table exists
    // first, whatever order the source files are initialised in.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_spinButton", &G::_spinButton),
            LabelField("_itemsLabel", &G::_itemsLabel),
            ObjectField("_fxObject", &G::_fxObject),
        },
        &FreePlayGame::Fields());
    return table;
}

// Serves WitchOneIn3Game too, which declares no table of its own and inherits this one. _resuldId
// is a MiniGame member exposed at this level, so a scene can choose which result the plain game
// answers to.
const Engine::FieldTable& OneIn3Game::Fields() {
    using G = OneIn3Game;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            // The result id a plain pick of three plays (the Witch game sets its own).
            Engine::Member("_resuldId", &MiniGame::_resuldId),
            ObjectField("_resultDlg", &G::_resultDlg),
            LabelField("_resultLabel", &G::_resultLabel),
            ObjectField("_returnBtn", &G::_returnBtn),
            ComponentField("_progressBarUISlider", &G::_progressBarUISlider),
        },
        &MiniGame::Fields());
    return table;
}

// ComponentField is used where the member points to a component, here the progress bar, and
// ObjectField where it points to the scene object itself.
const Engine::FieldTable& WitchPrizePotGame::Fields() {
    using G = WitchPrizePotGame;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ComponentField("_progressBarUISlider", &G::_progressBarUISlider),
            ObjectField("_fxObject", &G::_fxObject),
        },
        &MiniGame::Fields());
    return table;
}

// _fxScale is the x and y scale each ghost effect grows to before it flies. Without _fxObject no
// effects are made, and the game shows the new count at once.
const Engine::FieldTable& WitchFlyGosht::Fields() {
    using G = WitchFlyGosht;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            LabelField("_progressLabel", &G::_progressLabel),
            ObjectField("_fxObject", &G::_fxObject),
            Engine::Member("_fxScale", &G::_fxScale),
        },
        &MiniGame::Fields());
    return table;
}

// These are all object references, resolved through ObjectField; the remaining fields come from
// MiniGame's table.
const Engine::FieldTable& WitchRandomWildGame::Fields() {
    using G = WitchRandomWildGame;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_fxObject", &G::_fxObject),
            ObjectField("_fxEndObject", &G::_fxEndObject),
            ObjectField("_spinButton", &G::_spinButton),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
