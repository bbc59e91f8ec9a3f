/*
 * Fades an object with a toolkit alpha tween, on a widget borrowed for the purpose when the object
 * has none. Both fades first find or add the widget, then add and start the tween, then hang the
 * last step on its finish: the fade-in destroys a widget it added, the fade-out hides the object.
 * The finish handlers hold refs and test them, since the target may be gone by then.
 */
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/tweens/Tweens.h"
#include "presentation/tweens/TweenExt.h"

namespace {

// The object's widget, or a new one; `added` tells which. Null (logged) when none can be had.
UI::UIWidget* WidgetForFade(Engine::GameObject* object, bool& added) {
    added = false;
    if (!object) {
        Engine::Log::Error("TweenExt: a fade has no object that could hold a widget");
        return nullptr;
    }
    if (auto* widget = object->GetComponent<UI::UIWidget>()) return widget;
    auto* widget = object->AddComponent<UI::UIWidget>();
    if (!widget) {
        Engine::Log::Error("TweenExt: " + object->path() + " holds no widget");
        return nullptr;
    }
    added = true;
    return widget;
}

UI::TweenAlpha* AddAlphaTween(Engine::GameObject* object, float from, float to, float duration, float delay) {
    // A new tween per call: the toolkit's defaults (linear, once, real time) otherwise.
    auto* tween = object->AddComponent<UI::TweenAlpha>();
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->delay = delay;
    tween->PlayForward();
    return tween;
}

}  // namespace

void TweenExt::FadeInByTweenAlpha(Engine::GameObject* object, float from, float to, float duration,
                                  float delay) {
    bool added = false;
    UI::UIWidget* widget = WidgetForFade(object, added);
    if (!widget) return;
    // Set before the object is shown, so a new widget does not first show at its default alpha.
    if (added) widget->SetAlpha(from);
    object->SetActive(true);
    UI::TweenAlpha* tween = AddAlphaTween(object, from, to, duration, delay);
    // A widget the object already had must outlive the fade, so only an added one gets the
    // clean-up below.
    if (!added) return;
    Engine::Ref<UI::UIWidget> borrowed(widget);
    tween->AddOnFinished(
        [borrowed] {
            if (UI::UIWidget* w = borrowed.get()) Engine::Destroy(w);
        },
        true);
}

void TweenExt::FadeOutByTweenAlpha(Engine::GameObject* object, float duration, float delay) {
    bool added = false;
    // The pointer itself is not needed here; the call makes sure there is a widget for the tween
    // to fade.
    if (!WidgetForFade(object, added)) return;
    UI::TweenAlpha* tween = AddAlphaTween(object, 1, 0, duration, delay);
    Engine::Ref<Engine::GameObject> ref(object);
    tween->AddOnFinished(
        [ref] {
            if (Engine::GameObject* o = ref.get()) o->SetActive(false);
        },
        true);
}
