#pragma once
// Presses a button of the screen as a person does: a pointer goes down at the button's place on
// the screen in one frame and up in the next, through the frame's input, the UI root and the
// toolkit's hit testing, which delivers the button's click. The unattended session presses the
// machine screen's spin button with it.
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
}

namespace App {

class ButtonPress {
  public:
    // Where the button is, in screen pixels (origin bottom left); none, with the reason in
    // `why`, when it is hidden, has no widget, or another widget takes the pointer there.
    static std::optional<Engine::Vector2> OnScreen(const Engine::GameObject* button, std::string* why);

    // Starts a press at the button; false (reason in `why`) when the button cannot be hit.
    bool Start(const Engine::GameObject* button, std::string* why);
    // Called once per frame after Start: queues the release one frame after the press. True
    // while the press is still going.
    bool Tick();
    bool Pressing() const { return framesLeft_ > 0; }

  private:
    Engine::Vector2 point_;
    int framesLeft_ = 0;
};

}  // namespace App
