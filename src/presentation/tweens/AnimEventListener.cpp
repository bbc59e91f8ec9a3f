/*
 * Receives animation events as engine messages by name, and passes each one's handler slot to Run,
 * which calls it with the relay's object.
 */
#include "presentation/tweens/AnimEventListener.h"

AnimEventListener* AnimEventListener::Get(Engine::GameObject* go) {
    if (!go) return nullptr;
    // Reusing the relay keeps handlers that earlier callers bound.
    if (auto* relay = go->GetComponent<AnimEventListener>()) return relay;
    return go->AddComponent<AnimEventListener>();
}

// Registering here makes the names known as soon as the relay is constructed. Each string must
// match the event name in the clips.
AnimEventListener::AnimEventListener() {
    RegisterMessage("OnStartAnim", &AnimEventListener::OnStartAnim);
    RegisterMessage("OnMiddleAnim", &AnimEventListener::OnMiddleAnim);
    RegisterMessage("OnEndAnim", &AnimEventListener::OnEndAnim);
    RegisterMessage("OnSlotMachineShowOut", &AnimEventListener::OnSlotMachineShowOut);
    RegisterMessage("OnOneBetAnim", &AnimEventListener::OnOneBetAnim);
    RegisterMessage("OnOneDot5BetAnim", &AnimEventListener::OnOneDot5BetAnim);
    RegisterMessage("OnTwoBetAnim", &AnimEventListener::OnTwoBetAnim);
    RegisterMessage("OnTwoDot5BetAnim", &AnimEventListener::OnTwoDot5BetAnim);
    RegisterMessage("OnThreeBetAnim", &AnimEventListener::OnThreeBetAnim);
    RegisterMessage("OnFiveBetAnim", &AnimEventListener::OnFiveBetAnim);
}

void AnimEventListener::Run(const VoidDelegate& slot) {
    // Calling an empty std::function would throw.
    if (!slot) return;
    // A copy: the handler may rebind its own slot.
    const VoidDelegate handler = slot;
    handler(gameObject());
}
