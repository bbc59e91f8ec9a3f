/*
 * Presses a button by queuing pointer events, so the click takes the same route as ordinary input.
 * Start gets the point from OnScreen and queues the down event; the caller then runs Tick once per
 * frame until it returns false, and the up event goes out at the stored point.
 */
#include "SpinButtonPress.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace App {

std::optional<Engine::Vector2> ButtonPress::OnScreen(const Engine::GameObject* button, std::string* why) {
    const auto fail = [why](std::string reason) -> std::optional<Engine::Vector2> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!button || !button->activeInHierarchy()) return fail("the button is not shown");
    const auto* widget = button->GetComponent<UI::UIWidget>();
    if (!widget) return fail("the button " + button->path() + " has no widget");
    const UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return fail("the screen has no UI root");
    const Engine::Vector2 centre = widget->worldRect().center();
    // The hit test a click at that point gets: the button itself or something on it.
    const Engine::GameObject* hit = UI::UICamera::Raycast(centre);
    // A hit on a child of the button counts as the button; a point where nothing takes the pointer
    // fails too.
    if (!hit || (hit != button && !hit->IsChildOf(button)))
        return fail("the button " + button->path() + " is covered by " + (hit ? hit->path() : "nothing"));
    return root->WorldToScreen(centre);
}

bool ButtonPress::Start(const Engine::GameObject* button, std::string* why) {
    const auto point = OnScreen(button, why);
    if (!point) return false;
    point_ = *point;
    Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Down, point_});
    framesLeft_ = 1;
    return true;
}

bool ButtonPress::Tick() {
    if (framesLeft_ <= 0) return false;
    framesLeft_ -= 1;
    // After Start sets framesLeft_ to 1, the first Tick queues the release and still returns true;
    // the second returns false.
    if (framesLeft_ == 0) Engine::Input::QueuePointer({Engine::PointerEvent::Kind::Up, point_});
    return true;
}

}  // namespace App
