#pragma once
// Makes the camera of its own object the one pay lines are drawn for, and undoes that (with the
// registered end caps) when it goes.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace Zeph::Slot {

class LineCamera : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Awake() override;
    void OnDestroy() override;
};
REGISTER_COMPONENT(LineCamera);

}  // namespace Zeph::Slot
