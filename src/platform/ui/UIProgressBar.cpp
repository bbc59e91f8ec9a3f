/*
 * Turns a number into the size or fill of a foreground widget. SetValue normalises its input,
 * stores it, redraws through ForceUpdate and then runs the change delegates, so they see the bar
 * already updated. Awake must record the widget's full size before the first redraw, because later
 * sizes are computed from it. Loading the value field bypasses SetValue, so it neither snaps to a
 * step nor runs delegates.
 */
#include "platform/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Settings.h"
#include "platform/ui/UISprite.h"

namespace UI {

UIWidget* UIProgressBar::ForegroundWidget() const {
    // A named path that finds nothing gives null; the search through direct children happens only
    // when the path is empty.
    if (!foreground.empty()) {
        auto* o = gameObject()->FindChild(foreground);
        return o ? o->GetComponent<UIWidget>() : nullptr;
    }
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        if (auto* w = gameObject()->GetChild(i)->GetComponent<UIWidget>()) return w;
    }
    return nullptr;
}

void UIProgressBar::SetValue(float value) {
    // NaN would pass through the clamp and never equal the stored value, so it is dropped here.
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.f, 1.f);
    if (numberOfSteps > 1) {
        const auto steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps there are 4 intervals: 0.3 becomes 1.2, rounds to 1 and gives 0.25.
        value = std::round(value * steps) / steps;
    }
    // Compared after snapping, so moving within one step runs no delegates.
    if (value == value_) return;
    value_ = value;
    if (!gameObject()) return;
    ForceUpdate();
    // A handler that sets the value (a slider snapping itself) is shown the new value but
    // does not run the handlers again: otherwise each snap would feed the next one.
    if (notifying_) return;
    notifying_ = true;
    UIProgressBar* previous = current;
    current = this;
    EventDelegate::Execute(onChange, gameObject());
    current = previous;
    notifying_ = false;
}

void UIProgressBar::Awake() {
    if (auto* w = ForegroundWidget()) {
        fullWidth_ = w->width;
        fullHeight_ = w->height;
    }
    ForceUpdate();
}

void UIProgressBar::ForceUpdate() {
    auto* w = ForegroundWidget();
    if (!w) return;
    // A filled sprite keeps its width and height and changes only its fill amount.
    if (auto* sprite = dynamic_cast<UISprite*>(w); sprite && sprite->type == SpriteType::Filled) {
        sprite->SetFillAmount(value_);
        return;
    }
    const bool horizontal =
        fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft;
    // Scales from the recorded full size, not the current one, so rounding does not build up: 200
    // wide at 0.25 gives 50, and back at 1 gives 200. A recorded size of -1 means Awake found no
    // widget, and the size is left alone.
    if (horizontal && fullWidth_ >= 0) w->width = static_cast<int>(std::lround(fullWidth_ * value_));
    if (!horizontal && fullHeight_ >= 0) w->height = static_cast<int>(std::lround(fullHeight_ * value_));
}

const Engine::FieldTable& UIProgressBar::Fields() {
    static const auto table = Engine::FieldTable::Make<UIProgressBar>({
        Engine::Member("foreground", &UIProgressBar::foreground),
        Engine::EnumMember("fillDirection", &UIProgressBar::fillDirection,
                           {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}),
        Engine::Member("numberOfSteps", &UIProgressBar::numberOfSteps),
        Engine::Property<UIProgressBar, float>(
            "value", [](const UIProgressBar& b) { return b.value_; },
            [](UIProgressBar& b, float v) { b.value_ = std::clamp(v, 0.f, 1.f); }),
        EventDelegate::ListField("onChange", &UIProgressBar::onChange),
    });
    return table;
}

}  // namespace UI
