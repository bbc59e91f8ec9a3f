/*
 * Shows the level-up reward and pays its chips. OnMiniGameResult checks the level row and wires
 * the continue control, then ShowUpgradeLevel fills the screen, opens it and starts the AutoClose
 * timer. Tap and timer both end in onContinueButtonClick, where open_ lets one of them through to
 * Close. Close still reads the payout from _result, so the result has to stay in place until then.
 */
#include "minigames/common/UpgradeMyLevelGame.h"

#include <optional>
#include <string>

#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kAchievementPlayerLevel = 2;
constexpr std::size_t kBetUnitColumn = 3;
constexpr std::size_t kAutoTimesColumn = 4;

// A layout may leave out a label or a panel; these two helpers then do nothing.
void SetText(UI::UILabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void Show(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void UpgradeMyLevelGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::UpgradeLevel;
    bigWinCheer_ = Engine::Resources::Load(kCheerPath);
}

bool UpgradeMyLevelGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                          std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // ShowUpgradeLevel indexes columns 3 and 4 without a check, so the row needs at least 5
    // entries; a row of 4 is refused here.
    if (_result->ListData().size() <= kAutoTimesColumn) {
        CannotPlay("level row of " + std::to_string(_result->ListData().size()) + " columns");
        return true;
    }
    // Without a continue control the timer alone closes the screen.
    if (_continueButton)
        UI::UIEventListener::Get(_continueButton)->onClick = [this](Engine::GameObject* o) {
            onContinueButtonClick(o);
        };
    ShowUpgradeLevel(*_result);
    return true;
}

void UpgradeMyLevelGame::ShowUpgradeLevel(const Data::IMiniGameResult& result) {
    open_ = true;
    SetText(_labelLevel, std::to_string(result.Multiplier()));
    SetText(_labelBonusCoin, Text::Thousands(result.TotalPayout()));
    if (bigWinCheer_ && bigWinCheer_->IsTemplate() && _gameRoot) {
        if (Engine::GameObject* cheer = Engine::Instantiate(*bigWinCheer_->json(), _gameRoot)) {
            cheer->transform().SetLocalScale(cheer->transform().localScale() * 20.0f);
            cheer->SetActive(true);
        }
    }
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "MegaWin", false);

    const auto& row = result.ListData();
    const std::int32_t autoTimes = row[kAutoTimesColumn];
    const std::int32_t betUnit = row[kBetUnitColumn];
    // Just one of the three panels is shown, and the auto-spin count goes first: a bet unit of 500
    // with 10 auto spins shows the 10, the same unit with 0 auto spins shows the 500, and 0 for
    // both shows the coins.
    if (autoTimes > 0) {
        SetText(_labelAutoTimes, Text::Thousands(autoTimes));
        Show(_autoRoot, true);
        Show(_betUnitRoot, false);
        Show(_coinsRoot, false);
    } else if (betUnit <= 0) {
        Show(_coinsRoot, true);
        Show(_betUnitRoot, false);
        Show(_autoRoot, false);
    } else {
        SetText(_labelBetUnit, Text::Thousands(betUnit));
        Show(_betUnitRoot, true);
        Show(_autoRoot, false);
        Show(_coinsRoot, false);
    }

    // A light left from an earlier showing goes before a new one is made; the handle is empty if
    // that light has already removed itself.
    if (apreture) Engine::Destroy(apreture.get());
    apreture.Reset();
    if (_fxPolychromePrefab && _gameRoot) {
        if (Engine::GameObject* light = Engine::Instantiate(_fxPolychromePrefab, _gameRoot)) {
            light->transform().SetLocalPosition({0, 210, 0});
            // Angles and scale are applied on top of the template's own, so a change to the
            // template carries through.
            light->transform().SetLocalEulerAngles(light->transform().localEulerAngles() +
                                                   Engine::Vector3{-90, 0, 0});
            light->transform().SetLocalScale(light->transform().localScale() * 0.01f);
            light->SetActive(true);
            apreture = light;
        }
    }
    Show(_gameRoot, true);
    // The coins and stars burst from the coin picture.
    if (Engine::GameObject* coin = gameObject()->FindChild("UpgradLevelRoot/free/CoinImage"))
        StartCoroutine(
            Utilities::PlayEffectCoroutine(coin, _pfxCoinStarPrefab, false, 1, std::nullopt, true));
    StartCoroutine(AutoClose());
}

Engine::Routine UpgradeMyLevelGame::AutoClose() {
    co_await Engine::WaitForSeconds(kAutoCloseSeconds);
    // The handler ignores its argument, so the component's own object can stand in for the button.
    onContinueButtonClick(gameObject());
}

void UpgradeMyLevelGame::onContinueButtonClick(Engine::GameObject*) {
    // The first of the tap and the timer closes; the chips are credited once.
    if (!open_) return;
    open_ = false;
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementPlayerLevel,
                                                             std::int64_t{_result->Multiplier()});
    StartCoroutine(Close());
}

Engine::Routine UpgradeMyLevelGame::Close() {
    // Hiding and paying happen a frame later, outside the button's own click handler.
    co_await Engine::NextFrame();
    Show(_gameRoot, false);
    Data::DataManager::Instance().ModifyUserChip(_result->TotalPayout(), "");
    if (apreture) Engine::Destroy(apreture.get());
    apreture.Reset();
    Events::Messenger::Broadcast<bool>(GameMessageType::REFRESH_MYEXP_ANIMATION, true);
    // Leaving comes last, after the payout has been read from _result.
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
