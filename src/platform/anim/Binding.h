#pragma once
// Turns a track's (path, property) into a setter on a live object, once when a clip starts,
// so that sampling is a plain call per track.
//
// Built in: "position.x|y|z" (local), "scale.x|y|z" (local), "rotation.x|y|z" (local Euler
// degrees) and "active"; then any field of a component's field table as "Class.field", with
// ".x/.y/.z" for vectors and ".r/.g/.b/.a" for colours ("SpriteRenderer.color.a" is the alpha,
// "SpriteRenderer.picture" a stepped picture track). AddFieldResolver adds other kinds.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace Anim {

using FloatSetter = std::function<void(float)>;
using TextSetter = std::function<void(const std::string&)>;
using BoolSetter = std::function<void(bool)>;

struct FieldResolver {
    // Each answers an empty function when it does not know the property.
    std::function<FloatSetter(Engine::GameObject&, std::string_view)> floats;
    std::function<TextSetter(Engine::GameObject&, std::string_view)> texts;
};
void AddFieldResolver(FieldResolver resolver);

// The object at `path` below `root` ("" is root itself); null when missing.
Engine::GameObject* ResolvePath(Engine::GameObject& root, std::string_view path);

// Empty when the property is unknown for that object.
FloatSetter BindFloat(Engine::GameObject& object, std::string_view property);
TextSetter BindText(Engine::GameObject& object, std::string_view property);
BoolSetter BindBool(Engine::GameObject& object, std::string_view property);

}  // namespace Anim
