#pragma once
// The object-tree format of scenes, templates and bundles, as data:
//   {"name", "active", "position", "scale", "rotation",
//    "components": [{"type": "Class", "enabled": true, "settings": {field: value}}],
//    "children": [...]}
// A node may instead be a template instance:
//   {"prefab": "Prefabs/ReelItem", "name": "ReelItem05", "position": [...],
//    "overrides": {"Shape": {"SpriteRenderer": {"picture": "s3_wild"}, "active": false},
//                  "": {"ReelItem": {"height": 1.2}}},
//    "children": [...added below the instance's own...]}
// Override keys are object paths inside the template ("" or "." its root); their values set
// "active", "position", "scale", "rotation", "name", or the fields of a component class
// (merged over the template's). Instances nest; a template that contains itself, directly or
// not, is refused with the chain logged ("A -> B -> A").
// A reference field holds {"ref": "../Panel/Label"}: a path from the object that holds the
// field ("..", a parent; "/Panel" from the root of the template instance it lies in); it is
// resolved after the whole tree is built.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class GameObject;

// The node with every template instance replaced by the template's tree, overrides applied.
// Refused instances are dropped; each problem is logged and, when given, added to `problems`.
nlohmann::ordered_json ExpandTemplates(const nlohmann::ordered_json& node, std::string_view file,
                               std::vector<std::string>* problems = nullptr);
// The object a reference path names from `from`, null when there is none.
GameObject* ResolvePath(GameObject& from, GameObject* templateRoot, std::string_view path);
// The tree written back in the same format: transforms and flags that differ from the
// defaults, and for each component the fields its table says differ from their defaults
// (components without a field table are written by class only).
nlohmann::ordered_json WriteTree(const GameObject& object);

}  // namespace Engine
