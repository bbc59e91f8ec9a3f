#pragma once
// The leave-machine confirmation ("Prefabs/backLobby"): yes leaves, no closes it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Zeph::Slot {

class BackLobbyUI : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void Yes();
    void No();
};

REGISTER_COMPONENT(BackLobbyUI);

}  // namespace Zeph::Slot
