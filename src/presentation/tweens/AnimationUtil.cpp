/*
 * Runs dialog show and hide effects as overlapping key tweens. A show has two phases:
 * ShowWithPunch starts the punch and a routine, which waits kPunchSeconds and then has ShowPunch
 * settle the scale and report by message. ScaleFade does the hide in one step.
 */
#include "presentation/tweens/AnimationUtil.h"

#include <utility>

#include "platform/tween/KeyTween.h"

void AnimationUtil::ShowWithPunch(Engine::GameObject* obj, Engine::Vector3 startScale,
                                  Engine::Vector3 punchScale, Engine::Vector3 afterPunchScale,
                                  const std::string& callbackName, bool noFade,
                                  Engine::GameObject* callbackObj, std::any callbackData) {
    if (!obj) return;
    if (!noFade) KeyTween::FadeTo(obj, 1, kFadeSeconds);
    // The jump must come before the punch tween, which grows from the scale it finds.
    obj->transform().SetLocalScale(startScale);
    KeyTween::ScaleTo(obj, punchScale, kPunchSeconds);
    const Engine::Vector3 at = obj->transform().position();
    // From (1, 2, 0) the object drifts to (1.02, 2.02, 0.02). At 1.5 s this outlasts the punch and
    // settle, which take 0.25 + 0.15 = 0.4 s.
    KeyTween::MoveTo(obj, at + Engine::Vector3{kDrift, kDrift, kDrift}, kDriftSeconds);
    // The dialog waits for its callback, so the punch always settles and reports; the routine
    // belongs to the dialog and goes with it.
    if (obj->components().empty()) return;
    PunchData data{obj, afterPunchScale, callbackName, callbackObj, std::move(callbackData)};
    obj->components().front()->StartCoroutine(SettleAfterPunch(std::move(data)));
}

// The data is taken by value because the routine outlives the call that started it, and references
// to that caller's arguments would dangle.
ENGINE_STATIC_ROUTINE Engine::Routine AnimationUtil::SettleAfterPunch(PunchData data) {
    co_await Engine::WaitForSeconds(kPunchSeconds);
    // Either object may be gone after the wait. Without the dialog nothing happens; without
    // callbackObj, ShowPunch reports to the dialog itself.
    if (Engine::GameObject* obj = data.obj.get())
        ShowPunch(obj, data.scale, data.callbackName, data.callbackObj.get(), std::move(data.callbackData));
}

void AnimationUtil::ShowPunch(Engine::GameObject* obj, Engine::Vector3 scale, const std::string& callbackName,
                              Engine::GameObject* callbackObj, std::any callbackData) {
    if (!obj) return;
    if (callbackName.empty()) {
        KeyTween::ScaleTo(obj, scale, kSettleSeconds);
        return;
    }
    Engine::GameObject* target = callbackObj ? callbackObj : obj;
    KeyTween::ScaleTo(
        obj, KeyTween::Hash("scale", scale, "time", kSettleSeconds, "oncomplete", callbackName,
                            "oncompletetarget", target, "oncompleteparams", std::move(callbackData)));
}

void AnimationUtil::ScaleFade(Engine::GameObject* obj, Engine::Vector3 scale,
                              const std::string& callbackName) {
    if (!obj) return;
    KeyTween::FadeTo(obj, 0, kFadeSeconds);
    if (callbackName.empty()) {
        KeyTween::ScaleTo(obj, scale, kFadeSeconds);
        return;
    }
    KeyTween::ScaleTo(obj, KeyTween::Hash("scale", scale, "time", kFadeSeconds, "oncomplete", callbackName));
}
