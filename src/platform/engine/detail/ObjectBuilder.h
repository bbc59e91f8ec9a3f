#pragma once
// Builds detached object trees from template data and copies live trees. Internal.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"

namespace Engine::detail {

// Null (logged) when the data is not an object node. Template instances are expanded first and
// references resolved last (TreeData.h); problems are logged with the file and object path.
std::unique_ptr<GameObject> BuildTree(const nlohmann::ordered_json& node);
// The same, naming `file` in log lines.
std::unique_ptr<GameObject> BuildTreeFrom(const nlohmann::ordered_json& node, std::string_view file);
std::unique_ptr<GameObject> CopyTree(const GameObject& original);

}  // namespace Engine::detail
