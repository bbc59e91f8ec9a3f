/*
 * Scrolls content by moving the view's object and shifting the panel's clip offset the other way.
 * Dragging, the wheel, the scroll bars and the pull back inside the window all end in
 * MoveRelative(), which applies the allowed axes and then refreshes the bars. Positions are worked
 * out from bounds() and view(), both in the view's own space with y pointing up. The updatingBars_
 * flag breaks the loop between bars that move the content and content that moves the bars.
 * UIDragScrollView passes presses and drags on its own object to a scroll view.
 */
#include "platform/ui/UIScrollView.h"

#include <algorithm>

#include "platform/ui/Settings.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace UI {

UIPanel* UIScrollView::Panel() const {
    return gameObject()->GetComponent<UIPanel>();
}

// The path starts at the parent, so a bar can sit beside the view and stay still while the view's
// object moves. Gives null for an empty path, a view without a parent, or an object that is not
// found or has no bar.
UIScrollBar* UIScrollView::Bar(const std::string& path) const {
    if (path.empty() || !gameObject()->parent()) return nullptr;
    auto* o = gameObject()->parent()->FindChild(path);
    return o ? o->GetComponent<UIScrollBar>() : nullptr;
}

// Joins the rectangles of the enabled widgets below the view; the view's own widget is not
// content. Without such widgets the result is an empty rectangle at the origin.
Rect UIScrollView::bounds() const {
    bool any = false;
    Rect b{};
    const auto& self = transform();
    for (auto* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (w->gameObject() == gameObject() || !w->enabled()) continue;
        const Rect r = w->worldRect();
        const auto lo = self.InverseTransformPoint({r.xMin, r.yMin, 0});
        const auto hi = self.InverseTransformPoint({r.xMax, r.yMax, 0});
        // Rotation or a negative scale can swap the two corners, so they are sorted again.
        const Rect local{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                         std::max(lo.y, hi.y)};
        // The first rectangle is taken as it is; a union with the initial zero rectangle would
        // wrongly draw the origin into the bounds.
        b = any ? b.Union(local) : local;
        any = true;
    }
    return b;
}

Rect UIScrollView::view() const {
    const auto* p = Panel();
    return p ? p->localClipRect() : Rect{};
}

void UIScrollView::MoveRelative(Engine::Vector3 offset) {
    if (movement == Movement::Horizontal) offset.y = 0;
    if (movement == Movement::Vertical) offset.x = 0;
    offset.z = 0;
    auto& t = transform();
    t.SetLocalPosition(t.localPosition() + offset);
    // Moving the object by 30 and the clip offset by -30 cancels out for the window. In the view's
    // own space the content keeps its bounds and it is the window that shifts.
    if (auto* p = Panel()) p->clipOffset = {p->clipOffset.x - offset.x, p->clipOffset.y - offset.y};
    UpdateScrollbars();
}

void UIScrollView::SetDragAmount(float x, float y) {
    const Rect b = bounds();
    const Rect v = view();
    x = std::clamp(x, 0.f, 1.f);
    y = std::clamp(y, 0.f, 1.f);
    // The window's left edge travels from the content's left edge to its right edge minus the
    // window; its top edge from the content's top edge down.
    const float left = b.xMin + x * std::max(0.f, b.width() - v.width());
    // With content from -1000 to 0 and a window 400 high, y = 0.5 gives top = 0 - 0.5 x 600 =
    // -300. If the window's top is at 0, the content moves up by 300. Content smaller than the
    // window has no travel, so it stays at the start edge.
    const float top = b.yMax - y * std::max(0.f, b.height() - v.height());
    Engine::Vector3 move{v.xMin - left, v.yMax - top, 0};
    MoveRelative(move);
}

void UIScrollView::Scroll(float steps) {
    if (steps == 0) return;
    // At a wheelStep of 120, one step of -1 moves a vertical list up by 120 and shows what lies
    // below.
    const float distance = steps * wheelStep;
    // A horizontal list moves its content right to show what lies left of the window; any
    // other list moves it down to show what lies above.
    if (movement == Movement::Horizontal)
        MoveRelative({distance, 0, 0});
    else
        MoveRelative({0, -distance, 0});
    if (restrictWithinPanel) RestrictWithinBounds();
}

void UIScrollView::ResetPosition() {
    SetDragAmount(0, 0);
}

// Corrects each axis on its own. If the content's top is at 0 and the window's top at 50, there is
// a gap of 50 and the content moves up by 50.
bool UIScrollView::RestrictWithinBounds() {
    const Rect b = bounds();
    const Rect v = view();
    Engine::Vector3 move{};
    // Too small content sticks to the start edge; otherwise no gap may open at either edge.
    if (b.width() <= v.width()) {
        move.x = v.xMin - b.xMin;
    } else if (b.xMin > v.xMin) {
        move.x = v.xMin - b.xMin;
    } else if (b.xMax < v.xMax) {
        move.x = v.xMax - b.xMax;
    }
    if (b.height() <= v.height()) {
        move.y = v.yMax - b.yMax;
    } else if (b.yMax < v.yMax) {
        move.y = v.yMax - b.yMax;
    } else if (b.yMin > v.yMin) {
        move.y = v.yMin - b.yMin;
    }
    // MoveRelative() would drop a locked axis anyway, but it must be zero before the test below,
    // or the result would be true with nothing moved.
    if (movement == Movement::Horizontal) move.y = 0;
    if (movement == Movement::Vertical) move.x = 0;
    if (move.x == 0 && move.y == 0) return false;
    MoveRelative(move);
    return true;
}

// Content 1000 high in a window of 400, scrolled down by 300, gives a bar size of 0.4 and a value
// of 300 / 600 = 0.5. Content that fits gives value 0. The flag keeps the bars' change handlers
// from moving the content in return.
void UIScrollView::UpdateScrollbars() {
    if (updatingBars_) return;
    updatingBars_ = true;
    const Rect b = bounds();
    const Rect v = view();
    if (auto* bar = Bar(horizontalScrollBar)) {
        const float range = b.width() - v.width();
        bar->SetBarSize(b.width() > 0 ? v.width() / b.width() : 1.f);
        bar->SetValue(range > 0 ? (v.xMin - b.xMin) / range : 0.f);
    }
    if (auto* bar = Bar(verticalScrollBar)) {
        const float range = b.height() - v.height();
        bar->SetBarSize(b.height() > 0 ? v.height() / b.height() : 1.f);
        bar->SetValue(range > 0 ? (b.yMax - v.yMax) / range : 0.f);
    }
    updatingBars_ = false;
}

void UIScrollView::Awake() {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
    // The handlers live in the bars' onChange lists, so they hold a reference that is checked on
    // each call instead of a bare this.
    const Engine::ComponentRef<UIScrollView> self(this);
    auto follow = [self](bool horizontal) {
        return [self, horizontal] {
            UIScrollView* view = self.get();
            if (!view || view->updatingBars_ || !UIProgressBar::current) return;
            // Set during the move so that UpdateScrollbars(), reached through MoveRelative(),
            // returns at once and does not write to the bar that is being followed.
            view->updatingBars_ = true;
            const float v = UIProgressBar::current->value();
            const Rect b = view->bounds();
            const Rect w = view->view();
            // The bar gives the position on its own axis only. The other axis gets its present
            // position as a fraction, so that SetDragAmount() leaves it where it is.
            const float x =
                horizontal ? v : (b.width() > w.width() ? (w.xMin - b.xMin) / (b.width() - w.width()) : 0);
            const float y =
                horizontal ? (b.height() > w.height() ? (b.yMax - w.yMax) / (b.height() - w.height()) : 0)
                           : v;
            view->SetDragAmount(x, y);
            view->updatingBars_ = false;
        };
    };
    if (auto* bar = Bar(horizontalScrollBar)) EventDelegate::Add(bar->onChange, follow(true));
    if (auto* bar = Bar(verticalScrollBar)) EventDelegate::Add(bar->onChange, follow(false));
}

void UIScrollView::Start() {
    UpdateScrollbars();
}

// The content may be dragged past its edges while the pointer is down; it is pulled back on
// release.
void UIScrollView::OnPress(bool pressed) {
    if (!pressed && restrictWithinPanel) RestrictWithinBounds();
}

void UIScrollView::OnDrag(Engine::Vector2 delta) {
    // The drag is in world units; the content moves by the same amount in its parent's space.
    const auto* parent = gameObject()->parent();
    Engine::Vector3 local{delta.x, delta.y, 0};
    if (parent) {
        // Subtracting the transformed origin removes the parent's position and leaves its rotation
        // and scale. Under a parent scaled by 0.5, a drag of 10 world units becomes 20 local
        // units.
        const auto a = parent->transform().InverseTransformPoint({0, 0, 0});
        const auto b = parent->transform().InverseTransformPoint({delta.x, delta.y, 0});
        local = b - a;
    }
    MoveRelative(local);
}

const Engine::FieldTable& UIScrollView::Fields() {
    static const auto table = Engine::FieldTable::Make<UIScrollView>({
        Engine::EnumMember("movement", &UIScrollView::movement, {"Horizontal", "Vertical", "Unrestricted"}),
        Engine::Member("restrictWithinPanel", &UIScrollView::restrictWithinPanel),
        Engine::Member("horizontalScrollBar", &UIScrollView::horizontalScrollBar),
        Engine::Member("verticalScrollBar", &UIScrollView::verticalScrollBar),
        Engine::Member("wheelStep", &UIScrollView::wheelStep),
    });
    return table;
}

// A named object wins even if it has no scroll view; the result is then null and the ancestors are
// not searched.
UIScrollView* UIDragScrollView::View() const {
    if (Engine::GameObject* named = scrollView.get()) return named->GetComponent<UIScrollView>();
    return gameObject()->GetComponentInParent<UIScrollView>();
}

const Engine::FieldTable& UIDragScrollView::Fields() {
    static const auto table = Engine::FieldTable::Make<UIDragScrollView>({
        Engine::Member("scrollView", &UIDragScrollView::scrollView),
    });
    return table;
}

void UIDragScrollView::Awake() {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
}

void UIDragScrollView::OnPress(bool pressed) {
    // A view on this same object is a pointer handler itself, so nothing is passed on to it.
    if (auto* v = View(); v && v->gameObject() != gameObject()) v->OnPress(pressed);
}

void UIDragScrollView::OnDrag(Engine::Vector2 delta) {
    if (auto* v = View(); v && v->gameObject() != gameObject()) v->OnDrag(delta);
}

}  // namespace UI
