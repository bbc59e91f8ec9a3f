#include "minigames/wheels/WheelView.h"

#include "minigames/wheels/DragWheel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UICamera.h"

namespace Zeph::MiniGame {

void WheelView::LateUpdate() {
    if (!body) return;
    transform().SetLocalEulerAngles({0, 0, body->transform().eulerAngles().z});
}

Engine::Vector2 WheelView::StagePoint(Engine::Vector2 ui) const {
    const Engine::Vector3 c = transform().position();
    const float k = unitsPerMetre > 0 ? unitsPerMetre : 1;
    return {bodyCentre.x + (ui.x - c.x) / k, bodyCentre.y + (ui.y - c.y) / k};
}

void WheelView::OnPress(bool pressed) {
    auto* wheel = body ? body->GetComponent<DragWheel>() : nullptr;
    if (!wheel) return;
    if (pressed)
        wheel->BeginDrag(StagePoint(UI::UICamera::lastPosition()));
    else
        wheel->EndDrag();
}

void WheelView::OnDrag(Engine::Vector2) {
    if (auto* wheel = body ? body->GetComponent<DragWheel>() : nullptr)
        wheel->MoveDrag(StagePoint(UI::UICamera::lastPosition()));
}

}  // namespace Zeph::MiniGame
