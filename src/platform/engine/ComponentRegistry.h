#pragma once
// Creates components from their class name: scene and template files name their components
// this way, and the service registry resolves "the class named Name" through it.
// A library lists its classes in its ComponentClasses.cpp, one Register call each, and every
// program calls those lists at start-up (RegisterLinkedComponentClasses): a class then exists
// whatever the linker keeps of a static library. REGISTER_COMPONENT, a static object, registers
// a class of a program's own source files (test stand-ins, always linked); beside a library's
// class it only names it once more, and the build checks that the library's list has that name.
//
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Engine {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registers `factory` under `name`. One class per name: a second registration of a name
    // by another type is refused with an error line (the same type again is accepted).
    static bool Register(std::string_view name, const std::type_info& type, Factory factory,
                         std::unique_ptr<Component> (*clone)(const Component&));
    template <class T>
    static bool Register(std::string_view name) {
        return Register(
            name, typeid(T),
            [] {
                auto made = std::make_unique<T>();
                static_cast<Component&>(*made).fixed_update_ = detail::OverridesFixedUpdate<T>;
                return std::unique_ptr<Component>(std::move(made));
            },
            &detail::CloneByCopy<T>);
    }

    // A new, unattached component of that class, or null when no class has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    // The registered name of a type, "" when it has none.
    static const std::string& NameOf(const std::type_info& type);
};

}  // namespace Engine

#define MARZELLE_REGISTER_CAT2(a, b) a##b
#define MARZELLE_REGISTER_CAT(a, b) MARZELLE_REGISTER_CAT2(a, b)
// Registers Type under its own unqualified name.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, Name)                                                  \
    [[maybe_unused]] inline const bool MARZELLE_REGISTER_CAT(marzelle_registered_, Type) = \
        ::Engine::ComponentRegistry::Register<Type>(Name)
