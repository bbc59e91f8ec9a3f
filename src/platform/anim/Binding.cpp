#include "platform/anim/Binding.h"

#include <vector>

#include "platform/engine/Ref.h"

namespace Anim {
namespace {

std::vector<FieldResolver>& Resolvers() {
    static std::vector<FieldResolver> resolvers;
    return resolvers;
}

// Which axis of a Vector3 a ".x", ".y" or ".z" names; -1 otherwise.
int Axis(std::string_view property, std::string_view prefix) {
    if (property.size() != prefix.size() + 2 || property.substr(0, prefix.size()) != prefix ||
        property[prefix.size()] != '.')
        return -1;
    switch (property.back()) {
        case 'x':
            return 0;
        case 'y':
            return 1;
        case 'z':
            return 2;
        default:
            return -1;
    }
}

float& Component(Engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

template <Engine::Vector3 (Engine::Transform::*Get)() const, void (Engine::Transform::*Set)(Engine::Vector3)>
FloatSetter AxisSetter(Engine::GameObject& object, int axis) {
    Engine::Ref<Engine::GameObject> ref(&object);
    return [ref, axis](float value) {
        Engine::GameObject* o = ref.get();
        if (!o) return;
        Engine::Vector3 v = (o->transform().*Get)();
        Component(v, axis) = value;
        (o->transform().*Set)(v);
    };
}

}  // namespace

void AddFieldResolver(FieldResolver resolver) {
    Resolvers().push_back(std::move(resolver));
}

Engine::GameObject* ResolvePath(Engine::GameObject& root, std::string_view path) {
    return path.empty() ? &root : root.FindChild(path);
}

FloatSetter BindFloat(Engine::GameObject& object, std::string_view property) {
    using T = Engine::Transform;
    if (const int a = Axis(property, "position"); a >= 0)
        return AxisSetter<&T::localPosition, &T::SetLocalPosition>(object, a);
    if (const int a = Axis(property, "scale"); a >= 0)
        return AxisSetter<&T::localScale, &T::SetLocalScale>(object, a);
    if (const int a = Axis(property, "rotation"); a >= 0)
        return AxisSetter<&T::localEulerAngles, &T::SetLocalEulerAngles>(object, a);
    for (const FieldResolver& r : Resolvers()) {
        if (!r.floats) continue;
        if (FloatSetter s = r.floats(object, property)) return s;
    }
    return {};
}

TextSetter BindText(Engine::GameObject& object, std::string_view property) {
    for (const FieldResolver& r : Resolvers()) {
        if (!r.texts) continue;
        if (TextSetter s = r.texts(object, property)) return s;
    }
    return {};
}

BoolSetter BindBool(Engine::GameObject& object, std::string_view property) {
    if (property != "active") return {};
    Engine::Ref<Engine::GameObject> ref(&object);
    return [ref](bool active) {
        if (Engine::GameObject* o = ref.get(); o && o->activeSelf() != active) o->SetActive(active);
    };
}

}  // namespace Anim
