// The layout fields of the Zerirev games.
#include "minigames/framework/GameFields.h"
#include "minigames/zerirev/ZerirevBonusPrizeGame.h"
#include "minigames/zerirev/ZerirevFlyBlueRose.h"
#include "minigames/zerirev/ZerirevFreePlayGame.h"
#include "minigames/zerirev/ZerirevPrizePotGame.h"
#include "minigames/zerirev/ZerirevRedRoseFly.h"

namespace Zeph::MiniGame {

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid. The last argument links the base class's fields, which therefore need no
// repeating here.
const Engine::FieldTable& ZerirevRedRoseFly::Fields() {
    using G = ZerirevRedRoseFly;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            Engine::Member("_endScale", &G::_endScale),
            ObjectField("_endPFX", &G::_endPFX),
            LabelField("_redRoseLabel", &G::_redRoseLabel),
        },
        &MiniGame::Fields());
    return table;
}

const Engine::FieldTable& ZerirevFlyBlueRose::Fields() {
    using G = ZerirevFlyBlueRose;
    // Each entry pairs a layout name with a pointer to the member it fills. The helper follows the
    // member's kind: ObjectField for objects, LabelField for labels, Engine::Member for plain
    // values.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_pfxEnd", &G::_pfxEnd),
            ObjectField("_flyEndPos", &G::_flyEndPos),
            LabelField("_blueRoseLabel", &G::_blueRoseLabel),
        },
        &MiniGame::Fields());
    return table;
}

const Engine::FieldTable& ZerirevFreePlayGame::Fields() {
    using G = ZerirevFreePlayGame;
    // The parent table is FreePlayGame's, matching the class this game builds on; naming
    // MiniGame's instead would bypass whatever FreePlayGame's own table adds.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_spinButton", &G::_spinButton),
            LabelField("_redRoseLabel", &G::_redRoseLabel),
        },
        &FreePlayGame::Fields());
    return table;
}

const Engine::FieldTable& ZerirevBonusPrizeGame::Fields() {
    using G = ZerirevBonusPrizeGame;
    // The blue rose and token labels are not listed, because Awake finds them by their path under
    // the main camera.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("_fxCamera", &G::_fxCamera),
            ObjectField("_prefabBox", &G::_prefabBox),
            ObjectField("FxMiddlePrefeb", &G::FxMiddlePrefeb),
            Engine::Member("FxStartScale", &G::FxStartScale),
            Engine::Member("FxMiddleScale", &G::FxMiddleScale),
            ObjectField("UILabelPrefeb", &G::UILabelPrefeb),
            Engine::Member("UILabelPosition", &G::UILabelPosition),
        },
        &MiniGame::Fields());
    return table;
}

const Engine::FieldTable& ZerirevPrizePotGame::Fields() {
    using G = ZerirevPrizePotGame;
    // The strings are layout keys, so renaming a member must leave its string as it is unless the
    // layouts change as well.
    static const auto table = Engine::FieldTable::Make<G>(
        {
            LabelField("_labelPrizePot", &G::_labelPrizePot),
            Engine::Member("during", &G::during),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
