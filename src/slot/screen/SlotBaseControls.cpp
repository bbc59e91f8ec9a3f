// The bottom bar's controls: lines, bet per line, the auto-spin panel and auto spins.
#include <algorithm>

#include "core/runtime/GameMessageType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/events/Messenger.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "presentation/tweens/TweenExt.h"
#include "slot/lines/SlotLineManager.h"
#include "slot/screen/SlotBase.h"

namespace Zeph::Slot {

namespace {
using Msg = GameMessageType;
using Events::Messenger;
// The key is sent as a broadcast and std::string is named explicitly, so listeners must take
// exactly (std::string, bool); a bare literal would otherwise travel as a const char*.
void Sound(const char* key) {
    Messenger::Broadcast<std::string, bool>(Msg::GAME_MSG_PLAY_SOUND, key, false);
}
void HideAutoPanel() {
    Messenger::Broadcast<bool>(Msg::GAME_MSG_HIDE_AUTO_SPIN_TIMES_BUTTON, false);
}
constexpr const char* kUnlockTips = "Unlocks at level ";
constexpr const char* kTipsTemplate = "Prefabs/lockTips";
constexpr const char* kLockMaskTemplate = "Prefabs/lockMask";
constexpr const char* kTipName = "lockTips";
constexpr const char* kMaskName = "lockMask";
constexpr float kTipRise = 30;  // the tip sits this far above what it explains

// The level-lock tip under `parent`, made on first use, shown at `at` with `text`.
Engine::GameObject* ShowTip(Engine::GameObject* parent, Engine::Vector3 at, const std::string& text) {
    // Callers pass their parent unchecked: BetTipParent, for one, gives null when the bet label is
    // absent.
    if (!parent) return nullptr;
    // The tip is looked up by name under its parent, so a later call reuses the first one instead
    // of adding a copy.
    Engine::GameObject* tip = parent->FindChild(kTipName);
    if (!tip) {
        tip = Engine::Resources::Instantiate(kTipsTemplate, parent);
        if (!tip) return nullptr;
        tip->SetName(kTipName);
        tip->transform().SetLocalScale({1, 1, 1});
    }
    // Place and text are set on each call, because a reused tip still carries those of its last
    // showing.
    tip->transform().SetLocalPosition(at);
    tip->SetActive(true);
    if (Engine::GameObject* label = tip->FindChild("label"))
        if (auto* text_label = label->GetComponent<UI::UILabel>()) text_label->SetText(text);
    return tip;
}

void HideTip(Engine::GameObject* parent) {
    // The tip is switched off, not destroyed, so ShowTip can find it again. A null parent, or a
    // tip never made, is ignored.
    if (Engine::GameObject* tip = parent ? parent->FindChild(kTipName) : nullptr) tip->SetActive(false);
}

// Null means that the button has no mask. FadeInAutoButtons reads that as "locks cannot be drawn"
// and AutoSpinTimesBtnClick as "not locked".
Engine::GameObject* MaskOf(Engine::GameObject* button) {
    return button ? button->FindChild(kMaskName) : nullptr;
}
// The auto-spin panel's buttons unfold from half size, one after another.
constexpr float kFoldedScale = 0.5f;
constexpr float kButtonFadeSeconds = 0.08f;
// Shorter than the fade, so neighbouring buttons are in motion together.
constexpr double kButtonGapSeconds = 0.01;
constexpr double kPanelSettleSeconds = 0.4;
}  // namespace

void SlotBase::DoIncLine() {
    // The line display's change stops the screen's routines, a running spin's among them: while
    // one runs the lines stay as they are.
    if (!slotData_.isInput) return;
    Sound("Increase");
    // The old count is kept because the line manager is given both the old and the new one, and
    // the next statement overwrites the field.
    const std::int32_t old = slotData_._betLines;
    slotData_._betLines = NextLines(slotData_._betLines, rules_.maxPayLines);
    SetBetLabels();
    HideAutoPanel();
    if (_lineManager) _lineManager->DoIncLine(old, slotData_._betLines, [this] { StopAnimation(); });
}

// Follows the same rule as DoIncLine: without input nothing changes, not even the labels. A screen
// without a line manager still changes its count.
void SlotBase::DoDecLine() {
    if (!slotData_.isInput) return;
    Sound("Decrease");
    const std::int32_t old = slotData_._betLines;
    slotData_._betLines = PreviousLines(slotData_._betLines);
    SetBetLabels();
    HideAutoPanel();
    if (_lineManager) _lineManager->DoDecLine(old, slotData_._betLines, [this] { StopAnimation(); });
}

// Takes over just the two lists of allowed values; the other fields of rules_, such as the win
// thresholds and the line maximum, stay as they were. Without a rules service the present lists
// remain in use.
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
    // The step is taken on the list refreshed just above, so a bet opened since the last press is
    // already reachable.
    slotData_._betPerLines = NextBet(slotData_._betPerLines, rules_.allowedBets);
    // Landing on the highest allowed bet is the cue for the unlock tip. With allowed bets 1, 5 and
    // 10, arriving at 10 shows it and arriving at 5 does not. The empty test must come first,
    // since back() on an empty vector is undefined.
    if (!rules_.allowedBets.empty() && slotData_._betPerLines == rules_.allowedBets.back()) {
        const auto level =
            UnlockLevel(Data::DataManager::Instance().LevelDataList(), kBetColumn, slotData_._betPerLines);
        if (level) {
            betTip_ = kUnlockTips + std::to_string(*level);
            ShowTip(BetTipParent(), {0, kTipRise, 1}, betTip_);
            Later(3, [this] { HideBetTip(); });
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

void SlotBase::SetBet(const Data::Bet& bet) {
    if (bet.lines > 0) slotData_._betLines = bet.lines;
    if (bet.perLine > 0) slotData_._betPerLines = bet.perLine;
    SetBetLabels();
}

// Prepares the auto-spin panel. The list is rebuilt in child order, and FadeInAutoButtons depends
// on that order: the button at index i is open when i is below the number of allowed counts.
// Clearing first keeps a repeated call from listing buttons twice.
void SlotBase::SetBtnsLockMask() {
    autoSpinTimesTransforms_.clear();
    // AutoSpinTimesBtnClick compares the clicked object's name with this one to tell a tap that
    // closes the panel from a chosen count.
    if (gameMain_ && gameMain_->parent()) mainBGGameObjName = gameMain_->parent()->name();
    if (!autoSpinBtnsRoot_) return;
    for (int i = 0; i < autoSpinBtnsRoot_->childCount(); ++i) {
        Engine::GameObject* button = autoSpinBtnsRoot_->GetChild(i);
        autoSpinTimesTransforms_.push_back(button);
        // The buttons share one handler; it learns the chosen count from the clicked object's
        // name, so renaming a button in the scene changes what it does.
        UI::UIEventListener::Get(button)->onClick = [this](Engine::GameObject* o) {
            AutoSpinTimesBtnClick(o);
        };
        button->SetActive(false);
        // A count the level does not allow yet shows under a lock.
        if (!MaskOf(button))
            if (Engine::GameObject* mask = Engine::Resources::Instantiate(kLockMaskTemplate, button)) {
                // MaskOf searches for this name, which also stops a second call from adding
                // another mask.
                mask->SetName(kMaskName);
                mask->transform().SetLocalPosition({0, 0, 0});
                mask->transform().SetLocalScale({1, 1, 1});
                mask->SetActive(false);
            }
    }
    autoTipLevel_ = AutoSpinUnlockLevel(Data::DataManager::Instance().LevelDataList(),
                                        rules_.allowedAutoTimes, autoSpinTimesTransforms_.size());
}

Engine::GameObject* SlotBase::BetTipParent() const {
    return betPerLineLabel_ ? betPerLineLabel_->gameObject()->parent() : nullptr;
}

void SlotBase::HideBetTip() {
    betTip_.clear();
    HideTip(BetTipParent());
}

// One button with three outcomes: it stops running auto spins, opens the panel or closes it. Here
// isAutoSpin_ means "the panel is open", while autoSpinCounts_ above zero means "auto spins are
// still to come". Presses are ignored while the panel folds or unfolds.
void SlotBase::DoSetAutoSpinTimes() {
    // No count is chosen before the bet rules are read: the spins could not start.
    if (_TouchingAuto || rulesPending_) return;
    Sound("Click");
    if (autoSpinCounts_ > 0) {
        // A press while auto spins run stops them.
        Engine::Time::SetTimeScale(1);
        // Must be zero before SetAutoSpinLabel runs. A spin already rolling is not cut short here:
        // FollowUp finds no count left and goes idle.
        autoSpinCounts_ = 0;
        SetAutoSpinLabel(false, 0);
        _TouchingAuto = false;
        isAutoSpin_ = false;
        return;
    }
    // Held until the fade routine calls its done callback, so a quick second press cannot run both
    // fades at once.
    _TouchingAuto = true;
    isAutoSpin_ = !isAutoSpin_;
    if (isAutoSpin_) {
        // The allowed counts are read again on opening, because the locks and the tip level are
        // worked out from them at that moment.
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
    // Buttons past the level's allowed counts are locked: shown under their lock masks, with the
    // level that opens the next one above the first; without masks they stay hidden.
    const std::size_t open = rules_.allowedAutoTimes.size();
    // The first button stands for the whole panel when deciding whether masks exist.
    const bool masked = !autoSpinTimesTransforms_.empty() && MaskOf(autoSpinTimesTransforms_.front());
    // With eight buttons and three allowed counts, a masked panel shows all eight with indices 3
    // to 7 locked; an unmasked one shows just the first three.
    const std::size_t shown =
        masked ? autoSpinTimesTransforms_.size() : std::min(open, autoSpinTimesTransforms_.size());
    if (masked && open < autoSpinTimesTransforms_.size() && autoTipLevel_) {
        // Index `open` is the first locked button; the bounds test above keeps it valid when every
        // button is open.
        const Engine::Vector3 at = autoSpinTimesTransforms_[open]->transform().localPosition();
        ShowTip(autoSpinBtnsRoot_, {at.x, at.y + kTipRise, at.z},
                std::string(kUnlockTips) + std::to_string(*autoTipLevel_));
    }
    for (std::size_t i = 0; i < shown; ++i) {
        Engine::GameObject* button = autoSpinTimesTransforms_[i];
        // Set both ways, since a button locked at the last opening may be open now.
        if (Engine::GameObject* mask = MaskOf(button)) mask->SetActive(i >= open);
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
    // The tip hangs from the panel root, not from a button, so fading the buttons would leave it
    // behind.
    HideTip(autoSpinBtnsRoot_);
    // The test reads i before lowering it, so three buttons are visited as 2, 1, 0 and an empty
    // list is skipped without the unsigned index wrapping.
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
    // A locked count takes no taps.
    if (Engine::GameObject* mask = MaskOf(clicked); mask && mask->activeSelf()) return;
    Sound("Click");
    const std::string name = clicked->name();
    // Cleared before the fade starts, so a second tap on the folding panel fails the first check
    // and cannot choose twice.
    isAutoSpin_ = false;
    _TouchingAuto = true;
    // The name is captured by value because the choice is acted on only after the fade has
    // finished.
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
            // A name that yields no positive count goes back to idle; SetAutoSpinLabel also undoes
            // the RaiseButtonState(false) above.
            autoSpinCounts_ = 0;
            SetAutoSpinLabel(false, 0);
        }
    }));
}

void SlotBase::DoHideAutoSpinTimesButton(bool waitAnimation) {
    if (!isAutoSpin_) return;
    if (waitAnimation) {
        // The panel is open at this point, so the toggle there flips it to closed, with the fade.
        DoSetAutoSpinTimes();
        return;
    }
    isAutoSpin_ = false;
    for (Engine::GameObject* b : autoSpinTimesTransforms_)
        b->SetActive(false);
}

void SlotBase::OnAutoSpin() {
    // The count drops before the spin, so the label shows what is left after this one. Choosing 10
    // shows 9 during the first spin; the tenth runs at 0, and FollowUp then finds nothing to
    // continue.
    autoSpinCounts_ -= 1;
    SetLabel(autoSpinCntLabel_, std::to_string(autoSpinCounts_));
    Engine::Time::SetTimeScale(kAutoSpinTimeScale);
    OnSpin();
}

// With true only the number is rewritten. With false the bar returns to idle: labels swapped,
// buttons raised and input reopened.
void SlotBase::SetAutoSpinLabel(bool isAutoSpinning, std::int32_t count) {
    if (isAutoSpinning) {
        SetLabel(autoSpinCntLabel_, std::to_string(count));
        return;
    }
    if (autoSpinStopLabel_) autoSpinStopLabel_->gameObject()->SetActive(false);
    if (autoSpinCntLabel_) autoSpinCntLabel_->gameObject()->SetActive(false);
    if (autoSpinLabel_) autoSpinLabel_->gameObject()->SetActive(true);
    // Normal speed returns only when no auto spins remain, so callers that end them must zero the
    // count first.
    if (Engine::Time::timeScale() > 1 && autoSpinCounts_ <= 0) Engine::Time::SetTimeScale(1);
    RaiseButtonState(true);
    slotData_.isInput = true;
}

void SlotBase::ResumeAutoSpinLabel() {
    autoSpinCounts_ = 0;
    SetAutoSpinLabel(false, 0);
}

}  // namespace Zeph::Slot
