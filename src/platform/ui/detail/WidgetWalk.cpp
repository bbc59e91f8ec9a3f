/*
 * Walks the active scene depth first and reports each enabled widget with its panel, alpha, order
 * and path. Parents come before children, and each object's panel is settled before its widgets
 * are visited. The contexts and the path belong to the walk, so a visitor must copy whatever it
 * wants to keep.
 */
#include "platform/ui/detail/WidgetWalk.h"

#include <deque>

#include "platform/render/RenderContext.h"

namespace UI::detail {
namespace {

struct Walker {
    const std::function<void(const WidgetVisit&)>& visit;
    std::deque<PanelContext> panels;  // stable addresses while children are walked
    int widgetOrder = 0;
    std::string path;  // grows and shrinks with the walk, so no path is rebuilt from scratch

    void Walk(const Engine::GameObject& o, const PanelContext& parentPanel, float inherited) {
        // An inactive or dying object hides its whole subtree, not just its own widgets.
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        const std::size_t pathLength = path.size();
        if (!path.empty()) path += '/';
        path += o.name();
        const PanelContext* panel = &parentPanel;
        float alpha = inherited;
        const UIWidget* first = nullptr;
        for (const auto& c : o.components()) {
            // Only the first enabled panel of an object counts: once it is taken, panel no longer
            // points at parentPanel.
            if (const auto* p = dynamic_cast<const UIPanel*>(c.get());
                p && p->enabled() && panel == &parentPanel) {
                PanelContext ctx{p,
                                 p->depth,
                                 static_cast<int>(panels.size()) + 1,
                                 parentPanel.layer,
                                 parentPanel.sortingOrder,
                                 parentPanel.clipped,
                                 parentPanel.clip,
                                 parentPanel.modal,
                                 parentPanel.panel ? &parentPanel : nullptr};
                // A nested panel draws on its parent's layer and order unless it overrides
                // sorting; an outermost panel uses its own.
                if (!parentPanel.panel || p->overrideSorting) {
                    ctx.layer = Render::RenderContext::Current().layers.IndexOf(p->sortingLayerName);
                    ctx.sortingOrder = p->sortingOrder;
                }
                if (p->clips()) {
                    const Rect r = p->worldClipRect();
                    ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
                    ctx.clipped = true;
                }
                panels.push_back(ctx);
                panel = &panels.back();
                // Set after the push, so that modal points at the stored element and not at the
                // local ctx.
                if (p->modal) panels.back().modal = panel;
                alpha *= p->alpha;
            }
        }
        for (const auto& c : o.components()) {
            const auto* w = dynamic_cast<const UIWidget*>(c.get());
            if (!w) continue;
            if (!first) first = w;
            if (!w->enabled()) continue;
            visit({*w, *panel, alpha * w->color.a, widgetOrder++, path});
        }
        // The first widget fades the children even when it is disabled, but not the other widgets
        // on its object. With inherited alpha 1 and widgets at 0.5 and 0.8, the second is reported
        // at 0.8 and the children inherit 0.5.
        if (first) alpha *= first->color.a;
        for (int i = 0; i < o.childCount(); ++i) {
            Walk(*o.GetChild(i), *panel, alpha);
        }
        // Cuts the path back to the parent's, so the next sibling appends to the right prefix.
        path.resize(pathLength);
    }
};

}  // namespace

void WalkWidgets(const std::function<void(const WidgetVisit&)>& visit) {
    Walker walker{visit, {}, 0, {}};
    const PanelContext implicit{};
    for (const auto* root : Engine::GameObject::Roots())
        walker.Walk(*root, implicit, 1.f);
}

}  // namespace UI::detail
