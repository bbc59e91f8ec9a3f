// The layout fields of the level-up screen (the free-game bonus has the free-play games' own).
#include "minigames/common/UpgradeMyLevelGame.h"
#include "minigames/framework/GameFields.h"

namespace Zeph::MiniGame {

const Engine::FieldTable& UpgradeMyLevelGame::Fields() {
    // The function-local static is initialised once, on the first call, even with several threads,
    // and the reference handed out stays valid until the program ends. The entries are member
    // pointers, so one table serves all instances. Scene objects and effect templates go through
    // the same ObjectField; apreture has no entry, because ShowUpgradeLevel creates that object
    // itself.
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
            ObjectField("_pfxCoinStarPrefab", &UpgradeMyLevelGame::_pfxCoinStarPrefab),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame
