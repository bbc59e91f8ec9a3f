/*
 * Resolves a widget's anchors into a size and a position. UpdateAnchors starts from the current
 * world rectangle, replaces the edges that have a target, then converts the result back to the
 * widget's own units. It runs when the widget starts and after SetAnchor; a target that moves
 * later has no effect until it is called again.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace UI {

void UIWidget::SetAnchor(Engine::GameObject* target, float left, float bottom, float right, float top) {
    const Engine::ObjectRef ref(target);
    leftAnchor = {ref, 0, left};
    bottomAnchor = {ref, 0, bottom};
    rightAnchor = {ref, 1, right};
    topAnchor = {ref, 1, top};
    UpdateAnchors();
}

bool UIWidget::isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

// The order decides the result: a widget wins over a panel on the same object, and a panel that
// does not clip falls through to the root. With no root at all the rectangle has zero size at the
// world origin.
Rect UIWidget::AnchorRect(const Engine::GameObject& target) {
    if (const auto* w = target.GetComponent<UIWidget>()) return w->worldRect();
    if (const auto* p = target.GetComponent<UIPanel>(); p && p->clips()) return p->worldClipRect();
    const UIRoot* root = target.GetComponent<UIRoot>();
    if (!root) root = target.GetComponentInParent<UIRoot>();
    if (!root) root = UIRoot::Current();
    const auto w = static_cast<float>(root ? root->activeWidth() : 0);
    const auto h = static_cast<float>(root ? root->activeHeight() : 0);
    const auto centre = root ? root->transform().position() : Engine::Vector3{};
    return Rect::FromCenter(centre.x, centre.y, w, h);
}

void UIWidget::UpdateAnchors() {
    if (!isAnchored()) return;
    // Edges without a target keep these world positions, so anchoring only the right edge
    // stretches the widget and leaves its left edge in place.
    const Rect now = worldRect();
    Rect r = now;
    auto edge = [](const AnchorPoint& a, float lo, float hi) {
        // For a target from 0 to 200, relative 1 and absolute -10 put the edge at 190.
        return lo + (hi - lo) * a.relative + a.absolute;
    };
    if (leftAnchor.target) {
        const Rect t = AnchorRect(*leftAnchor.target);
        r.xMin = edge(leftAnchor, t.xMin, t.xMax);
    }
    if (rightAnchor.target) {
        const Rect t = AnchorRect(*rightAnchor.target);
        r.xMax = edge(rightAnchor, t.xMin, t.xMax);
    }
    if (bottomAnchor.target) {
        const Rect t = AnchorRect(*bottomAnchor.target);
        r.yMin = edge(bottomAnchor, t.yMin, t.yMax);
    }
    if (topAnchor.target) {
        const Rect t = AnchorRect(*topAnchor.target);
        r.yMax = edge(topAnchor, t.yMin, t.yMax);
    }
    // Size in the widget's own units (its world scale divided out), then place the pivot.
    const auto scale = transform().lossyScale();
    // A world width of 200 at scale 2 is stored as 100. The sign is dropped because a mirrored
    // widget still needs a positive size, and a zero scale counts as 1 to avoid dividing by zero.
    const float sx = scale.x != 0 ? std::fabs(scale.x) : 1.f;
    const float sy = scale.y != 0 ? std::fabs(scale.y) : 1.f;
    width = std::max(0, static_cast<int>(std::lround(r.width() / sx)));
    height = std::max(0, static_cast<int>(std::lround(r.height() / sy)));
    const auto f = PivotFraction(pivot);
    const Engine::Vector3 pivotWorld{r.xMin + r.width() * f.x, r.yMin + r.height() * f.y,
                                     transform().position().z};
    transform().SetPosition(pivotWorld);
}

void UIWidget::Start() {
    UpdateAnchors();
}

}  // namespace UI
