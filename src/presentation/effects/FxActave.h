#pragma once
// Shows or hides an object from an animation event or a control; a missing object is ignored.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class FxActave : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void ToActive(Engine::GameObject* go) {
        if (go) go->SetActive(true);
    }
    void ToDiactive(Engine::GameObject* go) {
        if (go) go->SetActive(false);
    }
};
REGISTER_COMPONENT(FxActave);
