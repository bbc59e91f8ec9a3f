/*
 * Runs a one-envelope game from the result to the prize. The result handler sets up the envelope
 * and its callbacks, a tap starts the opening, and the end of the opening, by clip or by timer,
 * reveals the payout and starts the timed close. The flags tapped and revealed keep that order:
 * the first tap counts, and the reveal happens once and only after it. The S10 variant shares the
 * whole flow and differs in its result id and two switches.
 */
#include "minigames/ruzavezirud/EnvelopeGame.h"

#include <string>

#include "core/runtime/GameMessageType.h"
#include "core/util/Utilities.h"
#include "minigames/ruzavezirud/GiftBoxGame.h"
#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/AnimEventListener.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
// How long the opening takes when the envelope has no clip.
constexpr double kOpenFallbackSeconds = 0.6;

void Sound(const char* name) {
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, name, false);
}
}  // namespace

void FruistFiestaEnvelopeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::RuzavEzirud_Envelope;
}

void S10EnvelopeGame::Awake() {
    // The base call sets its own result id, so the variant's id has to be assigned after it.
    FruistFiestaEnvelopeGame::Awake();
    _resuldId = Data::MiniGameResultId::S10_Envelope;
    emptiesBoxes_ = false;
    coinSound_ = false;
}

bool FruistFiestaEnvelopeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                                std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    Sound("StartEnvelopeMiniGame");
    // Resets the gift boxes to state 0 when the switch is on and a box game exists.
    if (emptiesBoxes_)
        if (RuzavEzirudBoxGame* boxes = RuzavEzirudBoxGame::Instance()) boxes->UpdateBoxState(0);
    envelopBtn = _gameRoot ? _gameRoot->FindChild("envelopBtn") : nullptr;
    if (!envelopBtn) {
        // The result was already accepted by the base class, so the answer stays true although
        // there is no envelope to tap.
        CannotPlay("no envelope");
        return true;
    }
    // Both flags keep their values from the game before; left set, they would block the tap and
    // the reveal.
    tapped = false;
    revealed = false;
    if (_gameRoot) _gameRoot->SetActive(true);
    if (_miniGameBG) {
        _miniGameBG->SetActive(true);
        if (auto* fade = _miniGameBG->GetComponent<UI::TweenAlpha>()) fade->PlayForward();
    }
    for (int i = 0; i < _gameRoot->childCount(); ++i) {
        Engine::GameObject* child = _gameRoot->GetChild(i);
        if (child->name() == "envelopBtn") {
            child->SetActive(true);
            // Scale and rotation are noted before the turn below changes the envelope; the reveal
            // puts them back.
            oldEnvelopBoxScale = child->transform().localScale();
            oldEnvelopBoxRotate = child->transform().localEulerAngles();
            child->transform().SetLocalPosition({0, 0, 0});
            Tween::LocalRotate(child, {0, 0, 0}, 0.8f).SetEase(Tween::Ease::Linear).OnComplete([this] {
                EnvelopAnimFinishCallback();
            });
            UI::UIEventListener::Get(child)->onClick = [this](Engine::GameObject* o) { EnvelopBtnsClick(o); };
            // The end of any clip arrives here, also of one that finishes before the tap; the
            // callback ignores it until tapped is set.
            AnimEventListener::Get(child)->onEndAnim = [this](Engine::GameObject* o) {
                EnvelopBtnAnimEndCallback(o);
            };
        } else if (child->name() == "envelopTipsLabel") {
            child->SetActive(false);
            envelopTipsLabel = child;
        } else if (child->name() == "envelopTokenLabel") {
            child->SetActive(false);
        }
    }
    return true;
}

void FruistFiestaEnvelopeGame::EnvelopAnimFinishCallback() {
    // A quick tap can reveal the prize before the 0.8 s turn is over: tapped at 0.1 s without a
    // clip, the envelope opens at 0.7 s. The tip must then stay hidden.
    if (envelopTipsLabel && !revealed) envelopTipsLabel->SetActive(true);
}

void FruistFiestaEnvelopeGame::EnvelopBtnsClick(Engine::GameObject* envelope) {
    if (tapped || !envelope) return;
    tapped = true;
    Sound("ChoiceEnvelopeMiniGameButton");
    Utilities::PlayEffect(_gameRoot, _pfxClick, true, 1, std::nullopt, true);
    UI::UIEventListener::Get(envelope)->onClick = nullptr;
    auto* clips = envelope->GetComponent<Anim::Animation>();
    // With a clip already running, the tap does not wait for an opening clip and reveals the prize
    // at once.
    if (clips && clips->isPlaying()) {
        EnvelopBtnAnimEndCallback(envelope);
        return;
    }
    // The opening clip's end event reveals; without one, the time it would take.
    if (!clips || !clips->Play()) StartCoroutine(OpenWithoutClip(envelope));
}

Engine::Routine FruistFiestaEnvelopeGame::OpenWithoutClip(Engine::GameObject* envelope) {
    co_await Engine::WaitForSeconds(kOpenFallbackSeconds);
    EnvelopBtnAnimEndCallback(envelope);
}

void FruistFiestaEnvelopeGame::EnvelopBtnAnimEndCallback(Engine::GameObject* envelope) {
    // The clip's end event, the tap itself and the fallback timer can all lead here, so revealed
    // lets only the first one through.
    if (revealed || !tapped || !envelope || !_result) return;
    revealed = true;
    Engine::GameObject* prize =
        envelope->parent() ? envelope->parent()->FindChild("envelopTokenLabel") : nullptr;
    if (UI::UILabel* label = prize ? prize->GetComponent<UI::UILabel>() : nullptr) {
        // Restored before hiding, because the next game notes the envelope's scale and rotation
        // afresh and would otherwise keep the changed ones.
        envelope->transform().SetLocalScale(oldEnvelopBoxScale);
        envelope->transform().SetLocalEulerAngles(oldEnvelopBoxRotate);
        envelope->SetActive(false);
        if (envelopTipsLabel) envelopTipsLabel->SetActive(false);
        prize->SetActive(true);
        if (coinSound_)
            Events::Messenger::Broadcast<std::string>(GameMessageType::GAME_MSG_PLAY_WHEEL_GAME_SOUND,
                                                      "AppeareCoin");
        const std::int64_t total = _result->TotalPayout();
        // The count starts at half the payout, rounded down, and takes one second: a payout of
        // 1001 runs from 500 to 1001.
        TweenExt::TweenLabelLongNumber(label, total / 2, total, 1.0f, Tween::Ease::OutQuad, "#,##0");
    } else {
        Engine::Log::Warning("FruistFiestaEnvelopeGame: no prize label beside the envelope");
    }
    // Stands outside the label branch, so the game also closes when no prize label was found.
    StartCoroutine(CloseLater());
}

Engine::Routine FruistFiestaEnvelopeGame::CloseLater() {
    // The prize count takes the first of these two seconds; the final amount stays readable for
    // the other.
    co_await Engine::WaitForSeconds(2.0);
    if (_miniGameBG) _miniGameBG->SetActive(false);
    if (_gameRoot) _gameRoot->SetActive(false);
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame
