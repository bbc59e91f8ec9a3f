/*
 * Turns a property name into a closure that writes one value to a live object. BindFloat tries the
 * transform axes first, then the component field tables, then the added resolvers, and takes the
 * first non-empty setter; BindText starts at the field tables, and BindBool knows one property.
 * All parsing and lookup happens while binding, so a setter call only fetches its target and
 * writes. Setters hold a Ref or ComponentRef and do nothing once that yields null.
 */
#include "platform/anim/Binding.h"

#include <cmath>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

namespace Anim {
namespace {

// A function-local static is built on first use, so AddFieldResolver also works when called from
// another file's static initialiser.
std::vector<FieldResolver>& Resolvers() {
    static std::vector<FieldResolver> resolvers;
    return resolvers;
}

// Which axis of a Vector3 a ".x", ".y" or ".z" names; -1 otherwise.
int Axis(std::string_view property, std::string_view prefix) {
    // The exact length test comes first and keeps the index below in range: "position.x" has 10
    // characters, 8 for the prefix plus 2. A longer name such as "position.xy" fails here.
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

// Any axis other than 0 or 1 means z, so callers must rule out the -1 of Axis beforehand.
float& Component(Engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The getter and setter are template arguments, so one body serves position, scale and rotation,
// and the closure has to store only the reference and the axis.
template <Engine::Vector3 (Engine::Transform::*Get)() const, void (Engine::Transform::*Set)(Engine::Vector3)>
FloatSetter AxisSetter(Engine::GameObject& object, int axis) {
    Engine::Ref<Engine::GameObject> ref(&object);
    return [ref, axis](float value) {
        Engine::GameObject* o = ref.get();
        if (!o) return;
        // The whole vector is read again on each call, so tracks on x and y of the same object
        // keep each other's values instead of restoring those from bind time.
        Engine::Vector3 v = (o->transform().*Get)();
        Component(v, axis) = value;
        (o->transform().*Set)(v);
    };
}

// "Class.field[.part]": the component of that class on the object and the field of its table.
struct FieldPath {
    // Component and field are either both set or both null, so testing the field is enough.
    Engine::Component* component = nullptr;
    const Engine::Field* field = nullptr;
    char part = 0;  // x, y, z, r, g, b, a or 0
};
// Splits at the first dot: "SpriteRenderer.color.a" gives the component "SpriteRenderer" and the
// rest "color.a", which becomes the field "color" and the part 'a'. An unknown component, a
// component without a table or an unknown field gives an empty result.
FieldPath FindField(Engine::GameObject& object, std::string_view property) {
    const auto dot = property.find('.');
    if (dot == std::string_view::npos) return {};
    Engine::Component* c = object.GetComponent(property.substr(0, dot));
    if (!c || !c->fieldTable()) return {};
    std::string_view rest = property.substr(dot + 1);
    char part = 0;
    // Any single character after a last dot is taken as the part; whether the field has such a
    // part is left to PartOf. The size test makes sure a field name remains in front of the
    // suffix.
    if (rest.size() > 2 && rest[rest.size() - 2] == '.') {
        part = rest.back();
        rest.remove_suffix(2);
    }
    const Engine::Field* f = c->fieldTable()->Find(rest);
    return f ? FieldPath{c, f, part} : FieldPath{};
}

// The result points into `v` itself, so it must be used while `v` lives and keeps its type. Null
// means that the value has no such part, for example 'r' on a vector or 'z' on a Vector2.
float* PartOf(Engine::FieldValue& v, char part) {
    if (auto* c = std::get_if<Engine::Color>(&v)) {
        switch (part) {
            case 'r':
                return &c->r;
            case 'g':
                return &c->g;
            case 'b':
                return &c->b;
            case 'a':
                return &c->a;
            default:
                return nullptr;
        }
    }
    if (auto* v3 = std::get_if<Engine::Vector3>(&v)) {
        return part == 'x' ? &v3->x : part == 'y' ? &v3->y : part == 'z' ? &v3->z : nullptr;
    }
    if (auto* v2 = std::get_if<Engine::Vector2>(&v))
        return part == 'x' ? &v2->x : part == 'y' ? &v2->y : nullptr;
    return nullptr;
}

FloatSetter TableFloat(Engine::GameObject& object, std::string_view property) {
    const FieldPath fp = FindField(object, property);
    if (!fp.field) return {};
    Engine::ComponentRef<> ref(fp.component);
    const Engine::Field* field = fp.field;
    if (fp.part == 0) {
        if (field->type == Engine::FieldType::Float) {
            return [ref, field](float v) {
                if (Engine::Component* c = ref.get()) field->set(*c, Engine::FieldValue(v));
            };
        }
        // Curves yield floats, so an int field gets the nearest whole number, with halves going
        // away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        if (field->type == Engine::FieldType::Int) {
            return [ref, field](float v) {
                if (Engine::Component* c = ref.get())
                    field->set(*c, Engine::FieldValue(static_cast<int>(std::lround(v))));
            };
        }
        return {};
    }
    // The default value stands in for the live one to learn whether the field's type has this
    // part. Without this test an unknown part would bind to a setter that does nothing, and
    // BindFloat would stop before asking the added resolvers.
    Engine::FieldValue probe = field->defaultValue;
    if (!PartOf(probe, fp.part)) return {};
    const char part = fp.part;
    return [ref, field, part](float v) {
        Engine::Component* c = ref.get();
        if (!c) return;
        // A field is read and written as a whole, so the current value is fetched, one part is
        // changed and the rest goes back unaltered.
        Engine::FieldValue value = field->get(*c);
        if (float* p = PartOf(value, part)) {
            *p = v;
            field->set(*c, value);
        }
    };
}

// Accepts only whole fields whose default value holds a string; a name with a part suffix is
// refused.
TextSetter TableText(Engine::GameObject& object, std::string_view property) {
    const FieldPath fp = FindField(object, property);
    if (!fp.field || fp.part != 0 || !std::holds_alternative<std::string>(fp.field->defaultValue)) return {};
    Engine::ComponentRef<> ref(fp.component);
    const Engine::Field* field = fp.field;
    return [ref, field](const std::string& v) {
        if (Engine::Component* c = ref.get()) field->set(*c, Engine::FieldValue(v));
    };
}

}  // namespace

// Resolvers are asked in the order they were added. Setters bound earlier are not affected by a
// later addition.
void AddFieldResolver(FieldResolver resolver) {
    Resolvers().push_back(std::move(resolver));
}

Engine::GameObject* ResolvePath(Engine::GameObject& root, std::string_view path) {
    return path.empty() ? &root : root.FindChild(path);
}

// The order sets precedence: a resolver cannot replace a transform axis or a table field, because
// it is asked only when both have given nothing.
FloatSetter BindFloat(Engine::GameObject& object, std::string_view property) {
    using T = Engine::Transform;
    if (const int a = Axis(property, "position"); a >= 0)
        return AxisSetter<&T::localPosition, &T::SetLocalPosition>(object, a);
    if (const int a = Axis(property, "scale"); a >= 0)
        return AxisSetter<&T::localScale, &T::SetLocalScale>(object, a);
    if (const int a = Axis(property, "rotation"); a >= 0)
        return AxisSetter<&T::localEulerAngles, &T::SetLocalEulerAngles>(object, a);
    if (FloatSetter s = TableFloat(object, property)) return s;
    for (const FieldResolver& r : Resolvers()) {
        // A resolver may supply only one of its two functions; calling an empty std::function
        // would throw.
        if (!r.floats) continue;
        if (FloatSetter s = r.floats(object, property)) return s;
    }
    return {};
}

TextSetter BindText(Engine::GameObject& object, std::string_view property) {
    if (TextSetter s = TableText(object, property)) return s;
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
        // Sampling repeats the same flag frame after frame, so SetActive is called only when the
        // object's own flag really changes.
        if (Engine::GameObject* o = ref.get(); o && o->activeSelf() != active) o->SetActive(active);
    };
}

}  // namespace Anim
