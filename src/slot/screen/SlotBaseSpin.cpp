// The spin cycle: the request and its polls, the lift and the five step timers, the reply.
#include <algorithm>

#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UILabel.h"
#include "presentation/effects/FxTemplates.h"
#include "slot/screen/SlotBase.h"
#include "slot/screen/SlotEvents.h"

namespace Zeph::Slot {

namespace {
using Msg = GameMessageType;
constexpr const char* kSpinFlash = "Prefabs/Aperture";
double Now() {
    return Engine::Time::timeAsDouble();
}
}  // namespace

void SlotBase::DoSpin() {
    HideBetTip();
    _TouchingAuto = false;
    Events::Messenger::Broadcast(Msg::GAME_MSG_DO_SPIN);
}

void SlotBase::OnSpin() {
    HideBetTip();
    // A stray spin event while a spin runs must not erase that spin's pending reply.
    if (!slotData_.isInput) return;
    // Before the start step the screen has no bet and no way to the server: the spin would wait
    // out its time limit for a request never sent, then drop the connection and the seat.
    if (!started_) {
        Engine::Log::Warning("machine screen " + machineId +
                             ": spin asked for before the screen started; ignored");
        return;
    }
    if (services_.clearReply) services_.clearReply();
    Events::Messenger::Broadcast(Msg::MSG_CLOSE_DIALOG);

    _result.reset();
    slotData_.isInput = false;
    presenting_ = true;
    ++spinsStarted_;
    _isForceStop = false;
    slotData_._totalWin = 0;
    slotData_._totalMiniGameToken = 0;
    slotData_._totalMiniGameFreeCount = 0;
    _listAfterDrawLineMiniGameResult.clear();
    _listPreDrawLineMiniGameResult.clear();
    ClearWin();
    ResumeLineTilesColor();
    RemoveDrawnLines();
    StopAnimation();

    if (!freePlayData_.isFreePlay) {
        ++_detaSpins;
        ++_newSlotSpin;
        RefreshMyCash();
        if (slotData_._myCash < slotData_._totalBet) {
            NeedMoreMoney();
            return;
        }
    }
    if (spinButtonEnabled_) {
        RaiseButtonState(false);
        Events::Messenger::Broadcast<bool>(Msg::GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON, false);
        // The press flashes on the button; a flash still playing is shown again, not doubled.
        if (const Engine::GameObject* flash = FxTemplates::Get(kSpinFlash))
            Utilities::PlayEffect(btnSpin_, flash, true, 1, std::nullopt, true);
    }
    StartCoroutine(GetSpinResult());
    StartCoroutine(DoRollFirstOnNetwork());
    if (services_.storeChip) services_.storeChip(slotData_._myCash);
}

void SlotBase::NeedMoreMoney() {
    if (services_.openMiniShop) services_.openMiniShop();
    ++moneyRefusals_;
    presenting_ = false;
    autoSpinCounts_ = 0;
    SetAutoSpinLabel(false, 0);
    RaiseButtonState(true);
    slotData_.isInput = true;
}

void SlotBase::RaiseButtonState(bool enabled) {
    Events::Messenger::Broadcast<bool>(Msg::GAME_MSG_BUTTON_STATE_SPIN, enabled);
}

Engine::Routine SlotBase::GetSpinResult() {
    _startSpinTime = Now();
    awaitingReply_ = true;
    // The reply is read at the bet it was asked at: the controls stay open meanwhile and a change
    // there is the next spin's.
    const Data::Bet asked = slotData_.bet();
    if (services_.sendSpin) services_.sendSpin(asked);
    std::shared_ptr<const Protocol::slot::SlotSpinAck> reply =
        services_.storedReply ? services_.storedReply() : nullptr;
    auto lost = [this] { return services_.requestLost && services_.requestLost(); };
    while (!reply && !lost() && Now() < _startSpinTime + SPIN_TIME_OUT) {
        // The last look falls on the time limit itself, so a lost reply fails at 10 s.
        const double wait = std::min(kPollSeconds, _startSpinTime + SPIN_TIME_OUT - Now());
        co_await Engine::WaitForSeconds(wait);
        reply = services_.storedReply ? services_.storedReply() : nullptr;
    }
    awaitingReply_ = false;
    if (!reply && services_.spinTimedOut) services_.spinTimedOut();
    ParseSpinResult(reply.get(), asked);
}

Engine::Routine SlotBase::DoRollFirstOnNetwork() {
    co_await Engine::WaitForEndOfFrame();
    Engine::GameObject* first = ReelObject(0);
    LineParam lift;
    lift.moveType = LineParam::kLift;
    lift.curIndex = 0;
    lift.rollCount = first ? first->childCount() : RollTiles();
    for (std::int32_t i = 0; i < kReels; ++i) {
        lift.idx = i;
        SendToReel(i, "UpAllItems", lift);
    }
    co_await Engine::WaitForSeconds(kLiftSeconds);
    DoRollOnNetWork();
}

void SlotBase::DoRollOnNetWork() {
    rollRunning_ = true;
    auto shared = std::make_shared<LineParam>();
    const std::int32_t tiles = RollTiles();
    shared->rollCount = tiles;
    Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "RollReel", false);
    for (std::int32_t i = 0; i < kReels; ++i) {
        shared->curIndex = 0;
        auto step = [this, i, shared](std::int32_t count) {
            // The tile named `count` is out of sight now and ends on its row.
            if (count >= 3 && count <= RowItem(0) && _result && _result->Matrix()) {
                const auto& m = *_result->Matrix();
                const std::int32_t row = RowItem(0) - count;
                if (m.Contains(row, i)) SetTilePicture(i, count, m(row, i) - 1);
            }
            shared->idx = i;
            shared->curIndex = count;
            shared->moveType = LineParam::kRollStep;
            SendToReel(i, "RollItems", *shared);
        };
        auto beforeLast = [] {
            Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "ReelStop", false);
        };
        auto stop = [this, i, shared] {
            shared->idx = i;
            shared->moveType = LineParam::kStop;
            SendToReel(i, "RollItems", *shared);
            if (i == kReels - 1) {
                rollRunning_ = false;
                OnRollOver();
            }
        };
        // Three-row reels: 12 + 6 i steps; longer reels as many whole turns of their tiles.
        const std::int32_t steps = tiles == 6 ? kFirstStepCount + kStepsApart * i : tiles * (2 + i);
        StartCoroutine(RepeatLoop(kStepSeconds, steps, step, beforeLast, stop));
    }
}

Engine::Routine SlotBase::RepeatLoop(double stepTime, std::int32_t count,
                                     std::function<void(std::int32_t)> step, std::function<void()> beforeLast,
                                     std::function<void()> stop) {
    // While the reply is missing a reel near its stop gets more steps, up to the spin's limit.
    const std::int32_t tiles = RollTiles();
    const std::int32_t apart = tiles == 6 ? kStepsApart : tiles;
    if (!_isForceStop && !_result && count <= apart && Now() < _startSpinTime + SPIN_TIME_OUT)
        count += tiles == 6 ? extensionSteps_ : 2 * tiles;
    if (count > 1)
        step(count);
    else
        stop();
    count -= 1;
    if (count <= 0) co_return;
    if (count == 1) beforeLast();
    co_await Engine::WaitForSeconds(stepTime);
    // The next step is a fresh timer through the virtual slot, as a themed screen may replace it.
    StartCoroutine(RepeatLoop(stepTime, count, std::move(step), std::move(beforeLast), std::move(stop)));
}

void SlotBase::ParseSpinResult(const Protocol::slot::SlotSpinAck* spinAck, const Data::Bet& asked) {
    const SpinIntake intake = ReadSpinReply(spinAck, shape, asked);
    if (intake.kind == SpinIntake::Kind::Failed) {
        CheckShowTop();
        slotData_.isInput = true;
        presenting_ = false;
        _isInterrupted = true;
        if (waiting_) waiting_->SetActive(true);
        Events::Messenger::Broadcast<std::int32_t>(Msg::MSG_ON_ERROR, 200);
        RaiseButtonState(true);
        autoSpinCounts_ = 0;
        SetAutoSpinLabel(false, 0);
        return;
    }
    // The reply holds what the server was sent; a level-up reward credited since is still in
    // the change log, and setting the balance from the reply alone would take it back here
    // while the upload still gives it to the server.
    const std::int64_t cash = intake.playerCoins + (services_.unsentChips ? services_.unsentChips() : 0);
    SetMyCash(cash);
    if (services_.tableCash) services_.tableCash(cash);
    if (intake.kind == SpinIntake::Kind::NeedMoreMoney) {
        NeedMoreMoney();
        CheckShowTop();
        slotData_.isInput = true;
        _isForceStop = true;
        return;
    }
    _result = intake.result;
    freePlayData_.isFreePlay = _result->FreeSpin();
    freePlayData_.freePlayCount = _result->FreeSpinRemaining();
    _dailyWin += _result->TotalPayout();
    SpinResultCallback();
}

void SlotBase::SpinResultCallback() {
    if (!_result) return;
    const WinMarks marks = _result->LineWins() ? MarkWins(*_result->LineWins()) : WinMarks{};
    slotData_._has5OfAKind = marks.fiveOfAKind;
    slotData_._hasJackpot = marks.jackpot;
    if (services_.winStats) services_.winStats(_result->TotalPayout(), _result->TotalPayout());
    auto& data = Data::DataManager::Instance();
    if (_result->FreeSpin()) {
        Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "FreeSpin", false);
        if (freePlayData_.freePlayCount > 0)
            SetLabel(freeSpinsLabel_, Text::Thousands(freePlayData_.freePlayCount));
    } else {
        Events::Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, "Spin", false);
        if (_result->PayToken() > 0) {
            // The level is compared before and after this spin's experience; a level reached
            // waits here until the end of a spin shows it, whatever the star flight refreshes.
            const std::int64_t levelBefore = LevelOf(data.GetUserExp());
            data.IncUserExp(_result->PayToken());
            const std::int64_t expAfter = data.GetUserExp();
            if (LevelOf(expAfter) > levelBefore) pendingLevelUp_ = data.GetLevelData(expAfter);
            auto refresh = [this] { RefreshUserExp(false); };
            if (Events::Messenger::HasListener(Msg::GAME_MSG_PLAY_EXP_EFFECT))
                Events::Messenger::Broadcast<std::int32_t, std::function<void()>>(
                    Msg::GAME_MSG_PLAY_EXP_EFFECT, _result->BetUnit(), refresh);
            else
                refresh();
            SetMyCash(slotData_._myCash - _result->PayToken());
        }
        RefreshMyCash();
    }
    if (_result->TotalPayout() > 0) SetMyCash(slotData_._myCash + _result->TotalPayout());
    Events::Messenger::Broadcast<std::shared_ptr<Data::ISpinResult>, Data::ActivityType, std::int32_t>(
        Msg::GAME_MSG_ON_SPIN_RESULT, _result, Data::ActivityType::NONE, 0);
}

}  // namespace Zeph::Slot
