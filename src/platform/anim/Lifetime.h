#pragma once
// An effect copy that removes itself: once shown it counts `seconds` of scaled time and then
// destroys its object, so copies that no one keeps (the flights' flashes and stars) do not pile
// up under the screen. An object kept hidden never counts.
#include "platform/anim/AnimationSystem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Anim {

class Lifetime : public Engine::Component, public Animated {
  public:
    float seconds = 1;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float dt, std::vector<PendingEvent>& events) override;

  private:
    float elapsed_ = 0;
    bool listed_ = false;
};
REGISTER_COMPONENT(Lifetime);

}  // namespace Anim
