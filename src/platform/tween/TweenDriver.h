#pragma once
// Advances the value tweens once per engine frame, in the AnimateTweens phase (after the fixed
// steps, before clips and particles): a component on a hidden object kept across scene loads,
// made when the first tween starts; it advances them while it is enabled. When the world is reset the driver
// goes too and takes every tween with it, so no setter outlives what it writes into.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Tween {

class TweenDriver : public Engine::Component {
  public:
    static constexpr const char* kObjectName = "[Tweens]";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Engine::HookId hook_ = 0;
    int leave_listener_ = 0;  // ends the tweens of a scene being left
};

// Makes the driver when there is none (called by every new tween).
void EnsureDriver();

}  // namespace Tween
