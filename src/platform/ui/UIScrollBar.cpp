/*
 * Lays out a scroll bar's thumb: its length is the bar's length times the bar size, and its place
 * follows the value. SetBarSize() stores a new size and calls ForceUpdate(), which works out the
 * thumb from the widget on this object and the foreground widget.
 */
#include "platform/ui/UIScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Settings.h"

namespace UI {

void UIScrollBar::SetBarSize(float size) {
    // NaN would pass through std::clamp and differ from any stored size, so it is turned away
    // first.
    if (std::isnan(size)) return;
    size = std::clamp(size, 0.f, 1.f);
    if (size == size_) return;
    size_ = size;
    if (gameObject()) ForceUpdate();
}

// Needs a game object; SetBarSize() checks for one before calling.
void UIScrollBar::ForceUpdate() {
    auto* thumb = ForegroundWidget();
    const auto* back = gameObject()->GetComponent<UIWidget>();
    if (!thumb || !back) return;
    const bool horizontal =
        fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft;
    const float length = static_cast<float>(horizontal ? back->width : back->height);
    const float thumbLength = length * size_;
    const float travel = length - thumbLength;
    // For a bar 200 long and a size of 0.25 the thumb is 50 and its travel 150, so the centre runs
    // from -75 at value 0 to 75 at value 1. The two reversed directions flip the sign.
    float along = value_ * travel + thumbLength / 2 - length / 2;  // thumb centre from the bar's centre
    if (fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom)
        along = -along;
    auto p = thumb->transform().localPosition();
    if (horizontal) {
        thumb->width = static_cast<int>(std::lround(thumbLength));
        p.x = along;
    } else {
        thumb->height = static_cast<int>(std::lround(thumbLength));
        p.y = along;
    }
    thumb->transform().SetLocalPosition(p);
}

const Engine::FieldTable& UIScrollBar::Fields() {
    static const auto table = Engine::FieldTable::Make<UIScrollBar>(
        {
            Engine::Property<UIScrollBar, float>(
                "barSize", [](const UIScrollBar& b) { return b.size_; },
                [](UIScrollBar& b, float v) { b.size_ = std::clamp(v, 0.f, 1.f); }),
        },
        &UIProgressBar::Fields());
    return table;
}

}  // namespace UI
