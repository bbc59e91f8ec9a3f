#pragma once
// Advances every playing clip once per frame in the AnimateClips phase, on the frame's scaled
// time, in the order the players were enabled; then delivers the events the frame crossed
// (so a handler that stops or destroys an animation never meets a half-sampled frame).
//
// A player removed while the list is walked is skipped by that walk; one added runs from the
// next frame.
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/engine/GameObject.h"

namespace Anim {

struct PendingEvent {
    Engine::ObjectRef target;
    ClipEvent event;
};

class Animated {
  public:
    virtual ~Animated() = default;
    // Advances by `dt` scaled seconds and appends the events to deliver.
    virtual void Animate(float dt, std::vector<PendingEvent>& events) = 0;
};

namespace AnimationSystem {
void Add(Engine::Component& owner, Animated& player);
void Remove(Animated& player);
// Runs one Animate pass by hand (the frame hook calls it).
void Tick(float dt);
}  // namespace AnimationSystem

// Calls the event's handler on `target`: every AnimationEventRelay bound to its name, then the
// components that registered a message of that name (with the event's argument when it has one).
// Nobody answering is not an error.
void DeliverEvent(Engine::GameObject& target, const ClipEvent& event);

}  // namespace Anim
