#pragma once
// The pointer of the UI: hit testing and the press, release, drag, click and double-click
// events. The object hit is the topmost (last drawn) active widget under the point that is a
// raycast target, inside every clip region above it, and not refused by a handler. While a modal
// panel (an open dialog) is active, only its own widgets and what draws over it can be hit.
//
// Positions here are world coordinates of the UI; the root converts the frame's screen
// pointer events (Engine::Input) and feeds them in once per frame. Tests call Press/Release
// directly.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace UI {

class UICamera {
  public:
    // A movement from the press point beyond this many units turns a press into a drag.
    static inline float dragThreshold = 5;
    // Two clicks on one object within this many real seconds make a double click.
    static inline float doubleClickTime = 0.25f;

    static Engine::GameObject* Raycast(Engine::Vector2 worldPoint);

    static void Press(Engine::Vector2 worldPoint);
    static void Move(Engine::Vector2 worldPoint);
    static void Release(Engine::Vector2 worldPoint);
    // Press and release at one point.
    static void Tap(Engine::Vector2 worldPoint);
    // Wheel steps over a point scroll the scroll view under it (see UIScrollView::Scroll).
    static void Wheel(Engine::Vector2 worldPoint, float steps);

    // The object the pointer went down on (until released), and the position of the event
    // being delivered.
    static Engine::GameObject* pressedObject();
    static Engine::Vector2 lastPosition();

    // Reads Engine::Input's pointer, wheel and typed text of this frame (once per frame).
    static void ProcessFrameInput();
    // Forgets the press and click history (scene changes, tests).
    static void Reset();
};

}  // namespace UI
