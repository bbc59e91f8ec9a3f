/*
 * Keeps a map from event name to handler, which Relay looks up when an event is delivered.
 */
#include "platform/anim/AnimationEventRelay.h"

namespace Anim {

// Binding an empty handler removes the name, so a stored handler can be called without a test.
void AnimationEventRelay::Bind(std::string event, Handler handler) {
    if (handler)
        handlers_.insert_or_assign(std::move(event), std::move(handler));
    else
        Unbind(event);
}

void AnimationEventRelay::Unbind(const std::string& event) {
    handlers_.erase(event);
}

bool AnimationEventRelay::IsBound(const std::string& event) const {
    return handlers_.count(event) != 0;
}

// An exception from the handler passes through to the caller.
bool AnimationEventRelay::Relay(const std::string& event) {
    const auto it = handlers_.find(event);
    if (it == handlers_.end()) return false;
    const Handler handler = it->second;  // a copy: the handler may rebind itself
    handler(gameObject());
    return true;
}

}  // namespace Anim
