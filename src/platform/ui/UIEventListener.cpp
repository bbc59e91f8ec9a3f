/*
 * Passes the pointer events an object receives on to callbacks stored in its listener component,
 * with that object as the first argument. A callback that is not set is skipped.
 */
#include "platform/ui/UIEventListener.h"

namespace UI {

// Repeated calls give the same listener, so callbacks assigned earlier stay in place. A null
// object gives null, which the caller must check before assigning.
UIEventListener* UIEventListener::Get(Engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* existing = object->GetComponent<UIEventListener>()) return existing;
    return object->AddComponent<UIEventListener>();
}

void UIEventListener::Awake() {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
}

// Copies the delegate first: a delegate may replace itself or destroy the object.
void UIEventListener::OnPress(bool pressed) {
    if (auto d = onPress) d(gameObject(), pressed);
}
void UIEventListener::OnClick() {
    if (auto d = onClick) d(gameObject());
}
void UIEventListener::OnDoubleClick() {
    if (auto d = onDoubleClick) d(gameObject());
}
void UIEventListener::OnDragStart() {
    if (auto d = onDragStart) d(gameObject());
}
void UIEventListener::OnDrag(Engine::Vector2 delta) {
    if (auto d = onDrag) d(gameObject(), delta);
}
void UIEventListener::OnDragEnd() {
    if (auto d = onDragEnd) d(gameObject());
}

}  // namespace UI
