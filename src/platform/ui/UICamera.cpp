/*
 * Turns pointer events into press, drag and click calls on the object under the pointer. Press
 * picks that object with Raycast and keeps it in the shared State; Move and Release then address
 * it wherever the pointer has gone, and Release decides whether it was a click. Handlers are
 * called through Notify first, then the engine message goes out; either may destroy the object, so
 * references are tested again between steps. ProcessFrameInput drives this once per frame,
 * followed by the wheel and the typed text.
 */
#include "platform/ui/UICamera.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/Context.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/detail/WidgetWalk.h"

namespace UI {
namespace {

// What must last from one pointer event to the next. The points are in world units, as
// ScreenToWorld gives them, and `pressed` is empty when the press hit nothing or has ended.
struct State {
    Engine::ObjectRef pressed;
    Engine::Vector2 pressPoint;
    Engine::Vector2 last;
    bool dragging = false;
    Engine::ObjectRef lastClicked;
    // Far in the past, so the first click cannot be taken for the second of a pair.
    double lastClickTime = -1e9;
    std::int64_t lastInputFrame = -1;
};

// Kept in the engine context: a reset forgets the press and click history with everything else.
struct StateSlot {
    State state;
};
State& S() {
    return Engine::Context::Current().Service<StateSlot>()->state;
}

// One enabled handler that refuses makes the whole object transparent. An object without handlers
// accepts, so a plain raycast widget still blocks what lies below it.
bool Accepts(const Engine::GameObject& o) {
    for (const auto& c : o.components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        if (h && c->enabled() && !h->AcceptsPointer()) return false;
    }
    return true;
}

// Calls `f` on each pointer handler of the object; stops when the object dies under a call.
template <class F>
void Notify(Engine::GameObject* object, F f) {
    if (!object) return;
    const Engine::ObjectRef ref(object);
    // References are copied out first, because a handler may add or remove components and so upset
    // a loop over the object's own list.
    std::vector<Engine::ComponentRef<>> components;
    for (const auto& c : object->components())
        components.emplace_back(c.get());
    for (const auto& c : components) {
        if (!ref) return;
        auto* component = c.get();
        if (!component || !component->enabled() || component->IsDestroying()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(component)) f(*h);
    }
}

void Send(Engine::GameObject* object, std::string_view message) {
    if (object) object->SendMessage(message);
}

}  // namespace

namespace {

using PanelKey = std::tuple<int, int, int, int>;

// Tuples compare from left to right: a panel in layer 1 at depth 0 ranks above one in layer 0 at
// depth 50. The discovery order settles ties.
PanelKey KeyOf(const detail::PanelContext& panel) {
    return {panel.layer, panel.sortingOrder, panel.depth, panel.order};
}

// The modal panels the panel lies in (itself included), innermost first, by discovery order.
std::vector<int> ModalChain(const detail::PanelContext& panel) {
    std::vector<int> chain;
    for (const detail::PanelContext* m = panel.modal; m; m = m->parent ? m->parent->modal : nullptr)
        chain.push_back(m->order);
    return chain;
}

}  // namespace

Engine::GameObject* UICamera::Raycast(Engine::Vector2 p) {
    struct Hit {
        const UIWidget* widget;
        std::tuple<int, int, int, int, int, int> key;
        PanelKey panel;
        std::vector<int> modals;
    };
    // Hits are gathered first and judged after the walk, since a dialog found late can still rule
    // out widgets visited before it.
    std::vector<Hit> hits;
    // The open dialog drawn on top: what lies under it takes no taps.
    std::optional<PanelKey> topModal;
    detail::WalkWidgets([&](const detail::WidgetVisit& v) {
        // This stands before the tests on the widget, so a dialog counts even where the pointer
        // misses it.
        if (v.panel.modal && (!topModal || KeyOf(*v.panel.modal) > *topModal))
            topModal = KeyOf(*v.panel.modal);
        if (!v.widget.raycastTarget) return;
        if (!v.widget.worldRect().Contains(p)) return;
        if (v.panel.clipped && !v.panel.clip.Contains(p)) return;
        if (!Accepts(*v.widget.gameObject())) return;
        // What draws on top takes the touch: the render list's order of layers, orders and depths.
        hits.push_back(
            {&v.widget,
             {v.panel.layer, v.panel.sortingOrder, v.panel.depth, v.panel.order, v.widget.depth, v.order},
             KeyOf(v.panel),
             ModalChain(v.panel)});
    });
    const Hit* best = nullptr;
    for (const Hit& hit : hits) {
        if (topModal) {
            // Element 3 of the key is the panel's discovery order, the same number that ModalChain
            // stores.
            const int top = std::get<3>(*topModal);
            const bool inside = std::find(hit.modals.begin(), hit.modals.end(), top) != hit.modals.end();
            // Outside the top dialog, only panels ranked above it still count. With the dialog at
            // {0, 0, 10, 3}, a hit in panel {0, 0, 20, 5} stays and one in {0, 0, 5, 1} is
            // dropped.
            if (!inside && !(hit.panel > *topModal)) continue;
        }
        if (!best || hit.key > best->key) best = &hit;
    }
    return best ? best->widget->gameObject() : nullptr;
}

void UICamera::Press(Engine::Vector2 p) {
    auto& s = S();
    s.last = p;
    s.pressPoint = p;
    s.dragging = false;
    Engine::GameObject* hit = Raycast(p);
    // A press outside the field that has the keyboard lets go of it.
    if (UIInput* field = UIInput::selection(); field && (!hit || field->gameObject() != hit))
        field->SetSelected(false);
    // Stored before the calls, so pressedObject() already answers inside the handlers, and the
    // message is sent only if the object outlived them.
    s.pressed = Engine::ObjectRef(hit);
    Notify(hit, [](PointerHandler& h) { h.OnPress(true); });
    if (s.pressed) s.pressed->SendMessage("OnPress", true);
}

void UICamera::Move(Engine::Vector2 p) {
    auto& s = S();
    Engine::Vector2 delta = p - s.last;
    // Updated even when nothing is pressed, so lastPosition() follows the pointer.
    s.last = p;
    Engine::GameObject* pressed = s.pressed.get();
    if (!pressed) return;
    if (!s.dragging) {
        const Engine::Vector2 moved = p - s.pressPoint;
        // The distance is taken from the press point, not from the last step. With a threshold of
        // 10, moves to x = 6 and then x = 12 start the drag on the second, with a delta of 12
        // rather than 6.
        if (std::hypot(moved.x, moved.y) <= dragThreshold) return;
        s.dragging = true;
        // The first drag step carries the way from the press point, so what is dragged stays
        // under the pointer however slowly it left the threshold.
        delta = moved;
        Notify(pressed, [](PointerHandler& h) { h.OnDragStart(); });
        Send(s.pressed.get(), "OnDragStart");
    }
    Notify(s.pressed.get(), [&](PointerHandler& h) { h.OnDrag(delta); });
    if (s.pressed) s.pressed->SendMessage("OnDrag", delta);
}

void UICamera::Release(Engine::Vector2 p) {
    auto& s = S();
    // A release at a new point counts as a move first, so a jump beyond the threshold becomes a
    // drag and gives no click.
    if (!(p == s.last)) Move(p);
    s.last = p;
    Engine::ObjectRef pressed = s.pressed;
    const bool dragged = s.dragging;
    // Cleared before the handlers run: they see no pressed object, and a new press begun by one of
    // them is not wiped out afterwards. The local copies carry the rest of this release.
    s.pressed.Reset();
    s.dragging = false;
    if (!pressed) return;
    if (dragged) {
        Notify(pressed.get(), [](PointerHandler& h) { h.OnDragEnd(); });
        Send(pressed.get(), "OnDragEnd");
    }
    Notify(pressed.get(), [](PointerHandler& h) { h.OnPress(false); });
    if (pressed) pressed->SendMessage("OnPress", false);
    // A click needs the release over the object it went down on, with no drag between.
    if (dragged || !pressed || Raycast(p) != pressed.get()) return;
    const double now = Engine::Time::realtimeAsDouble();
    // Both clicks must be on the same object. With a doubleClickTime of 0.3, clicks at 1.0, 1.2
    // and 1.4 count as single, double and single. The second click of a pair sends OnClick as
    // well, before OnDoubleClick.
    const bool isDouble = s.lastClicked == pressed && now - s.lastClickTime <= doubleClickTime;
    s.lastClicked = pressed;
    s.lastClickTime = isDouble ? -1e9 : now;  // a third click starts a new pair
    Notify(pressed.get(), [](PointerHandler& h) { h.OnClick(); });
    Send(pressed.get(), "OnClick");
    if (isDouble && pressed) {
        Notify(pressed.get(), [](PointerHandler& h) { h.OnDoubleClick(); });
        Send(pressed.get(), "OnDoubleClick");
    }
}

// Both ends share one point, so no move or drag comes between and the release can count as a
// click.
void UICamera::Tap(Engine::Vector2 p) {
    Press(p);
    Release(p);
}

Engine::GameObject* UICamera::pressedObject() {
    return S().pressed.get();
}

Engine::Vector2 UICamera::lastPosition() {
    return S().last;
}

void UICamera::ProcessFrameInput() {
    auto& s = S();
    // A second call in the same frame stops here; otherwise the same events would be delivered
    // twice. The frame is marked before the root is looked up, so events that arrive without a
    // root are dropped.
    if (s.lastInputFrame == Engine::Time::frameCount()) return;
    s.lastInputFrame = Engine::Time::frameCount();
    const UIRoot* root = UIRoot::Current();
    if (!root) return;
    // Events are replayed in order, so a press and release within one frame still make a click.
    for (const auto& e : Engine::Input::pointerEvents()) {
        const auto p = root->ScreenToWorld(e.position);
        switch (e.kind) {
            case Engine::PointerEvent::Kind::Down:
                Press(p);
                break;
            case Engine::PointerEvent::Kind::Move:
                Move(p);
                break;
            case Engine::PointerEvent::Kind::Up:
                Release(p);
                break;
        }
    }
    if (const float steps = Engine::Input::scrollDelta(); steps != 0)
        Wheel(root->ScreenToWorld(Engine::Input::pointerPosition()), steps);
    // Comes after the pointer events, so a press that changes the selected field also decides
    // where this frame's text goes.
    TextEntry::ProcessFrameInput();
}

void UICamera::Wheel(Engine::Vector2 worldPoint, float steps) {
    Engine::GameObject* hit = Raycast(worldPoint);
    if (!hit) return;
    UIScrollView* view = nullptr;
    // The view named by a UIDragScrollView on the hit object comes first, then a scroll view found
    // on the object or its parents. With neither, the wheel does nothing.
    if (const auto* drag = hit->GetComponent<UIDragScrollView>()) view = drag->View();
    if (!view) view = hit->GetComponentInParent<UIScrollView>();
    if (view) view->Scroll(steps);
}

void UICamera::Reset() {
    // This also clears lastInputFrame, so ProcessFrameInput may run again within the current
    // frame.
    S() = State{};
}

}  // namespace UI
