/*
 * Snaps a progress bar to whole steps and writes the matching coin amount to a label. The handler
 * is registered by name and takes its bar from UIProgressBar::current, doing nothing when that is
 * null; the label is written only when the step differs from preValue.
 */
#include "presentation/widgets/CustomSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

CustomSlider::CustomSlider() {
    RegisterMessage("SetCurrentPercent", &CustomSlider::SetCurrentPercent);
}

const Engine::FieldTable& CustomSlider::Fields() {
    static const auto table = Engine::FieldTable::Make<CustomSlider>({
        Engine::Member("step", &CustomSlider::step),
        Engine::Member("coinLabel", &CustomSlider::coinLabel),
    });
    return table;
}

std::int32_t CustomSlider::CoinsOfStep(int s) const {
    const int last = static_cast<int>(arrCoins.size());
    // Clamping before the subtraction keeps the index inside the array for any s.
    return arrCoins[static_cast<std::size_t>(std::clamp(s, 1, last) - 1)];
}

void CustomSlider::SetCurrentPercent() {
    UI::UIProgressBar* slider = UI::UIProgressBar::current;
    if (!slider || step <= 0) return;
    const int a = static_cast<int>(std::lround(slider->value() * 100));
    if (a == 0) return;
    // With step 20, a value of 30 gives 50 / 20 = 2 in whole numbers, which puts the bar at 0.4.
    const int s = (a + step) / step;
    slider->SetValue(static_cast<float>(s * step) / 100.f);
    if (s == preValue) return;
    preValue = s;
    if (Engine::GameObject* o = coinLabel.get()) {
        if (auto* label = o->GetComponent<UI::UILabel>()) label->SetText(std::to_string(CoinsOfStep(s)));
    }
}
