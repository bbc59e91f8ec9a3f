/*
 * Gives a widget its rectangle, its effective alpha and its place in the draw list. In a render
 * walk, Collect builds one command from the widget's fields and the collector's current scope,
 * while ScopeChildren changes that scope so the widget's fade reaches what lies below. finalAlpha
 * and worldRect need no walk, since they work from the object tree and the transform on each call.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>

#include "platform/render/RenderContext.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UIPanel.h"

namespace UI {

// Nothing is cached: the whole parent chain is multiplied on each call, so a widget at 0.5 under a
// panel at 0.5 gives 0.25. The enabled state of those widgets and panels is not looked at.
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

// The pivot is the origin of this rectangle. With a pivot fraction of 0.5, 0.5 a 100 x 40 widget
// spans -50, -20 to 50, 20.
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
    // Starts from a real corner, because a default rectangle would pull the world origin into the
    // union. All four corners are needed, since rotation can make any of them the extreme one.
    Rect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners)
        out = out.Union({c.x, c.y, c.x, c.y});
    return out;
}

UIPanel* UIWidget::panel() const {
    return gameObject()->GetComponentInParent<UIPanel>();
}

// Negative sizes are stored as 0 here, whereas code that writes width or height directly gets no
// such clamp. "alpha" and "color" both write color.a.
const Engine::FieldTable& UIWidget::Fields() {
    static const auto table = Engine::FieldTable::Make<UIWidget>({
        Engine::Property<UIWidget, int>(
            "width", [](const UIWidget& w) { return w.width; },
            [](UIWidget& w, int v) { w.width = std::max(0, v); }),
        Engine::Property<UIWidget, int>(
            "height", [](const UIWidget& w) { return w.height; },
            [](UIWidget& w, int v) { w.height = std::max(0, v); }),
        Engine::EnumMember(
            "pivot", &UIWidget::pivot,
            {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"}),
        Engine::Member("depth", &UIWidget::depth),
        Engine::Member("color", &UIWidget::color),
        Engine::Property<UIWidget, float>(
            "alpha", [](const UIWidget& w) { return w.color.a; },
            [](UIWidget& w, float a) { w.color.a = a; }),
        Engine::Member("raycastTarget", &UIWidget::raycastTarget),
        // A widget that spans its target's width: the left edge on the target's left, the
        // right edge on its right (as laid out in the scene, no offsets).
        Engine::Property<UIWidget, Engine::ObjectRef>(
            "leftAnchor", [](const UIWidget& w) { return w.leftAnchor.target; },
            [](UIWidget& w, Engine::ObjectRef target) {
                w.leftAnchor = {std::move(target), 0, 0};
            }),
        Engine::Property<UIWidget, Engine::ObjectRef>(
            "rightAnchor", [](const UIWidget& w) { return w.rightAnchor.target; },
            [](UIWidget& w, Engine::ObjectRef target) {
                w.rightAnchor = {std::move(target), 1, 0};
            }),
    });
    return table;
}

void UIWidget::Collect(Render::Collector& out) const {
    if (drawKind() == DrawKind::None) return;
    const Render::Scope& scope = out.scope();
    // The scope must not hold this widget's own alpha yet, or it would be multiplied in twice.
    const float alpha = scope.alpha * color.a;
    if (alpha <= 0 && !out.includeInvisible()) return;
    const auto transform2d = Render::Affine2D::Of(transform());
    const Rect local = localRect();
    if (scope.clipped && !transform2d.Bounds(local).Overlaps(scope.clip)) return;
    Render::Command& c = out.Add(*this);
    c.transform = transform2d;
    c.rect = local;
    c.color = color;
    c.color.a = alpha;
    c.key.layer = scope.layer;
    c.key.order = scope.order;
    c.key.panelDepth = scope.panelDepth;
    c.key.panelOrder = scope.panelOrder;
    c.key.depth = depth;
    DescribeCommand(c, out);
}

void UIWidget::ScopeChildren(Render::Collector& out) const {
    Render::Scope& scope = out.scope();
    // The flag lets one widget per object fade the children; a second widget on the same object
    // leaves the scope as it is.
    if (scope.objectFlags & kScopeWidgetFadeSet) return;
    scope.objectFlags |= kScopeWidgetFadeSet;
    scope.alpha *= color.a;
}

// The pointer leads into the component itself, so writes take effect directly and it must not be
// kept beyond the component's life.
float* AlphaOf(Engine::GameObject& object) {
    if (auto* w = object.GetComponent<UIWidget>()) return &w->color.a;
    if (auto* p = object.GetComponent<UIPanel>()) return &p->alpha;
    return nullptr;
}

}  // namespace UI
