#pragma once
// The picture of a physics body in the UI: each frame it takes the body's z angle, and a pointer
// press, drag and release on it reach the body's DragWheel at the matching point of the physics
// stage (`unitsPerMetre` units of the picture to the metre, around the body's centre).
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerHandler.h"

namespace Zeph::MiniGame {

class WheelView : public Engine::Component, public UI::PointerHandler {
  public:
    Engine::GameObject* body = nullptr;
    Engine::Vector3 bodyCentre{0, 20, 0};  // where the stage point is taken without a body
    float unitsPerMetre = 80;

    void LateUpdate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vector2 delta) override;
    // The stage point under a UI world point.
    Engine::Vector2 StagePoint(Engine::Vector2 uiPoint) const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};

}  // namespace Zeph::MiniGame
