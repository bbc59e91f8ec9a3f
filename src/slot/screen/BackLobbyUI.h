#pragma once
// The leave-machine confirmation ("Prefabs/backLobby"): yes leaves, no closes it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace Zeph::Slot {

class BackLobbyUI : public Engine::Component {
  public:
    void Awake() override;
    void Yes();
    void No();
};

REGISTER_COMPONENT(BackLobbyUI);

}  // namespace Zeph::Slot
