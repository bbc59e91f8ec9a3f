#include "platform/ui/UIWidget.h"

#include <algorithm>

#include "platform/ui/Settings.h"
#include "platform/ui/UIPanel.h"

namespace UI {

float UIWidget::finalAlpha() const {
    float a = color.a;
    const Engine::GameObject* o = gameObject();
    if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha;
    for (o = o->parent(); o; o = o->parent()) {
        if (const auto* w = o->GetComponent<UIWidget>()) a *= w->color.a;
        if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha;
    }
    return a;
}

Rect UIWidget::localRect() const {
    const auto f = PivotFraction(pivot);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {-f.x * w, -f.y * h, (1 - f.x) * w, (1 - f.y) * h};
}

Rect UIWidget::worldRect() const {
    const Rect r = localRect();
    const auto& t = transform();
    const Engine::Vector3 corners[] = {
        t.TransformPoint({r.xMin, r.yMin, 0}), t.TransformPoint({r.xMax, r.yMin, 0}),
        t.TransformPoint({r.xMin, r.yMax, 0}), t.TransformPoint({r.xMax, r.yMax, 0})};
    Rect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners)
        out = out.Union({c.x, c.y, c.x, c.y});
    return out;
}

UIPanel* UIWidget::panel() const {
    return gameObject()->GetComponentInParent<UIPanel>();
}

void UIWidget::Configure(const nlohmann::json& s) {
    Settings::Read(s, "width", width);
    Settings::Read(s, "height", height);
    width = std::max(0, width);
    height = std::max(0, height);
    Settings::Read(s, "pivot", pivot);
    Settings::Read(s, "depth", depth);
    Settings::Read(s, "color", color);
    Settings::Read(s, "alpha", color.a);
    Settings::Read(s, "raycastTarget", raycastTarget);
}

float* AlphaOf(Engine::GameObject& object) {
    if (auto* w = object.GetComponent<UIWidget>()) return &w->color.a;
    if (auto* p = object.GetComponent<UIPanel>()) return &p->alpha;
    return nullptr;
}

}  // namespace UI
