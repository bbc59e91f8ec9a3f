/*
 * Caches template objects by resource path for the current engine context and hands out copies of
 * them. Get tries the cache, then the set of failed paths, and only then builds a template under
 * the shelf. Both Spawn overloads end in the same copy step, the path one by way of Get.
 */
#include "presentation/effects/FxTemplates.h"

#include <map>
#include <set>
#include <string>

#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace {

// Per run: a fresh engine context starts with no templates built.
struct Held {
    std::map<std::string, Engine::ObjectRef, std::less<>> byPath;
    std::set<std::string, std::less<>> missing;  // asked for once, not asked again
    Engine::ObjectRef shelf;                     // inactive root the templates live under
};

Engine::GameObject* Shelf(Held& held) {
    if (Engine::GameObject* s = held.shelf.get()) return s;
    Engine::GameObject* s = Engine::GameObject::Create("FxTemplates");
    // An inactive root keeps its children inactive in the scene even when a child's own flag is
    // switched on, as FxPlayer does.
    s->SetActive(false);
    Engine::DontDestroyOnLoad(s);
    held.shelf = s;
    return s;
}

}  // namespace

namespace FxTemplates {

Engine::GameObject* Get(std::string_view path) {
    auto held = Engine::Context::Current().Service<Held>();
    if (auto it = held->byPath.find(path); it != held->byPath.end()) {
        // An entry whose reference no longer yields an object falls through, so the template is
        // built again and the entry overwritten.
        if (Engine::GameObject* o = it->second.get()) return o;
    }
    if (path.empty() || held->missing.contains(path)) return nullptr;
    Engine::GameObject* made = Engine::Resources::Instantiate(path, Shelf(*held));
    if (!made) {
        held->missing.insert(std::string(path));
        return nullptr;
    }
    held->byPath[std::string(path)] = made;
    return made;
}

Engine::GameObject* Spawn(const Engine::GameObject* original, Engine::GameObject* parent) {
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(original, parent);
    if (copy) copy->SetActive(true);
    return copy;
}

Engine::GameObject* Spawn(std::string_view path, Engine::GameObject* parent) {
    return Spawn(Get(path), parent);
}

}  // namespace FxTemplates
