// The bottom bar's controls: lines, bet per line, the auto-spin panel and auto spins.
#include "core/runtime/GameMessageType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "presentation/TweenExt.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/screen/SlotBase.h"

namespace Zeph::Slot {

namespace {
using Msg = GameMessageType;
using Events::Messenger;
void Sound(const char* key) {
    Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, key, false);
}
void HideAutoPanel() {
    Messenger::Broadcast<bool>(Msg::GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON, false);
}
constexpr const char* kUnlockTips = "Unlocks at level ";
// The auto-spin panel's buttons unfold from half size, one after another.
constexpr float kFoldedScale = 0.5f;
constexpr float kButtonFadeSeconds = 0.08f;
constexpr double kButtonGapSeconds = 0.01;
constexpr double kPanelSettleSeconds = 0.4;
}  // namespace

void SlotBase::DoIncLine() {
    Sound("Increase");
    const std::int32_t old = slotData_._betLines;
    slotData_._betLines = NextLines(slotData_._betLines, rules_.maxPayLines);
    SetBetLabels();
    HideAutoPanel();
    if (_lineManager) _lineManager->DoIncLine(old, slotData_._betLines, [this] { StopAnimation(); });
}

void SlotBase::DoDecLine() {
    Sound("Decrease");
    const std::int32_t old = slotData_._betLines;
    slotData_._betLines = PreviousLines(slotData_._betLines);
    SetBetLabels();
    HideAutoPanel();
    if (_lineManager) _lineManager->DoDecLine(old, slotData_._betLines, [this] { StopAnimation(); });
}

void SlotBase::RefreshAllowed() {
    if (!services_.rules) return;
    MachineRules now = services_.rules();
    rules_.allowedBets = std::move(now.allowedBets);
    rules_.allowedAutoTimes = std::move(now.allowedAutoTimes);
}

void SlotBase::DoIncBetPerLine() {
    HideAutoPanel();
    Sound("Increase");
    RefreshAllowed();
    slotData_._betPerLines = NextBet(slotData_._betPerLines, rules_.allowedBets);
    if (!rules_.allowedBets.empty() && slotData_._betPerLines == rules_.allowedBets.back()) {
        const auto level =
            UnlockLevel(Data::DataManager::Instance().LevelDataList(), kBetColumn, slotData_._betPerLines);
        if (level) {
            betTip_ = kUnlockTips + std::to_string(*level);
            Later(3, [this] { betTip_.clear(); });
        }
    }
    SetBetLabels();
}

void SlotBase::DoDecBetPerLine() {
    HideAutoPanel();
    Sound("Decrease");
    RefreshAllowed();
    slotData_._betPerLines = PreviousBet(slotData_._betPerLines, rules_.allowedBets);
    SetBetLabels();
}

void SlotBase::SetBet(std::int32_t lines, std::int32_t betPerLine) {
    if (lines > 0) slotData_._betLines = lines;
    if (betPerLine > 0) slotData_._betPerLines = betPerLine;
    SetBetLabels();
}

void SlotBase::SetBtnsLockMask() {
    autoSpinTimesTransforms_.clear();
    if (gameMain_ && gameMain_->parent()) mainBGGameObjName = gameMain_->parent()->name();
    if (!autoSpinBtnsRoot_) return;
    for (int i = 0; i < autoSpinBtnsRoot_->childCount(); ++i) {
        Engine::GameObject* button = autoSpinBtnsRoot_->GetChild(i);
        autoSpinTimesTransforms_.push_back(button);
        UI::UIEventListener::Get(button)->onClick = [this](Engine::GameObject* o) {
            AutoSpinTimesBtnClick(o);
        };
        button->SetActive(false);
    }
    autoTipLevel_ = AutoSpinUnlockLevel(Data::DataManager::Instance().LevelDataList(),
                                        rules_.allowedAutoTimes, autoSpinTimesTransforms_.size());
}

void SlotBase::DoSetAutoSpinTimes() {
    // No count is chosen before the bet rules are read: the spins could not start.
    if (_TouchingAuto || rulesPending_) return;
    Sound("Click");
    if (autoSpinCounts_ > 0) {
        // A press while auto spins run stops them.
        Engine::Time::SetTimeScale(1);
        autoSpinCounts_ = 0;
        SetAutoSpinLabel(false, 0);
        _TouchingAuto = false;
        isAutoSpin_ = false;
        return;
    }
    _TouchingAuto = true;
    isAutoSpin_ = !isAutoSpin_;
    if (isAutoSpin_) {
        RefreshAllowed();
        autoTipLevel_ = AutoSpinUnlockLevel(Data::DataManager::Instance().LevelDataList(),
                                            rules_.allowedAutoTimes, autoSpinTimesTransforms_.size());
    }
    if (isAutoSpin_)
        StartCoroutine(FadeInAutoButtons([this] { _TouchingAuto = false; }));
    else
        StartCoroutine(FadeOutAutoButtons([this] { _TouchingAuto = false; }));
}

Engine::Routine SlotBase::FadeInAutoButtons(std::function<void()> done) {
    // Buttons past the level's allowed counts stay hidden: they are locked.
    const std::size_t open = rules_.allowedAutoTimes.size();
    for (std::size_t i = 0; i < autoSpinTimesTransforms_.size() && i < open; ++i) {
        Engine::GameObject* button = autoSpinTimesTransforms_[i];
        button->SetActive(true);
        button->transform().SetLocalScale({kFoldedScale, kFoldedScale, kFoldedScale});
        TweenExt::TweenScaleTo(button, {1, 1, 1}, kButtonFadeSeconds);
        TweenExt::FadeInByTweenAlpha(button, 0, 1, kButtonFadeSeconds, 0);
        co_await Engine::WaitForSeconds(kButtonGapSeconds);
    }
    co_await Engine::WaitForSeconds(kPanelSettleSeconds);
    done();
}

Engine::Routine SlotBase::FadeOutAutoButtons(std::function<void()> done) {
    for (std::size_t i = autoSpinTimesTransforms_.size(); i-- > 0;) {
        Engine::GameObject* button = autoSpinTimesTransforms_[i];
        if (!button->activeSelf()) continue;
        TweenExt::TweenScaleTo(button, {kFoldedScale, kFoldedScale, kFoldedScale}, kButtonFadeSeconds);
        // Hidden once faded.
        TweenExt::FadeOutByTweenAlpha(button, kButtonFadeSeconds, 0);
        co_await Engine::WaitForSeconds(kButtonGapSeconds);
    }
    co_await Engine::WaitForSeconds(kPanelSettleSeconds);
    done();
}

void SlotBase::AutoSpinTimesBtnClick(Engine::GameObject* clicked) {
    if (!isAutoSpin_ || !clicked) return;
    Sound("Click");
    const std::string name = clicked->name();
    isAutoSpin_ = false;
    _TouchingAuto = true;
    StartCoroutine(FadeOutAutoButtons([this, name] {
        _TouchingAuto = false;
        if (name == mainBGGameObjName) return;
        RaiseButtonState(false);
        autoSpinCounts_ = CountFromName(name);
        if (autoSpinCounts_ > 0) {
            if (autoSpinLabel_) autoSpinLabel_->gameObject()->SetActive(false);
            if (autoSpinStopLabel_) autoSpinStopLabel_->gameObject()->SetActive(true);
            if (autoSpinCntLabel_) autoSpinCntLabel_->gameObject()->SetActive(true);
            OnAutoSpin();
        } else {
            autoSpinCounts_ = 0;
            SetAutoSpinLabel(false, 0);
        }
    }));
}

void SlotBase::DoHideAutoSpinTimesButton(bool waitAnimation) {
    if (!isAutoSpin_) return;
    if (waitAnimation) {
        DoSetAutoSpinTimes();
        return;
    }
    isAutoSpin_ = false;
    for (Engine::GameObject* b : autoSpinTimesTransforms_)
        b->SetActive(false);
}

void SlotBase::OnAutoSpin() {
    autoSpinCounts_ -= 1;
    SetLabel(autoSpinCntLabel_, std::to_string(autoSpinCounts_));
    Engine::Time::SetTimeScale(kAutoSpinTimeScale);
    OnSpin();
}

void SlotBase::SetAutoSpinLabel(bool isAutoSpinning, std::int32_t count) {
    if (isAutoSpinning) {
        SetLabel(autoSpinCntLabel_, std::to_string(count));
        return;
    }
    if (autoSpinStopLabel_) autoSpinStopLabel_->gameObject()->SetActive(false);
    if (autoSpinCntLabel_) autoSpinCntLabel_->gameObject()->SetActive(false);
    if (autoSpinLabel_) autoSpinLabel_->gameObject()->SetActive(true);
    if (Engine::Time::timeScale() > 1 && autoSpinCounts_ <= 0) Engine::Time::SetTimeScale(1);
    RaiseButtonState(true);
    slotData_.isInput = true;
}

void SlotBase::ResumeAutoSpinLabel() {
    autoSpinCounts_ = 0;
    SetAutoSpinLabel(false, 0);
}

}  // namespace Zeph::Slot
