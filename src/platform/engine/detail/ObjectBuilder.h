#pragma once
// Builds detached object trees from template data and copies live trees. Internal.
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"

namespace Engine::detail {

// Null (logged) when the data is not an object node.
std::unique_ptr<GameObject> BuildTree(const nlohmann::json& node);
std::unique_ptr<GameObject> CopyTree(const GameObject& original);

}  // namespace Engine::detail
