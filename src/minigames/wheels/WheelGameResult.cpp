/*
 * Shows the outcome of a wheel spin in a sliding dialog and passes the player's choice on as a
 * message. The end-of-spin message brings the result, which fills the labels, starts the slide in
 * and is then kept in result_. That pointer is the dialog's state: while it is set the buttons
 * work, and the first accepted tap clears it before anything else happens. Going back slides the
 * dialog out and hides it, while continuing hides it a frame later without a slide. Awake must run
 * first, since it records the resting place that the slides start from and return to.
 */
#include "minigames/wheels/WheelGameResult.h"

#include <string>

#include "core/runtime/GameMessageType.h"
#include "minigames/framework/GameFields.h"
#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

namespace {
constexpr const char* kExitWheelGame = "EXIT_WHEEL_GAME";
constexpr const char* kContinueWheelGame = "CONTINUE_WHEEL_GAME";
constexpr std::int32_t kBigWinMultiple = 500;
}  // namespace

// oldPos is taken before any slide can move the dialog, so it holds the place the layout gave it.
void WheelGameResult::Awake() {
    woke_ = true;
    oldPos = transform().localPosition();
    // The handler captures this, so the id is kept for OnDestroy to remove it; otherwise a later
    // message would call into a destroyed object.
    listener_ = Events::Messenger::AddListener<std::shared_ptr<Data::IMiniGameResult>, std::function<void()>>(
        GameMessageType::GAME_MSG_END_SPIN_WHEEL,
        [this](std::shared_ptr<Data::IMiniGameResult> r, std::function<void()> next) {
            OnEndSpinWheel(std::move(r), std::move(next));
        });
    // Only direct children are looked at, so a button nested deeper would get no handler.
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Engine::GameObject* child = gameObject()->GetChild(i);
        if (child->name() == "backMainGameBtn")
            UI::UIEventListener::Get(child)->onClick = [this](Engine::GameObject*) { OnBackMainGameClick(); };
        else if (child->name() == "continueWheelGameBtn")
            UI::UIEventListener::Get(child)->onClick = [this](Engine::GameObject*) {
                OnContinueWheelGameClick();
            };
    }
}

// Puts a dialog that was hidden at moveToY back at its start, ready to slide in again. Before
// Awake oldPos is still zero, and moving there would make Awake record the wrong place; woke_
// prevents that.
void WheelGameResult::OnEnable() {
    if (woke_) transform().SetLocalPosition(oldPos);
}

void WheelGameResult::OnDestroy() {
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_END_SPIN_WHEEL, listener_);
}

void WheelGameResult::OnEndSpinWheel(std::shared_ptr<Data::IMiniGameResult> result,
                                     std::function<void()> next) {
    if (!result) return;
    // The limit itself counts as big: a multiple of 500 plays WheelMiniGameBigwin, 499 plays
    // WheelMiniGameWin.
    Events::Messenger::Broadcast<std::string, bool>(
        GameMessageType::GAME_MSG_PLAY_SOUND,
        result->Multiplier() >= kBigWinMultiple ? "WheelMiniGameBigwin" : "WheelMiniGameWin", false);
    // Only y changes on the way in; x and z stay those of the resting place.
    moveTo = {oldPos.x, moveToY, oldPos.z};
    StartCoroutine(Slide(moveTo, false));
    _multiple = result->Multiplier();
    // Works the bet back from the win with a whole-number division: a payout of 5000 at multiple
    // 500 gives 10, shown as "line:10 x 500". A multiple of 0 gives 0 instead of dividing by zero.
    _betPerLine = _multiple != 0 ? result->BonusPayout() / _multiple : 0;
    if (_winResultLable)
        _winResultLable->SetText(Text::FormatInteger(std::int64_t{result->BonusPayout()}, "#,##0"));
    if (_winInfoLabel)
        _winInfoLabel->SetText("line:" + std::to_string(_betPerLine) + " x " + std::to_string(_multiple));
    if (Engine::GameObject* more = gameObject()->FindChild("continueWheelGameBtn"))
        more->SetActive(!result->ListData().empty());
    _callback = std::move(next);
    // Stored last because the lines above still read the parameter, which is empty after the move.
    // From here on Showing() is true and the buttons respond.
    result_ = std::move(result);
}

void WheelGameResult::OnBackMainGameClick() {
    if (!result_) return;
    // Cleared before the broadcast, so a second tap during the slide out does nothing and
    // listeners that ask Showing() get false.
    result_.reset();
    Events::Messenger::Broadcast(kExitWheelGame);
    StartCoroutine(Slide(oldPos, true));
}

void WheelGameResult::OnContinueWheelGameClick() {
    // Only a turn the server decided is played again.
    if (!result_ || result_->ListData().empty()) return;
    result_.reset();
    // Hands the callback that came with the finished spin to whoever starts the next turn, so the
    // chain that waits for the game's end is carried on.
    Events::Messenger::Broadcast<std::function<void()>>(kContinueWheelGame, _callback);
    StartCoroutine(HideNextFrame());
}

// Waits one frame so that the dialog is still active while the click that started this finishes.
Engine::Routine WheelGameResult::HideNextFrame() {
    co_await Engine::NextFrame();
    gameObject()->SetActive(false);
}

// Moves the dialog from where it stands to the target over duration seconds, after the optional
// delay. A duration of 0 skips the loop and jumps straight to the target.
Engine::Routine WheelGameResult::Slide(Engine::Vector3 to, bool hideAtEnd) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    // Read after the delay, so the slide starts from the dialog's place at that moment.
    const Engine::Vector3 from = transform().localPosition();
    std::optional<Anim::Curve> curve;
    // Without a curve in the data the motion is linear: 0.5 s into a 2 s slide p is 0.25, a
    // quarter of the way.
    if (!animCurve.value.is_null()) curve = Anim::Curve::FromJson(animCurve.value);
    float elapsed = 0;
    while (elapsed < duration) {
        const float p = elapsed / duration;
        transform().SetLocalPosition(from + (to - from) * (curve ? curve->Evaluate(p) : p));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The last frame rarely falls exactly on duration, so the end position is set outright.
    transform().SetLocalPosition(to);
    if (hideAtEnd) gameObject()->SetActive(false);
}

const Engine::FieldTable& WheelGameResult::Fields() {
    using R = WheelGameResult;
    using Engine::Member;
    static const auto table = Engine::FieldTable::Make<R>({
        LabelField("_winInfoLabel", &R::_winInfoLabel),
        LabelField("_winResultLable", &R::_winResultLable),
        Member("duration", &R::duration),
        Member("delay", &R::delay),
        Member("moveToY", &R::moveToY),
        Member("animCurve", &R::animCurve),
    });
    return table;
}

}  // namespace Zeph::MiniGame
