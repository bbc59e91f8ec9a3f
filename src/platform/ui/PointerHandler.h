#pragma once
// What a toolkit component implements to hear the pointer on its object. The UI camera calls
// these on every component of the object under the pointer, then sends the same names as
// engine messages ("OnPress" with a bool, "OnClick", "OnDoubleClick", "OnDrag" with an
// Engine::Vector2) for code that registered methods by name.
#include "platform/engine/Math.h"

namespace UI {

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Engine::Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // False makes the object transparent to the pointer (a disabled button), so the press
    // reaches whatever lies below it.
    virtual bool AcceptsPointer() const { return true; }
};

}  // namespace UI
