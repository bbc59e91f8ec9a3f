// The end of a spin: bonus results before the lines, the win presentation, bonus results after
// the lines, the level-up, the follow-up (next free or automatic spin, or idle) and free spins.
#include <algorithm>
#include <cstdio>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/reels/ReelItem.h"
#include "slot/screen/MiniGameRouting.h"
#include "slot/screen/SlotBase.h"
#include "slot/screen/SlotEvents.h"
#include "slotmath/engine/SlotEngine.h"
#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::Slot {

namespace {
using Msg = GameMessageType;
using Events::Messenger;

// Wins are 64-bit but several messages and result fields take 32 bits. A value of 3,000,000,000
// becomes 2,147,483,647 instead of wrapping to a negative number.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
void Sound(const char* key) {
    Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, key, false);
}
void Achievement(std::int32_t kind, std::int64_t value) {
    Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kind, value);
}
}  // namespace

// Five of a kind counts as a big win even when the line total is below the threshold. Without a
// result the answer is false, so callers need not check first.
bool SlotBase::IsBigWin() const {
    return _result && (_result->TotalLine() >= rules_.wins._big || slotData_._has5OfAKind);
}

// Starts the end-of-spin chain: bonus results before the lines, ProcessResult, bonus results after
// the lines, AfterLinesEnd, FollowUp. Each stage is started by the callback or timer of the one
// before, so a stage that never calls back halts the chain.
void SlotBase::OnRollOver() {
    if (!_result) {
        // A refused or failed spin ends with its roll.
        presenting_ = false;
        return;
    }
    const auto& minis = _result->MiniGameResults();
    if (!minis) {
        ProcessResult();
        return;
    }
    if (!KeepsTopBar(*minis)) ShowTop(false);
    Messenger::Broadcast<bool>(Msg::GAME_MSG_SET_PRESENT_SPIN_STATE, false);
    MiniGameRoute route = RouteMiniGameResults(*minis);
    _listPreDrawLineMiniGameResult = std::move(route.before);
    // Kept in a member because it is played only after the lines; until FollowUp empties it,
    // CheckCanSpin refuses to reopen input.
    _listAfterDrawLineMiniGameResult = std::move(route.after);
    // Added before ProcessResult runs, which builds the total win from this sum.
    slotData_._totalMiniGameToken += route.tokens;
    slotData_._totalMiniGameFreeCount += route.freeCount;
    services_.miniGames->ProcessMiniGame(_listPreDrawLineMiniGameResult, [this] { ProcessResult(); });
}

bool SlotBase::KeepsTopBar(const Data::MiniGameResultList& results) const {
    return IsShowTop(results);
}

// Shows the win and sets the timing for what follows. Spins without a win also pass through the
// delayed block at the end, with a delay of zero, so bonus results and the follow-up are reached
// either way.
void SlotBase::ProcessResult() {
    if (!_result) return;
    // For an ordinary spin input reopens here, before the lines are drawn; a big win or waiting
    // after-line results hold it back.
    CheckCanSpin(true);
    slotData_._totalWin = slotData_._totalMiniGameToken + _result->TotalLinePayout();
    // With 200 from bonuses and 300 from lines, the count is given 200 and 500, so it continues
    // from the bonus amount.
    CountWin(slotData_._totalMiniGameToken, slotData_._totalWin);
    double lineDelay = 0;
    double bigDelay = 0;
    if (slotData_._totalWin > 0) {
        // A positive total without a line win, as when it comes from bonus results: there is
        // nothing to draw, so the coins start on a short timer inside the one-second delay.
        if (_result->TotalLine() <= 0) {
            if (!freePlayData_.isFreePlay) {
                Achievement(5, 1);
                Later(0.2, [this] { AnimationPayoutCoins(); });
            }
            lineDelay = 1;
        } else {
            if (_lineManager && _result->LineWins()) {
                // The coin payout is handed over as the last callback, so the line drawer decides
                // when it starts.
                _lineManager->DrawLines(
                    *_result->LineWins(), [this](int n) { StartCoroutine(HighLightAndDrawLine(n)); },
                    [this] { ResumeLineTilesColor(); },
                    [this](int lines) {
                        if (lines > 3)
                            Messenger::Broadcast<std::int32_t, std::int32_t, std::string>(
                                "ach_callback_with_slot", 10, lines, machineId);
                    },
                    [this] { AnimationPayoutCoins(); });
            } else {
                StartCoroutine(AnimationLineIcons());
            }
            lineDelay = getDrawLineDelayTime();
            if (IsBigWin()) {
                // Does not lengthen the line display: it is passed on to AfterLinesEnd, where it
                // postpones the follow-up.
                bigDelay = slotData_._hasJackpot ? 4 : 2;
                if (slotData_._hasJackpot) ++_jackpotTims;
                // False skips the big-win test, which would still hold and keep input closed.
                Later(bigDelay, [this] { CheckCanSpin(false); });
                Messenger::Broadcast<std::int32_t, std::int32_t, bool>(
                    Msg::MSG_MORE_BONUS_EFFECT, slotData_._betPerLines, Clamp32(_result->TotalLine()),
                    slotData_._hasJackpot);
                Later(3, [this] { SlotWinsAchievement(); });
            }
        }
    }
    // bigDelay is captured by value, since this function has returned by the time the timer fires.
    Later(lineDelay, [this, bigDelay] {
        ResumeLineTilesColor();
        RemoveDrawnLines();
        // Has to come before AfterLinesEnd, which overwrites the total win that is added to the
        // free-spin sum here.
        FreeSpinHandler();
        services_.miniGames->ProcessMiniGame(_listAfterDrawLineMiniGameResult,
                                             [this, bigDelay] { AfterLinesEnd(bigDelay); });
    });
}

void SlotBase::CheckCanSpin(bool checkBigWin) {
    if (checkBigWin && IsBigWin()) return;
    // Bonus results still to be played after the lines keep input closed. FollowUp clears the list
    // before it calls here again.
    if (!_listAfterDrawLineMiniGameResult.empty()) return;
    CheckShowTop();
    // Active free play, or free spins still waiting, holds back the message and the buttons, but
    // isInput is set regardless. Remaining auto spins hold back just the buttons.
    if (!freePlayData_.isFreePlay && freePlayData_.freePlayCount <= 0) {
        Messenger::Broadcast<bool>(Msg::GAME_MSG_SET_PRESENT_SPIN_STATE, true);
        if (autoSpinCounts_ <= 0) RaiseButtonState(true);
    }
    slotData_.isInput = true;
}

// Half a second for each line with a nonzero win, plus 1.7 seconds outside free play, where
// AnimationPayoutCoins sends its message. Three winning lines take 3.2 seconds normally and 1.5 in
// free play.
float SlotBase::getDrawLineDelayTime() {
    float delay = 0;
    if (_result && _result->LineWins())
        for (const std::int64_t w : *_result->LineWins())
            if (w != 0) delay += 0.5f;
    if (!freePlayData_.isFreePlay) delay += 1.7f;
    return delay;
}

Engine::Routine SlotBase::AnimationLineIcons() {
    co_await Engine::WaitForSeconds(0);
}

// Lights one winning line: its tiles are coloured and animated, and the others are darkened. It
// waits for the end of the frame, so the result, line wins and matrix are checked only after that
// wait.
Engine::Routine SlotBase::HighLightAndDrawLine(std::int32_t lineIndex) {
    co_await Engine::WaitForEndOfFrame();
    Sound("ShowChoice");
    if (!_result || !_result->LineWins() || !_result->Matrix()) co_return;
    const auto& wins = *_result->LineWins();
    if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= wins.size()) co_return;
    // The Y part of the packed win code is one less than the number of reels the win covers: a Y
    // of 2 lights reels 0 to 2.
    const std::int32_t count =
        Data::CorvaneCodes::CORVANE_LINE_POS_Y(wins[static_cast<std::size_t>(lineIndex)]) + 1;
    const Data::IntListList* lines = Paylines();
    for (std::int32_t i = 0; i < kReels; ++i) {
        // Reels beyond the win are darkened whole. Without a pay-line table, or with an index past
        // its end, that applies to every reel.
        if (i >= count || !lines || static_cast<std::size_t>(lineIndex) >= lines->size()) {
            for (std::int32_t row = 0; row < shape.rows; ++row)
                if (ReelItem* t = Item(i, RowItem(row))) t->SetSlotTileColorDarken();
            continue;
        }
        const auto& line = (*lines)[static_cast<std::size_t>(lineIndex)];
        if (static_cast<std::size_t>(i) >= line.size()) continue;
        // Keeps a table row inside the visible window: with three rows, an entry of 5 becomes 2.
        const std::int32_t b = std::clamp(line[static_cast<std::size_t>(i)], 0, shape.rows - 1);
        for (std::int32_t row = 0; row < shape.rows; ++row) {
            ReelItem* t = Item(i, RowItem(row));
            if (!t) continue;
            if (row == b) {
                // An earlier line may have darkened this tile, so its colour is restored before it
                // is animated.
                t->ResumeSlotTileColor();
                // The matrix is indexed row first and reel second, the reverse of Item.
                if (_result->Matrix()->Contains(b, i)) t->SetSlotTileAnim((*_result->Matrix())(b, i));
                t->ShowChoice(1.0f, nullptr);
            } else {
                t->SetSlotTileColorDarken();
            }
        }
    }
}

// The service's table takes precedence over the engine's. Null means neither is there, and callers
// must expect it.
const Data::IntListList* SlotBase::Paylines() const {
    if (services_.paylines) return services_.paylines();
    return _slotEngine ? &_slotEngine->Paylines() : nullptr;
}

// The pay-line drawer's point lists; none on a screen without a drawer.
const std::vector<std::vector<Engine::Vector3>>& SlotBase::ListLineData() const {
    // A reference is returned, so the empty fallback has to be a member; a temporary would dangle.
    return _lineManager ? _lineManager->ListLineData() : noLineData_;
}

// Undoes the darkening of HighLightAndDrawLine over the whole window. It is called from several
// stages, and positions without a tile are skipped.
void SlotBase::ResumeLineTilesColor() {
    for (std::int32_t r = 0; r < kReels; ++r)
        for (std::int32_t row = 0; row < shape.rows; ++row)
            if (ReelItem* t = Item(r, RowItem(row))) {
                t->ResumeSlotTileColor();
                t->ResumeSlotTileFluxayShader();
            }
}

void SlotBase::AnimationPayoutCoins() {
    // Free spins are not paid out one by one; ExitFreeSpinGame sends their sum in a single
    // message.
    if (freePlayData_.isFreePlay) return;
    Messenger::Broadcast<std::int32_t, std::int32_t>(Msg::GAME_MSG_BONUS_PAYOUT_COIN,
                                                     Clamp32(slotData_._totalWin), slotData_._betPerLines);
    // Without a coin flight nothing would count the balance up to the paid-out value.
    if (!Messenger::HasListener(Msg::GAME_MSG_BONUS_PAYOUT_COIN)) RefreshMyCash();
}

// Reports one tier per win, tested from the top down; with mega below big in the chain, a total
// that reaches both would count as merely big. ProcessResult schedules this for big wins, so the
// last branch is left for five of a kind. The result is checked again because the call comes three
// seconds later.
void SlotBase::SlotWinsAchievement() {
    if (!_result) return;
    const auto& w = rules_.wins;
    if (slotData_._hasJackpot) {
        Achievement(9, 1);
        if (services_.rateDialog) services_.rateDialog(gameMain_);
    } else if (_result->TotalLine() >= w._mega) {
        ++_megaWinTimes;
        Achievement(8, 1);
        if (services_.rateDialog) services_.rateDialog(gameMain_);
    } else if (_result->TotalLine() >= w._big) {
        ++_bigWinTimes;
        Achievement(7, 1);
    } else {
        if (slotData_._betPerLines != 0) ++_5ofKind;
        Achievement(6, 1);
    }
}

void SlotBase::FreeSpinHandler() {
    if (!freePlayData_.isFreePlay) return;
    freePlayData_.freeTotalMoney += slotData_._totalWin;
    // The label keeps the empty text set by SetFreePlay until something has been won.
    if (freePlayData_.freeTotalMoney > 0)
        SetLabel(freeSpinTotalLabel_, Text::Thousands(freePlayData_.freeTotalMoney));
}

void SlotBase::AfterLinesEnd(double endDelay) {
    // The earlier amounts have been shown by now; from here both fields hold the after-line
    // results alone.
    slotData_._totalMiniGameToken = 0;
    slotData_._totalWin = 0;
    // Two amounts come back: `credit` goes to the balance, `shown` only drives the win display and
    // the coins.
    const AfterLinesCredit credit = AfterLinesTotals(_listAfterDrawLineMiniGameResult);
    slotData_._totalMiniGameToken = credit.credit;
    slotData_._totalWin = credit.shown;
    if (!_listAfterDrawLineMiniGameResult.empty() && slotData_._totalWin > 0) {
        if (slotData_._totalMiniGameToken > 0) {
            // The engine's tokens and the screen's balance are raised by the same credit, so both
            // must be changed together.
            if (_slotEngine && _result)
                _slotEngine->PlusMyTokens(_result->SpinNumber(), Clamp32(slotData_._totalMiniGameToken));
            SetMyCash(slotData_._myCash + slotData_._totalMiniGameToken);
        }
        CountWin(0, slotData_._totalWin);
        endDelay += 1.7;
        AnimationPayoutCoins();
    }
    if (credit.credit > 0 && services_.winStats && _result)
        services_.winStats(credit.credit, credit.credit + _result->TotalPayout());
    if (pendingLevelUp_) {
        // Copied and cleared before use, so one pending level-up is handled once.
        const Data::LevelRow row = *pendingLevelUp_;
        pendingLevelUp_.reset();
        UpgradeLevel(row);
    }
    Later(endDelay, [this] {
        // FollowUp joins the back of the queue and only the front action runs here. Actions queued
        // earlier therefore go first, and the queue cannot be empty when front() is read.
        _listBeforeSpinEndAction.push_back([this] { FollowUp(); });
        // Taken out of the queue before it is called, so an action that adds to the queue does not
        // disturb itself.
        auto next = std::move(_listBeforeSpinEndAction.front());
        _listBeforeSpinEndAction.pop_front();
        next();
    });
}

void SlotBase::UpgradeLevel(const Data::LevelRow& row) {
    auto mini = std::make_shared<Data::MiniGameResult>();
    mini->ResultId(Data::MiniGameResultId::UpgradeLevel);
    mini->ResultType(Data::MiniGameResultType::BONUS);
    // Columns 0, 1 and 2 of the level row fill the multiplier, bonus payout and total payout; a
    // short row leaves zeros. The whole row also travels as list data.
    mini->Multiplier(row.size() > 0 ? Clamp32(row[0]) : 0);
    mini->BonusPayout(row.size() > 1 ? Clamp32(row[1]) : 0);
    mini->TotalPayout(row.size() > 2 ? Clamp32(row[2]) : 0);
    std::vector<std::int32_t> list;
    for (const std::int64_t v : row)
        list.push_back(Clamp32(v));
    mini->ListData(std::move(list));
    const std::int64_t reward = mini->TotalPayout();
    // The level-up screen credits the agent; the screen's own balance takes the same reward once,
    // so that storing the balance later keeps it.
    auto credited = std::make_shared<bool>(false);
    // Copies of the callback share one flag through the shared pointer, so the reward is added
    // once even if several of them are called.
    MiniGameDone done = [this, reward, credited] {
        if (*credited) return;
        *credited = true;
        slotData_._myCash += reward;
        RefreshUserExp(true);
    };
    // Raised outside the screen's routines: a spin started meanwhile must not cancel it.
    Messenger::Broadcast<std::shared_ptr<Data::IMiniGameResult>, MiniGameDone>(
        Msg::GAME_MSG_CONTROLLER_MINIGAME_RESULT, std::static_pointer_cast<Data::IMiniGameResult>(mini),
        done);
    // With nobody listening no one would call back, so the reward is credited at once.
    if (!Messenger::HasListener(Msg::GAME_MSG_CONTROLLER_MINIGAME_RESULT)) done();
}

// Chooses what comes next, in fixed order: a remaining free spin, the end of free spins, a
// remaining auto spin, then idle. Free spins come first, so the auto-spin count waits untouched
// until ExitFreeSpinGame picks it up.
void SlotBase::FollowUp() {
    if (!_listAfterDrawLineMiniGameResult.empty() || IsBigWin()) {
        // Must be emptied before the call below, which returns early while the list holds
        // anything.
        _listAfterDrawLineMiniGameResult.clear();
        CheckCanSpin(false);
    }
    Later(3, [this] { AchLogic(); });
    if (freePlayData_.isFreePlay && freePlayData_.freePlayCount > 0) {
        StartCoroutine(NextFrame([this] { OnSpin(); }));
    } else if (freePlayData_.isFreePlay) {
        if (freeSpinsObject_) freeSpinsObject_->SetActive(false);
        ShowFreeResult();
    } else if (autoSpinCounts_ > 0) {
        OnAutoSpin();
    } else {
        if (Engine::Time::timeScale() > 1) Engine::Time::SetTimeScale(1);
        SetAutoSpinLabel(false, 0);
        RaiseButtonState(true);
        slotData_.isInput = true;
        presenting_ = false;
        ResumeLineTilesColor();
        RemoveDrawnLines();
    }
}

// Runs three seconds after FollowUp. The winning streak changes only on spins with a positive
// PayToken: a line payout extends it, none resets it. The first report comes at five wins in a
// row, and each further win reports again.
void SlotBase::AchLogic() {
    if (slotData_._myCash >= 50000) Achievement(3, slotData_._myCash);
    if (slotData_._totalWin > 1000) Achievement(4, slotData_._totalWin);
    if (_result && _result->PayToken() > 0) {
        if (_result->TotalLinePayout() > 0) {
            ++continueSpinWinCount;
            if (continueSpinWinCount > 4) Achievement(23, continueSpinWinCount);
        } else {
            continueSpinWinCount = 0;
        }
    }
}

// Starts free play or adds spins to one in progress. The count is raised first, so the total taken
// on entry includes the new spins: entering with 10 sets both to 10. A later call during free play
// raises only the count and keeps the money won so far.
void SlotBase::SetFreePlay(std::int32_t freeCount) {
    freePlayData_.freePlayCount += freeCount;
    if (!freePlayData_.isFreePlay) {
        freePlayData_.freeTotalMoney = 0;
        freePlayData_.freeSpinTotal += freePlayData_.freePlayCount;
        SetLabel(freeSpinTotalLabel_, "");
        freePlayData_.isFreePlay = true;
    }
    if (freeSpinsObject_) freeSpinsObject_->SetActive(true);
    SetLabel(freeSpinsLabel_, Text::Thousands(freePlayData_.freePlayCount));
}

// With a result panel the screen waits here, buttons lowered, until ExitFreeSpinGame is called.
void SlotBase::ShowFreeResult() {
    freePlayData_.isFreePlay = false;
    ResumeLineTilesColor();
    RemoveDrawnLines();
    StopAnimation();
    RaiseButtonState(false);
    if (miniGameResult_) {
        miniGameResult_->SetActive(true);
        if (Engine::GameObject* total = miniGameResult_->FindChild("totalWinLabel"))
            if (auto* l = total->GetComponent<UI::UILabel>())
                l->SetText(Text::Thousands(freePlayData_.freeTotalMoney));
        // A total of zero falls back to the remaining count.
        const std::int32_t spins =
            freePlayData_.freeSpinTotal ? freePlayData_.freeSpinTotal : freePlayData_.freePlayCount;
        SetLabel(freeSpinTotalLabel_, "Free Spins: " + Text::Thousands(spins));
    } else {
        // A scene without the result panel leaves free-spin mode at once.
        ExitFreeSpinGame();
    }
}

void SlotBase::ExitFreeSpinGame() {
    _isInterrupted = false;
    if (miniGameResult_) miniGameResult_->SetActive(false);
    EnableBottomBts();
    if (Engine::GameObject* o = bottom_ ? bottom_->FindChild("freePlayMiniResult") : nullptr)
        o->SetActive(false);
    freePlayData_.isFreePlay = false;
    freePlayData_.freeSpinTotal = 0;
    // The sum of all free spins becomes the win, so the coin message below carries the whole
    // amount.
    slotData_._totalWin = freePlayData_.freeTotalMoney;
    // Free spins left the balance label where they found it: it counts from there up to the
    // balance the spins reached (the server's), through the coin flight's landing when the
    // scene has one, else at once.
    slotData_._lastMyCash = shownCash_;
    if (slotData_._totalWin > 0)
        Messenger::Broadcast<std::int32_t, std::int32_t>(
            Msg::GAME_MSG_BONUS_PAYOUT_COIN, Clamp32(slotData_._totalWin), slotData_._betPerLines);
    if (!Messenger::HasListener(Msg::GAME_MSG_BONUS_PAYOUT_COIN) && shownCash_ != slotData_._myCash)
        TweenMyCash(slotData_._myCash, kCollectCountSeconds);
    freePlayData_.freePlayCount = 0;
    // Auto spins interrupted by free play resume here, after 1.68 seconds if there was a win to
    // show and without delay otherwise. With none left the screen goes idle.
    if (autoSpinCounts_ <= 0) {
        presenting_ = false;
        SetAutoSpinLabel(false, 0);
    } else {
        Later(slotData_._totalWin >= 1 ? 1.68 : 0, [this] { OnAutoSpin(); });
    }
}

}  // namespace Zeph::Slot
