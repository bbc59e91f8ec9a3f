/*
 * Creates a child from a name, an object or template data and sends it through Place, which resets
 * its local transform, so a copy drops the position, rotation and scale of its original.
 */
#include "platform/ui/Tools.h"

#include "platform/engine/Engine.h"

namespace UI {
namespace {
Engine::GameObject* Place(Engine::GameObject* child) {
    // A failed creation arrives here as null and is passed on to the caller.
    if (!child) return nullptr;
    auto& t = child->transform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    return child;
}
}  // namespace

Engine::GameObject* AddChild(Engine::GameObject* parent, std::string name) {
    return Place(Engine::GameObject::Create(std::move(name), parent));
}

Engine::GameObject* AddChild(Engine::GameObject* parent, const Engine::GameObject* original) {
    return Place(Engine::Instantiate(original, parent));
}

Engine::GameObject* AddChildFromTemplate(Engine::GameObject* parent, const nlohmann::ordered_json& objectTemplate) {
    return Place(Engine::Instantiate(objectTemplate, parent));
}

}  // namespace UI
