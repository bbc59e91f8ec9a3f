#include "platform/ui/UIPanel.h"

#include "platform/ui/Settings.h"
#include "platform/ui/UIWidget.h"

namespace UI {

float UIPanel::finalAlpha() const {
    float a = alpha;
    for (const Engine::GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (const auto* w = o->GetComponent<UIWidget>()) a *= w->color.a;
        if (const auto* p = o->GetComponent<UIPanel>()) a *= p->alpha;
    }
    return a;
}

Rect UIPanel::localClipRect() const {
    return Rect::FromCenter(baseClipRegionCenter.x + clipOffset.x, baseClipRegionCenter.y + clipOffset.y,
                            baseClipRegionSize.x, baseClipRegionSize.y);
}

Rect UIPanel::worldClipRect() const {
    const Rect r = localClipRect();
    const auto a = transform().TransformPoint({r.xMin, r.yMin, 0});
    const auto b = transform().TransformPoint({r.xMax, r.yMax, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

UIPanel* UIPanel::parentPanel() const {
    const auto* parent = gameObject()->parent();
    return parent ? parent->GetComponentInParent<UIPanel>() : nullptr;
}

bool UIPanel::IsVisible(Engine::Vector2 p) const {
    for (const UIPanel* panel = this; panel; panel = panel->parentPanel()) {
        if (panel->clips() && !panel->worldClipRect().Contains(p)) return false;
    }
    return true;
}

void UIPanel::Configure(const nlohmann::json& s) {
    Settings::Read(s, "alpha", alpha);
    Settings::Read(s, "depth", depth);
    static constexpr std::string_view kClipping[] = {"None", "SoftClip", "ConstrainButDontClip",
                                                     "TextureMask"};
    Settings::ReadEnum(s, "clipping", clipping, kClipping);
    Engine::Vector3 size{baseClipRegionSize.x, baseClipRegionSize.y, 0};
    Settings::Read(s, "clipCenter", baseClipRegionCenter);
    Settings::Read(s, "clipSize", size);
    baseClipRegionSize = {size.x, size.y};
}

}  // namespace UI
