/*
 * Works out how a panel fades, clips and sorts the widgets below it. Rendering goes through
 * EnterScope, which folds the panel's settings into the scope inherited from above. finalAlpha and
 * IsVisible answer similar questions outside that walk by climbing the parents themselves, so a
 * change to the fade or clip rules has to be made in both places.
 */
#include "platform/ui/UIPanel.h"

#include "platform/render/RenderContext.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UIWidget.h"

namespace UI {

float UIPanel::finalAlpha() const {
    float a = alpha;
    // Starts at the parent, so a widget on the panel's own object does not count. A panel of alpha
    // 0.5 below a widget of alpha 0.5 gives 0.25.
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
    // A negative scale swaps the corners, so min and max restore the order that the rectangle
    // needs.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

UIPanel* UIPanel::parentPanel() const {
    const auto* parent = gameObject()->parent();
    // Searching from the parent keeps a panel from finding itself, which would make the loop in
    // IsVisible endless.
    return parent ? parent->GetComponentInParent<UIPanel>() : nullptr;
}

bool UIPanel::IsVisible(Engine::Vector2 p) const {
    // The point must lie inside every clipping panel on the way up; panels that do not clip are
    // passed over.
    for (const UIPanel* panel = this; panel; panel = panel->parentPanel()) {
        if (panel->clips() && !panel->worldClipRect().Contains(p)) return false;
    }
    return true;
}

void UIPanel::EnterScope(Render::Collector& out) const {
    Render::Scope& scope = out.scope();
    // A second call for the same object changes nothing; otherwise the alpha would be multiplied
    // in twice.
    if (scope.objectFlags & kScopePanelSet) return;
    scope.objectFlags |= kScopePanelSet;
    // Has to be tested before scope.panel is set below, since a null panel is what marks the
    // outermost one.
    if (!scope.panel || overrideSorting) {
        scope.layer = out.context().layers.IndexOf(sortingLayerName);
        scope.order = sortingOrder;
    }
    scope.panel = this;
    // Depth replaces the enclosing panel's value and is not added to it, whereas alpha multiplies.
    scope.panelDepth = depth;
    scope.panelOrder = out.NextPanelOrder();
    scope.alpha *= alpha;
    if (clips()) {
        const Rect r = worldClipRect();
        // The inherited rectangle counts only if a panel above has clipped; the first clipping
        // panel sets it outright.
        scope.clip = scope.clipped ? scope.clip.Intersect(r) : r;
        scope.clipped = true;
    }
}

const Engine::FieldTable& UIPanel::Fields() {
    static const auto table = Engine::FieldTable::Make<UIPanel>({
        Engine::Member("alpha", &UIPanel::alpha),
        Engine::Member("depth", &UIPanel::depth),
        Engine::Member("sortingLayerName", &UIPanel::sortingLayerName),
        Engine::Member("sortingOrder", &UIPanel::sortingOrder),
        Engine::Member("overrideSorting", &UIPanel::overrideSorting),
        Engine::Member("modal", &UIPanel::modal),
        Engine::EnumMember("clipping", &UIPanel::clipping,
                           {"None", "SoftClip", "ConstrainButDontClip", "TextureMask"}),
        Engine::Member("clipCenter", &UIPanel::baseClipRegionCenter),
        Engine::Property<UIPanel, Engine::Vector3>(
            "clipSize",
            [](const UIPanel& p) {
                return Engine::Vector3{p.baseClipRegionSize.x, p.baseClipRegionSize.y, 0};
            },
            [](UIPanel& p, Engine::Vector3 v) {
                p.baseClipRegionSize = {v.x, v.y};
            }),
        Engine::Member("clipOffset", &UIPanel::clipOffset),
    });
    return table;
}

}  // namespace UI
