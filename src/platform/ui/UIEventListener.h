#pragma once
// Pointer callbacks for any object: Get(object).onClick = ... . The object needs a widget for
// its hit area; Get makes that widget a raycast target.
#include <any>
#include <functional>

#include "platform/engine/Fields.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIWidget.h"

namespace UI {

class UIEventListener : public Engine::Component, public PointerHandler {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using VoidDelegate = std::function<void(Engine::GameObject*)>;
    using BoolDelegate = std::function<void(Engine::GameObject*, bool)>;
    using VectorDelegate = std::function<void(Engine::GameObject*, Engine::Vector2)>;

    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onPress;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    VoidDelegate onDragEnd;
    std::any parameter;  // free for the caller

    // The object's listener, added when it has none.
    static UIEventListener* Get(Engine::GameObject* object);

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnDragStart() override;
    void OnDrag(Engine::Vector2 delta) override;
    void OnDragEnd() override;
};
REGISTER_COMPONENT(UIEventListener);

}  // namespace UI
