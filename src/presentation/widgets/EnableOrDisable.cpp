/*
 * Plays an object's tweens when it is shown and hides it again. OnEnable holds the show side, so
 * OnSwitch only activates a hidden object and leaves the tweens to it. The reverse-end handlers
 * are registered by name and compare the object's present value with their tween's `from`; they
 * hide the object only when the two are equal.
 */
#include "presentation/widgets/EnableOrDisable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/tweens/Tweens.h"
#include "platform/ui/tweens/UIPlayTween.h"

namespace {

// Null is accepted, so an object may carry just some of the tweens PlayTweens asks for.
void Restart(UI::UITweener* tween, bool forward) {
    if (!tween) return;
    // The direction first: the beginning is that of the play to come, also after a play the
    // other way (a panel shrunk away and shown again grows from small again).
    tween->Play(forward);
    tween->ResetToBeginning();
}

void Missing(const Engine::GameObject& o, const char* kind) {
    Engine::Log::Warning("EnableOrDisable: " + o.path() + " has no " + kind + " tween");
}

}  // namespace

EnableOrDisable::EnableOrDisable() {
    RegisterMessage("OnSwitch", &EnableOrDisable::OnSwitch);
    RegisterMessage("OnScaleReverseDisable", &EnableOrDisable::OnScaleReverseDisable);
    RegisterMessage("OnPosReverseDisable", &EnableOrDisable::OnPosReverseDisable);
    RegisterMessage("OnRotationReverseDisable", &EnableOrDisable::OnRotationReverseDisable);
    RegisterMessage("OnAlphaReverseDisable", &EnableOrDisable::OnAlphaReverseDisable);
}

const Engine::FieldTable& EnableOrDisable::Fields() {
    static const auto table = Engine::FieldTable::Make<EnableOrDisable>({
        Engine::Member("_onEnablGO", &EnableOrDisable::_onEnablGO),
        Engine::Member("_onDisableGO", &EnableOrDisable::_onDisableGO),
    });
    return table;
}

// Covers alpha, scale and position; a rotation tween is not started from here.
void EnableOrDisable::PlayTweens(bool forward) {
    Engine::GameObject* o = gameObject();
    Restart(o->GetComponent<UI::TweenAlpha>(), forward);
    Restart(o->GetComponent<UI::TweenScale>(), forward);
    Restart(o->GetComponent<UI::TweenPosition>(), forward);
}

void EnableOrDisable::OnEnable() {
    if (!_onEnablGO) return;
    // A UIPlayTween on the object takes precedence: it is played instead of the single tweens, not
    // as well as them.
    if (auto* group = GetComponent<UI::UIPlayTween>()) {
        group->Play(false);
        return;
    }
    PlayTweens(true);
}

void EnableOrDisable::OnSwitch() {
    Engine::GameObject* o = gameObject();
    if (!o->activeSelf()) {
        o->SetActive(true);
        return;
    }
    if (_onDisableGO) PlayTweens(false);
    o->SetActive(false);
}

void EnableOrDisable::OnScaleReverseDisable() {
    Engine::GameObject* o = gameObject();
    const auto* tween = o->GetComponent<UI::TweenScale>();
    if (!tween) return Missing(*o, "scale");
    // The comparison also tells the direction: after a forward play the scale is at `to`, so the
    // object stays shown as long as `from` and `to` differ.
    if (o->transform().localScale() == tween->from) o->SetActive(false);
}

void EnableOrDisable::OnPosReverseDisable() {
    Engine::GameObject* o = gameObject();
    const auto* tween = o->GetComponent<UI::TweenPosition>();
    if (!tween) return Missing(*o, "position");
    if (o->transform().localPosition() == tween->from) o->SetActive(false);
}

void EnableOrDisable::OnRotationReverseDisable() {
    Engine::GameObject* o = gameObject();
    const auto* tween = o->GetComponent<UI::TweenRotation>();
    if (!tween) return Missing(*o, "rotation");
    // Angles are compared as plain numbers, so `from` has to be in the form localEulerAngles gives
    // back: 270 does not equal -90.
    if (o->transform().localEulerAngles() == tween->from) o->SetActive(false);
}

void EnableOrDisable::OnAlphaReverseDisable() {
    Engine::GameObject* o = gameObject();
    const auto* tween = o->GetComponent<UI::TweenAlpha>();
    if (!tween) return Missing(*o, "alpha");
    const auto* sprite = o->GetComponent<UI::UISprite>();
    // The alpha is read from a UISprite; without one the object stays as it is and nothing is
    // logged.
    if (sprite && sprite->alpha() == tween->from) o->SetActive(false);
}
