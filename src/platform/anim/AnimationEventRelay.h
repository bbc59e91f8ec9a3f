#pragma once
// Turns animation events into calls of handlers that code binds at run time by event name
// ("OnMiddleAnim", "OnEndAnim", ...). One handler per name; binding again replaces it. Each
// handler gets the relay's object.
#include <functional>
#include <map>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Anim {

class AnimationEventRelay : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    using Handler = std::function<void(Engine::GameObject*)>;
    void Bind(std::string event, Handler handler);
    void Unbind(const std::string& event);
    bool IsBound(const std::string& event) const;
    // Calls the handler bound to `event`; false when none is.
    bool Relay(const std::string& event);

  private:
    std::map<std::string, Handler, std::less<>> handlers_;
};
REGISTER_COMPONENT(AnimationEventRelay);

}  // namespace Anim
