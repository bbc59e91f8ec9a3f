#pragma once
// One field table per component class: each field is declared once, with its name, type,
// default, getter and setter. Loading scene and template data, tweens by property name,
// animation tracks and writing a tree back all go through the table, so a field read from a
// file is the field a tween moves and the field written back.
//
//   class SpriteRenderer : public Engine::Component {
//     public:
//       std::string picture;
//       const Engine::FieldTable* fieldTable() const override { return &Fields(); }
//       static const Engine::FieldTable& Fields();
//   };
//   const Engine::FieldTable& SpriteRenderer::Fields() {
//       static const auto table = Engine::FieldTable::Make<SpriteRenderer>({
//           Engine::Member("picture", &SpriteRenderer::picture, Engine::FieldType::Picture),
//           Engine::Property<SpriteRenderer, int>("sortingOrder", &SpriteRenderer::order,
//                                                 &SpriteRenderer::SetOrder),
//       }, /*base table*/ nullptr, /*children looked up by name*/ {"Shape"});
//       return table;
//   }
//
// Defaults are read from a default-constructed instance when the table is made. Settings in
// data: an unknown key or a value of the wrong type is logged with the file and object path
// and the field keeps its value (its default, when freshly made). ObjectRef fields take
// {"ref": "relative/path"}, resolved once the whole tree is built (ObjectBuilder).
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace Engine {

class Component;
class GameObject;

enum class FieldType {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Color,
    Enum,        // an int index; data holds the name
    ObjectRef,   // data holds {"ref": "path"}
    Picture,     // a String naming a picture (checked against the picture assets)
    Sound,       // a String naming a sound resource
    Material,    // a String naming a material resource
    Template,    // a String naming an object template resource
    NumberList,  // [1, 2.5, ...]
    StringList,  // ["a", "b", ...]
    PointList,   // [[x, y], [x, y, z], ...]; the older text "x,y x,y,z" is read too
    Json,        // any JSON datum (lists of objects, nested settings): the setter checks it
};
const char* FieldTypeName(FieldType type);

using NumberList = std::vector<float>;
using StringList = std::vector<std::string>;
using PointList = std::vector<Vector3>;
// A datum of a Json field, kept as read.
struct JsonValue {
    nlohmann::ordered_json value;
    friend bool operator==(const JsonValue&, const JsonValue&) = default;
};
using FieldValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Color, ObjectRef, NumberList,
                                StringList, PointList, JsonValue>;

// Points written as text, "x,y" or "x,y,z" separated by spaces; none when any item is not one.
std::optional<PointList> ParsePointsText(std::string_view text);

struct Field {
    std::string name;
    FieldType type = FieldType::Float;
    FieldValue defaultValue;
    std::vector<std::string> enumNames;  // Enum: the names of the values 0, 1, ...
    std::function<FieldValue(const Component&)> get;
    std::function<void(Component&, const FieldValue&)> set;

    // The value a JSON datum stands for, none when it has the wrong type.
    std::optional<FieldValue> FromJson(const nlohmann::ordered_json& value) const;
    nlohmann::ordered_json ToJson(const FieldValue& value) const;
};

class FieldTable {
  public:
    // The table of a class that has no data fields: any setting given to it is reported.
    static const FieldTable& None();

    // `base` is the table of the base class (its fields come first); `children` are the child
    // paths the class looks up by name (checked by the data checker).
    template <class T>
    static FieldTable Make(std::initializer_list<Field> fields, const FieldTable* base = nullptr,
                           std::vector<std::string> children = {});

    const Field* Find(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<std::string>& children() const { return children_; }

  private:
    std::vector<Field> fields_;
    std::vector<std::string> children_;
};

// Where settings come from, for log lines: "file: object 'Root/Panel' UILabel: ...".
struct FieldSource {
    std::string file;
    std::string objectPath;
};

// A reference field waiting for its tree to be built.
struct PendingRef {
    Component* component;
    const Field* field;
    std::string path;
};

// Applies settings through the table, in the table's order; problems are logged and counted.
// Reference values are appended to `refs` when given (else they count as problems).
int ApplyFields(Component& component, const FieldTable& table, const nlohmann::ordered_json& settings,
                const FieldSource& source, std::vector<PendingRef>* refs = nullptr);
// Checks settings against the table without a component: the messages of every problem.
std::vector<std::string> CheckFields(const FieldTable& table, std::string_view className,
                                     const nlohmann::ordered_json& settings);
// The fields whose value differs from the default; references written relative to the holder.
nlohmann::ordered_json WriteFields(const Component& component, const FieldTable& table);

// By-name access for tweens and animation tracks. False / none when the component has no
// table, no such field, or the value's type does not fit it.
bool SetField(Component& component, std::string_view name, const FieldValue& value);
std::optional<FieldValue> GetField(const Component& component, std::string_view name);

// --- declaring fields -------------------------------------------------------------------------

namespace detail {
template <class V>
constexpr FieldType TypeOf() {
    if constexpr (std::is_same_v<V, bool>)
        return FieldType::Bool;
    else if constexpr (std::is_same_v<V, int>)
        return FieldType::Int;
    else if constexpr (std::is_same_v<V, float>)
        return FieldType::Float;
    else if constexpr (std::is_same_v<V, std::string>)
        return FieldType::String;
    else if constexpr (std::is_same_v<V, Vector2>)
        return FieldType::Vector2;
    else if constexpr (std::is_same_v<V, Vector3>)
        return FieldType::Vector3;
    else if constexpr (std::is_same_v<V, Color>)
        return FieldType::Color;
    else if constexpr (std::is_same_v<V, ObjectRef>)
        return FieldType::ObjectRef;
    else if constexpr (std::is_same_v<V, NumberList>)
        return FieldType::NumberList;
    else if constexpr (std::is_same_v<V, StringList>)
        return FieldType::StringList;
    else if constexpr (std::is_same_v<V, PointList>)
        return FieldType::PointList;
    else if constexpr (std::is_same_v<V, JsonValue>)
        return FieldType::Json;
    else
        static_assert(sizeof(V) == 0, "no field type for this member");
}
}  // namespace detail

// A data member. `type` may name a kind of String (Picture, Sound, Material, Template).
template <class T, class V>
Field Member(std::string name, V T::*member, std::optional<FieldType> type = std::nullopt) {
    Field f;
    f.name = std::move(name);
    f.type = type.value_or(detail::TypeOf<V>());
    f.get = [member](const Component& c) { return FieldValue(static_cast<const T&>(c).*member); };
    f.set = [member](Component& c, const FieldValue& v) { static_cast<T&>(c).*member = std::get<V>(v); };
    return f;
}

// An enum data member, written by name.
template <class T, class E>
Field EnumMember(std::string name, E T::*member, std::vector<std::string> names) {
    Field f;
    f.name = std::move(name);
    f.type = FieldType::Enum;
    f.enumNames = std::move(names);
    f.get = [member](const Component& c) {
        return FieldValue(static_cast<int>(static_cast<const T&>(c).*member));
    };
    f.set = [member](Component& c, const FieldValue& v) {
        static_cast<T&>(c).*member = static_cast<E>(std::get<int>(v));
    };
    return f;
}

// A getter and a setter (the setter may check, clamp or react).
template <class T, class V>
Field Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set,
               std::optional<FieldType> type = std::nullopt) {
    Field f;
    f.name = std::move(name);
    f.type = type.value_or(detail::TypeOf<V>());
    f.get = [get](const Component& c) { return FieldValue(get(static_cast<const T&>(c))); };
    f.set = [set](Component& c, const FieldValue& v) { set(static_cast<T&>(c), std::get<V>(v)); };
    return f;
}

// A setting richer than the field types (lists of objects, curves, clips), kept as the JSON it
// was given in `data` (a JSON object holding these settings by name, so that it is written back
// and copied as given) and applied by `apply`, which checks it and logs what is wrong. With
// `whole`, `apply` gets every such setting given so far (for settings read as one record);
// else only this one, as {name: value}.
template <class T>
Field JsonSetting(std::string name, nlohmann::ordered_json T::*data, void (T::*apply)(const nlohmann::ordered_json& settings),
                  bool whole = false) {
    Field f;
    f.name = name;
    f.type = FieldType::Json;
    f.get = [name, data](const Component& c) {
        const nlohmann::ordered_json& held = static_cast<const T&>(c).*data;
        const auto it = held.is_object() ? held.find(name) : held.end();
        return FieldValue(JsonValue{it == held.end() ? nlohmann::ordered_json() : *it});
    };
    f.set = [name, data, apply, whole](Component& c, const FieldValue& v) {
        T& t = static_cast<T&>(c);
        const nlohmann::ordered_json& value = std::get<JsonValue>(v).value;
        // A setting never given reads back as null (a copy of the component copies it so): it
        // sets nothing.
        if (value.is_null()) return;
        if (!(t.*data).is_object()) t.*data = nlohmann::ordered_json::object();
        (t.*data)[name] = value;
        if (whole)
            (t.*apply)(t.*data);
        else
            (t.*apply)(nlohmann::ordered_json{{name, value}});
    };
    return f;
}

template <class T>
FieldTable FieldTable::Make(std::initializer_list<Field> fields, const FieldTable* base,
                            std::vector<std::string> children) {
    FieldTable t;
    if (base) {
        t.fields_ = base->fields_;
        t.children_ = base->children_;
    }
    for (const auto& f : fields)
        t.fields_.push_back(f);
    for (auto& c : children)
        t.children_.push_back(std::move(c));
    const T probe{};
    for (auto& f : t.fields_)
        f.defaultValue = f.get(probe);
    return t;
}

}  // namespace Engine
