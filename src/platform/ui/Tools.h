#pragma once
// Adding objects to a UI tree the way screens expect: a child at its parent's origin, with no
// rotation, at scale 1, active.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"

namespace UI {

// An empty child.
Engine::GameObject* AddChild(Engine::GameObject* parent, std::string name = "GameObject");
// A copy of `original` (an object or template data), placed as above; null when it cannot be
// made (logged by the engine).
Engine::GameObject* AddChild(Engine::GameObject* parent, const Engine::GameObject* original);
Engine::GameObject* AddChildFromTemplate(Engine::GameObject* parent, const nlohmann::ordered_json& objectTemplate);

}  // namespace UI
