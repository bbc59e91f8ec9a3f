#pragma once
// Shows or hides an object from an animation event or a control; a missing object is ignored.
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class FxActave : public Engine::Component {
  public:
    // An animation event names the object as its argument: a path below this one.
    FxActave() {
        RegisterMessage("ToActive", &FxActave::ToActiveAt);
        RegisterMessage("ToDiactive", &FxActave::ToDiactiveAt);
    }
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void ToActive(Engine::GameObject* go) {
        if (go) go->SetActive(true);
    }
    void ToDiactive(Engine::GameObject* go) {
        if (go) go->SetActive(false);
    }
    void ToActiveAt(std::string path) { ToActive(gameObject()->FindChild(path)); }
    void ToDiactiveAt(std::string path) { ToDiactive(gameObject()->FindChild(path)); }
};
REGISTER_COMPONENT(FxActave);
