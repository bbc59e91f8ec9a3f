/*
 * Maps class names to factories, and types back to names, through one table that all the functions
 * here share. Registration fills both maps, creation looks up the factory by name and stamps the
 * new component with its registered name and clone function, and NameOf goes from type to name.
 * Entries are never erased, so the name references handed out stay valid as more classes register.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>
#include <typeindex>

#include "platform/engine/Log.h"

namespace Engine {

namespace {

struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
    std::unique_ptr<Component> (*clone)(const Component&);
};

// Built on first use: registrations run during static initialisation, in any order.
struct Table {
    std::map<std::string, Entry, std::less<>> by_name;
    std::map<std::type_index, std::string> by_type;
};
Table& TheTable() {
    static Table table;
    return table;
}
const std::string kUnregistered;

}  // namespace

bool ComponentRegistry::Register(std::string_view name, const std::type_info& type, Factory factory,
                                 std::unique_ptr<Component> (*clone)(const Component&)) {
    Table& t = TheTable();
    if (name.empty() || !factory) return false;
    auto it = t.by_name.find(name);
    if (it != t.by_name.end()) {
        // Repeating the same pair succeeds without touching the entry: the first factory and clone
        // function stay in force.
        if (it->second.type == std::type_index(type)) return true;
        Log::Error("Component class name '" + std::string(name) + "' is already registered by another type");
        return false;
    }
    t.by_name.emplace(std::string(name), Entry{std::type_index(type), std::move(factory), clone});
    // emplace leaves an existing key alone, so a type registered as "A" and then as "B" can be
    // created under both names while NameOf keeps giving "A".
    t.by_type.emplace(std::type_index(type), std::string(name));
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Table& t = TheTable();
    auto it = t.by_name.find(name);
    if (it == t.by_name.end()) return nullptr;
    std::unique_ptr<Component> c = it->second.factory();
    if (c) {
        c->class_name_ = it->first;
        c->clone_ = it->second.clone;
    }
    return c;
}

bool ComponentRegistry::Has(std::string_view name) {
    return TheTable().by_name.contains(name);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : TheTable().by_name)
        out.push_back(name);
    return out;
}

const std::string& ComponentRegistry::NameOf(const std::type_info& type) {
    Table& t = TheTable();
    auto it = t.by_type.find(std::type_index(type));
    return it == t.by_type.end() ? kUnregistered : it->second;
}

const std::string& detail::RegisteredName(const std::type_info& type) {
    return ComponentRegistry::NameOf(type);
}

}  // namespace Engine
