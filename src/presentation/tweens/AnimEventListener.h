#pragma once
// Turns the named events of an object's animation clips into calls of handlers bound at run
// time. One handler per event; binding replaces the previous one, and an event whose handler
// is not bound is ignored. Each handler gets the relay's object.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class AnimEventListener : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using VoidDelegate = std::function<void(Engine::GameObject*)>;

    // The object's relay, added when it has none.
    static AnimEventListener* Get(Engine::GameObject* go);

    AnimEventListener();

    VoidDelegate onStartAnim;
    VoidDelegate onMiddleAnim;
    VoidDelegate onEndAnim;
    VoidDelegate onSlotAnim;
    VoidDelegate onOneBetAnim;
    VoidDelegate onOneDot5BetAnim;
    VoidDelegate onTwoBetAnim;
    VoidDelegate onTwoDot5BetAnim;
    VoidDelegate onThreeBetAnim;
    VoidDelegate onFiveBetAnim;

    // The events the clips raise, by name.
    void OnStartAnim() { Run(onStartAnim); }
    void OnMiddleAnim() { Run(onMiddleAnim); }
    void OnEndAnim() { Run(onEndAnim); }
    void OnSlotMachineShowOut() { Run(onSlotAnim); }
    void OnOneBetAnim() { Run(onOneBetAnim); }
    void OnOneDot5BetAnim() { Run(onOneDot5BetAnim); }
    void OnTwoBetAnim() { Run(onTwoBetAnim); }
    void OnTwoDot5BetAnim() { Run(onTwoDot5BetAnim); }
    void OnThreeBetAnim() { Run(onThreeBetAnim); }
    void OnFiveBetAnim() { Run(onFiveBetAnim); }

  private:
    void Run(const VoidDelegate& slot);
};
REGISTER_COMPONENT(AnimEventListener);
