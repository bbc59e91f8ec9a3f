/*
 * Plays the bonus icons and the letter board as timed coroutines that write their texts into plain
 * string members. In both classes Awake sets the result id, and OnMiniGameResult lets the base
 * accept the result, checks it against the spin's matrix and starts a routine that ends in
 * ExitMiniGame. The icon game writes wilds back into that matrix before it exits. The letter board
 * also keeps a lit count, which is read in Awake and replaced by the count in each result it
 * plays.
 */
#include "minigames/luckyvegas/LuckyVegasGames.h"

#include <algorithm>
#include <string>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "core/util/JsonHelper.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/luckyvegas/PexaRules.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "slotmath/data/DataManager.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
constexpr std::int32_t kVisibleRows = 3;
constexpr std::int32_t kAchievementLighten = 19;

// Cells of the visible window in scan order: reels from the left, each from the bottom row up.
template <class F>
void ScanWindow(const Data::SymbolMatrix& m, F&& visit) {
    // A matrix with fewer than three rows is scanned as far as it goes. With three rows the visits
    // run (2,0), (1,0), (0,0), (2,1) and so on, and the mask keeps the low byte, so 0x010B is seen
    // as 11.
    const std::int32_t rows = std::min(kVisibleRows, m.Rows());
    for (std::int32_t reel = 0; reel < m.Cols(); ++reel)
        for (std::int32_t row = rows - 1; row >= 0; --row)
            visit(row, reel, m(row, reel) & 0xff);
}
}  // namespace

// --- bonus icons ------------------------------------------------------------------------------

void LuckyVegasBonusMiniGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::LuckyVegas_BonusToken;
}

bool LuckyVegasBonusMiniGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                               std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Counters and texts start afresh, because the same component can play several results.
    finishNum = labelIndex = winTokens = 0;
    iconLabels.clear();
    winLabel.clear();
    std::int32_t icons = 0;
    if (const auto m = Screen().ResultMatrix())
        ScanWindow(*m,
                   [&](std::int32_t, std::int32_t, std::int32_t id) { icons += id == kBonusSymbol ? 1 : 0; });
    // One value per icon: a list longer than the icons in view turns only the icons there are.
    wildCount = std::min<std::int32_t>(static_cast<std::int32_t>(_result->ListData().size()), icons);
    // Reached when there is no matrix, no bonus symbol or an empty list; the message tells the
    // last two apart by their counts.
    if (wildCount == 0) {
        CannotPlay(std::to_string(icons) + " bonus tiles in view, " +
                   std::to_string(_result->ListData().size()) + " values");
        return true;
    }
    // Sized by the icons in view, not by wildCount: with 3 icons and 2 values the third text stays
    // empty.
    iconLabels.assign(static_cast<std::size_t>(icons), "");
    if (auto* kit = ZephAnalyticsKitBase::Instace())
        kit->LogEvent("minigame_name", {{"value", "VegasBonus"}});
    StartCoroutine(TurnAll());
    return true;
}

Engine::Routine LuckyVegasBonusMiniGame::TurnAll() {
    // The values and the bet are read once up front, so the loop works on its own copy while it
    // waits between steps.
    const std::vector<std::int32_t> values = _result->ListData();
    const std::int32_t bet = _result->BonusPayout();
    while (finishNum < wildCount) {
        Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, "AppearBonus",
                                                        false);
        // The turn is split in two waits, so the value appears half-way and the sum changes at the
        // end. With values 2 and 3 and a bet of 100, winTokens goes to 200 and then 500.
        co_await Engine::WaitForSeconds(kTurnSeconds / 2);
        iconLabels[static_cast<std::size_t>(labelIndex)] =
            Pexa::N0(std::int64_t{values[static_cast<std::size_t>(labelIndex)]} * bet);
        ++labelIndex;
        co_await Engine::WaitForSeconds(kTurnSeconds / 2);
        winTokens += values[static_cast<std::size_t>(finishNum)] * bet;
        winLabel = Pexa::N0(winTokens);
        ++finishNum;
    }
    co_await Engine::WaitForSeconds(1.0);
    // The bonus tiles are wilds for the lines drawn after this game.
    if (const auto m = Screen().ResultMatrix())
        ScanWindow(*m, [&](std::int32_t row, std::int32_t reel, std::int32_t id) {
            // Replaces the complete cell, including any bits above the low byte that the scan
            // masks off.
            if (id == kBonusSymbol) (*m)(row, reel) = kWild;
        });
    ExitMiniGame();
    if (auto* kit = ZephAnalyticsKitBase::Instace())
        kit->LogEvent("minigame_wins", {{"value", std::to_string(winTokens)}});
}

// --- letters ----------------------------------------------------------------------------------

void LuckyVegasLighten::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::LuckyVegas_Lighten;
    // The server's data answer wins when there is one; the locally stored count is the fallback.
    if (const auto ack = Net::SlotProtoHandler::_getDataAck())
        _nStart = JsonHelper::ParseIntFromStringData(ack->persistdata(), "Vegas_BoxCount");
    else
        _nStart = static_cast<std::int32_t>(Data::DataManager::Instance().GetGameDataLong("s2_vC"));
    if (_nStart < 0) _nStart = 0;
    // Stops at the first null box. A count of 2 shows boxes 0 and 1 and hides the following ones.
    for (std::size_t i = 0; i < _listBoxs.size() && _listBoxs[i]; ++i)
        _listBoxs[i]->SetActive(static_cast<std::int32_t>(i) < _nStart);
}

bool LuckyVegasLighten::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    bool letterInView = false;
    if (const auto m = Screen().ResultMatrix())
        ScanWindow(*m, [&](std::int32_t, std::int32_t, std::int32_t id) {
            letterInView = letterInView || id >= CORVANE_ICON_VEGAS_LETTER_BASE;
        });
    if (!letterInView) {
        CannotPlay("no letter in view");
        return true;
    }
    // BonusPayout carries the letter count here, not an amount; below 1 it would index before the
    // first box.
    if (_result->BonusPayout() < 1 || _listBoxs.empty()) {
        CannotPlay("letter count " + std::to_string(_result->BonusPayout()));
        return true;
    }
    StartCoroutine(Flight());
    return true;
}

Engine::Routine LuckyVegasLighten::Flight() {
    // A count of 7 on five boxes becomes 5, so the index below is 4, the last box.
    _nStart = std::min<std::int32_t>(_result->BonusPayout(), static_cast<std::int32_t>(_listBoxs.size()));
    co_await Engine::WaitForSeconds(1.0);
    _listBoxs[static_cast<std::size_t>(_nStart - 1)]->SetActive(true);
    // A board that is not full ends the game here, without an award.
    if (_nStart < static_cast<std::int32_t>(_listBoxs.size())) {
        ExitMiniGame();
        co_return;
    }
    // The stored count is cleared before the award plays, so an interrupted award does not leave a
    // full board behind in local data.
    Data::DataManager::Instance().SetGameDataLong("s2_vC", 0);
    auto award = OnFinishMiniGame();
    // Waits for the award routine, which makes the ExitMiniGame call on this path.
    co_await award;
}

// Shows the award in stages that add up to 9.5 seconds before the board is emptied and the game is
// left.
Engine::Routine LuckyVegasLighten::OnFinishMiniGame() {
    const std::int32_t win = _result->TotalPayout();
    co_await Engine::WaitForSeconds(2.0);
    awardLabel = "0";
    co_await Engine::WaitForSeconds(3.0);
    awardLabel = Pexa::N0(win);
    co_await Engine::WaitForSeconds(1.5);
    mainWinLabel = Pexa::N0(win);
    co_await Engine::WaitForSeconds(3.0);
    for (Engine::GameObject* box : _listBoxs)
        box->SetActive(false);
    _nStart = 0;
    Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementLighten, 1);
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
