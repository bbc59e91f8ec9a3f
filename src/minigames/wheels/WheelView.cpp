#include "minigames/wheels/WheelView.h"

#include <cmath>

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
    // The picture's own point under the pointer, then that many metres from the body's centre.
    const Engine::Vector3 local = transform().InverseTransformPoint({ui.x, ui.y, 0});
    const float k = unitsPerMetre > 0 ? unitsPerMetre : 1;
    const float a = body ? body->transform().eulerAngles().z * 3.14159265f / 180.0f : 0;
    // The picture turns with the body: its local point is the body's local point.
    const float lx = local.x / k, ly = local.y / k;
    const Engine::Vector3 centre = body ? body->transform().position() : bodyCentre;
    return {centre.x + lx * std::cos(a) - ly * std::sin(a), centre.y + lx * std::sin(a) + ly * std::cos(a)};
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
