/*
 * Turns a press or drag into a slider value by placing the last pointer position within the
 * widget's world rectangle. OnPress() and OnDrag() share SetFromPointer(), which hands the result
 * to SetValue().
 */
#include "platform/ui/UISlider.h"

#include "platform/ui/UICamera.h"

namespace UI {

void UISlider::Awake() {
    UIProgressBar::Awake();
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
}

void UISlider::OnPress(bool pressed) {
    if (pressed) SetFromPointer();
}

// The drag distance is ignored: the value comes from the pointer's absolute place, so no error
// builds up over a drag.
void UISlider::OnDrag(Engine::Vector2) {
    SetFromPointer();
}

void UISlider::SetFromPointer() {
    const auto* w = gameObject()->GetComponent<UIWidget>();
    if (!w) return;
    const Rect r = w->worldRect();
    const auto p = UICamera::lastPosition();
    // For a rectangle from 100 to 300 and a pointer at 150, left to right gives 50 / 200 = 0.25
    // and right to left 0.75. A rectangle without extent gives 0.
    float v = 0;
    switch (fillDirection) {
        case BarDirection::LeftToRight:
            v = r.width() > 0 ? (p.x - r.xMin) / r.width() : 0;
            break;
        case BarDirection::RightToLeft:
            v = r.width() > 0 ? (r.xMax - p.x) / r.width() : 0;
            break;
        case BarDirection::BottomToTop:
            v = r.height() > 0 ? (p.y - r.yMin) / r.height() : 0;
            break;
        case BarDirection::TopToBottom:
            v = r.height() > 0 ? (r.yMax - p.y) / r.height() : 0;
            break;
    }
    SetValue(v);
}

}  // namespace UI
