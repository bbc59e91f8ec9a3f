#pragma once
// Field-table entries for the games' layout fields: scene objects and labels kept as plain
// pointers, set from {"ref": "path"} in the scene file. A label field takes the UILabel of the
// object the path names.
#include <string>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"

namespace Zeph::MiniGame {

template <class T, class O>
Engine::Field ObjectField(std::string name, O* T::*member) {
    Engine::Field f;
    f.name = std::move(name);
    f.type = Engine::FieldType::ObjectRef;
    f.get = [member](const Engine::Component& c) {
        return Engine::FieldValue(
            Engine::ObjectRef(const_cast<Engine::GameObject*>(static_cast<const T&>(c).*member)));
    };
    f.set = [member](Engine::Component& c, const Engine::FieldValue& v) {
        static_cast<T&>(c).*member = std::get<Engine::ObjectRef>(v).get();
    };
    return f;
}

template <class T>
Engine::Field LabelField(std::string name, UI::UILabel* T::*member) {
    Engine::Field f;
    f.name = std::move(name);
    f.type = Engine::FieldType::ObjectRef;
    f.get = [member](const Engine::Component& c) {
        const UI::UILabel* label = static_cast<const T&>(c).*member;
        return Engine::FieldValue(Engine::ObjectRef(label ? label->gameObject() : nullptr));
    };
    f.set = [member](Engine::Component& c, const Engine::FieldValue& v) {
        Engine::GameObject* o = std::get<Engine::ObjectRef>(v).get();
        static_cast<T&>(c).*member = o ? o->GetComponent<UI::UILabel>() : nullptr;
    };
    return f;
}

// A component of the object the path names (a sprite, a slider ...), kept as a plain pointer.
template <class T, class C>
Engine::Field ComponentField(std::string name, C* T::*member) {
    Engine::Field f;
    f.name = std::move(name);
    f.type = Engine::FieldType::ObjectRef;
    f.get = [member](const Engine::Component& c) {
        const C* component = static_cast<const T&>(c).*member;
        return Engine::FieldValue(Engine::ObjectRef(component ? component->gameObject() : nullptr));
    };
    f.set = [member](Engine::Component& c, const Engine::FieldValue& v) {
        Engine::GameObject* o = std::get<Engine::ObjectRef>(v).get();
        static_cast<T&>(c).*member = o ? o->GetComponent<C>() : nullptr;
    };
    return f;
}

}  // namespace Zeph::MiniGame
