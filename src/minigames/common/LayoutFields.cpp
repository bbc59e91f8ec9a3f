// The layout fields of the free-game bonus and the level-up screen.
#include "minigames/common/BonusFreeGame.h"
#include "minigames/common/UpgradeMyLevelGame.h"
#include "minigames/framework/GameFields.h"

namespace Zeph::MiniGame {

const Engine::FieldTable& BonusFreeGame::Fields() {
    static const auto table = Engine::FieldTable::Make<BonusFreeGame>(
        {
            ObjectField("_fxCamera", &BonusFreeGame::_fxCamera),
            ObjectField("_freeSpinObject", &BonusFreeGame::_freeSpinObject),
            ObjectField("_bottom", &BonusFreeGame::_bottom),
        },
        &MiniGame::Fields());
    return table;
}

const Engine::FieldTable& UpgradeMyLevelGame::Fields() {
    static const auto table = Engine::FieldTable::Make<UpgradeMyLevelGame>(
        {
            LabelField("_labelLevel", &UpgradeMyLevelGame::_labelLevel),
            LabelField("_labelBonusCoin", &UpgradeMyLevelGame::_labelBonusCoin),
            LabelField("_labelBetUnit", &UpgradeMyLevelGame::_labelBetUnit),
            LabelField("_labelAutoTimes", &UpgradeMyLevelGame::_labelAutoTimes),
            ObjectField("_coinsRoot", &UpgradeMyLevelGame::_coinsRoot),
            ObjectField("_betUnitRoot", &UpgradeMyLevelGame::_betUnitRoot),
            ObjectField("_autoRoot", &UpgradeMyLevelGame::_autoRoot),
            ObjectField("_continueButton", &UpgradeMyLevelGame::_continueButton),
            ObjectField("_fxPolychromePrefab", &UpgradeMyLevelGame::_fxPolychromePrefab),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
