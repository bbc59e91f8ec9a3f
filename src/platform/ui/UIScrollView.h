#pragma once
// Content larger than its clipping panel, dragged by the pointer. The scroll view sits on the
// panel's object: scrolling moves that object and shifts the panel's clip offset back, so the
// window stays put on screen while the content slides under it. After a drag the content is
// pulled back inside the window. Scroll bars follow the position and move it; the mouse wheel
// over the view scrolls it too.
#include <string>

#include "platform/engine/Fields.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIScrollBar.h"

namespace UI {

class UIPanel;

enum class Movement { Horizontal, Vertical, Unrestricted };

class UIScrollView : public Engine::Component, public PointerHandler {
  public:
    Movement movement = Movement::Vertical;
    bool restrictWithinPanel = true;
    // Scroll bars, by path from the scroll view's parent ("ScrollBar"); empty: none.
    std::string horizontalScrollBar;
    std::string verticalScrollBar;
    // How far one wheel step moves the content, in the scroll view's units.
    float wheelStep = 120;

    // The content's bounds and the window, in the scroll view's own space.
    Rect bounds() const;
    Rect view() const;

    // Moves the content by a local offset (within the allowed axes).
    void MoveRelative(Engine::Vector3 offset);
    // Places the content: 0 shows its left/top edge, 1 its right/bottom edge.
    void SetDragAmount(float x, float y);
    // The mouse wheel: positive steps (away from the player) go towards the start (left or
    // top), negative ones towards the end; the content stays inside the window.
    void Scroll(float steps);
    // Back to the start (top left).
    void ResetPosition();
    // Pulls the content back inside the window; true when it moved.
    bool RestrictWithinBounds();
    void UpdateScrollbars();

    void Awake() override;
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vector2 delta) override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  private:
    UIPanel* Panel() const;
    UIScrollBar* Bar(const std::string& path) const;
    bool updatingBars_ = false;
};
REGISTER_COMPONENT(UIScrollView);

// Put on the items inside a scroll view: dragging an item drags the whole view. A catcher
// outside the moving content (the gaps between a list's items) names its view.
class UIDragScrollView : public Engine::Component, public PointerHandler {
  public:
    // The view it drags; unset: the nearest one above it.
    Engine::ObjectRef scrollView;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vector2 delta) override;
    UIScrollView* View() const;
};
REGISTER_COMPONENT(UIDragScrollView);

}  // namespace UI
