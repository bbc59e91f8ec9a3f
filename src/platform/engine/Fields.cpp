/*
 * Moves component fields between JSON and live objects. On loading, ApplyFields walks a class's
 * table, has Field::FromJson turn each datum into a FieldValue and passes that to the field's
 * setter, while object references are queued for the caller to resolve once their targets exist.
 * WriteFields runs the other way, from getter through ToJson, and leaves out what equals the
 * default. CheckFields makes the same type tests with no component at hand, and SetField and
 * GetField reach one field by name. All of them rely on FieldTable::Find to decide which of two
 * fields with the same name counts.
 */
#include "platform/engine/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Engine {
namespace {

// Both bounds are inclusive. The array test comes first because size() also answers for other
// kinds of JSON: 1 for a string or number, the key count for an object.
bool AllNumbers(const nlohmann::ordered_json& v, std::size_t min, std::size_t max) {
    return v.is_array() && v.size() >= min && v.size() <= max &&
           std::all_of(v.begin(), v.end(), [](const nlohmann::ordered_json& n) { return n.is_number(); });
}

// An empty file name reads as "settings", giving for example "settings: object 'Root/Panel'
// UILabel".
std::string Where(const FieldSource& s, std::string_view className) {
    std::string out = s.file.empty() ? std::string("settings") : s.file;
    out += ": object '" + s.objectPath + "' " + std::string(className);
    return out;
}

// The path from `from` to `to` in "../name/name" steps, "" when they share no root.
std::string RelativePath(const GameObject& from, const GameObject& to) {
    // Holds `from` and then its ancestors, nearest first, so an entry's index is the number of
    // steps up to it.
    std::vector<const GameObject*> up;
    for (const GameObject* o = &from; o; o = o->parent())
        up.push_back(o);
    std::vector<std::string> down;
    // Climbs from `to` until it meets an object in `up`, which is the nearest common ancestor. For
    // A/B/C to A/D, `up` is C, B, A and `down` is D; A has index 2, so the result is "../../D".
    for (const GameObject* o = &to; o; o = o->parent()) {
        const auto it = std::find(up.begin(), up.end(), o);
        if (it != up.end()) {
            std::string path;
            for (auto n = it - up.begin(); n > 0; --n)
                path += path.empty() ? ".." : "/..";
            // `down` was filled from the target upwards, so it is read backwards.
            for (auto d = down.rbegin(); d != down.rend(); ++d)
                path += (path.empty() ? "" : "/") + *d;
            // The path is empty here only when both are the same object; "." keeps that apart from
            // "", the answer for no shared root.
            return path.empty() ? "." : path;
        }
        down.push_back(o->name());
    }
    return {};
}

}  // namespace

// "1,2 3,4,5" gives (1, 2, 0) and (3, 4, 5). Blank text gives an empty list, not nullopt.
std::optional<PointList> ParsePointsText(std::string_view text) {
    PointList read;
    std::istringstream in{std::string(text)};
    std::string item;
    while (in >> item) {
        const auto commas = std::count(item.begin(), item.end(), ',');
        // One or two commas mean two or three parts, so a lone number or a fourth coordinate is
        // refused before anything is read.
        if (commas < 1 || commas > 2) return std::nullopt;
        float v[3] = {0, 0, 0};
        int n = 0;
        std::size_t at = 0;
        while (n < 3) {
            const std::size_t comma = item.find(',', at);
            const std::string part =
                item.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            char* end = nullptr;
            const float f = std::strtof(part.c_str(), &end);
            // strtof stops at the first character it cannot use, so the end test refuses "1x". An
            // empty part, as in "1,", would pass that test and read as 0, hence its own check.
            // isfinite refuses "nan", "inf" and numbers too large for a float, such as "1e99".
            if (part.empty() || end != part.c_str() + part.size() || !std::isfinite(f)) return std::nullopt;
            v[n++] = f;
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        read.push_back({v[0], v[1], v[2]});
    }
    return read;
}

// The phrases are worded to follow "must be" in the messages of ApplyFields and CheckFields.
const char* FieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::Bool:
            return "a boolean";
        case FieldType::Int:
            return "an integer";
        case FieldType::Float:
            return "a number";
        case FieldType::String:
            return "a text";
        case FieldType::Vector2:
            return "a list of 2 numbers";
        case FieldType::Vector3:
            return "a list of 2 or 3 numbers";
        case FieldType::Color:
            return "a colour (\"rrggbb\", \"rrggbbaa\" or [r, g, b, a])";
        case FieldType::Enum:
            return "one of the names";
        case FieldType::ObjectRef:
            return "a reference {\"ref\": \"path\"}";
        case FieldType::Picture:
            return "a picture name";
        case FieldType::Sound:
            return "a sound name";
        case FieldType::Material:
            return "a material path";
        case FieldType::Template:
            return "a template path";
        case FieldType::NumberList:
            return "a list of numbers";
        case FieldType::StringList:
            return "a list of texts";
        case FieldType::PointList:
            return "a list of points [[x, y], ...]";
        case FieldType::Json:
            return "a JSON value";
    }
    return "a value";
}

// A case that accepts the datum returns at once; a break leads to nullopt. Kinds are not converted
// into each other: the text "5" is no number and 1 is no boolean.
std::optional<FieldValue> Field::FromJson(const nlohmann::ordered_json& v) const {
    switch (type) {
        case FieldType::Bool:
            if (v.is_boolean()) return FieldValue(v.get<bool>());
            break;
        case FieldType::Int:
            if (v.is_number_integer()) return FieldValue(v.get<int>());
            // A whole number written as a float is accepted: 3.0 gives 3, while 3.5 is cut to 3,
            // compares unequal and is refused.
            if (v.is_number_float() &&
                v.get<double>() == static_cast<double>(static_cast<int>(v.get<double>())))
                return FieldValue(static_cast<int>(v.get<double>()));
            break;
        case FieldType::Float:
            if (v.is_number()) return FieldValue(v.get<float>());
            break;
        // These kinds share one stored type. Whether the named picture, sound or other resource
        // exists is not tested here.
        case FieldType::String:
        case FieldType::Picture:
        case FieldType::Sound:
        case FieldType::Material:
        case FieldType::Template:
            if (v.is_string()) return FieldValue(v.get<std::string>());
            break;
        case FieldType::Vector2:
            if (AllNumbers(v, 2, 2)) return FieldValue(Vector2{v[0].get<float>(), v[1].get<float>()});
            break;
        case FieldType::Vector3:
            // With two numbers z becomes 0, so [4, 5] gives (4, 5, 0).
            if (AllNumbers(v, 2, 3))
                return FieldValue(
                    Vector3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.f});
            break;
        case FieldType::Color: {
            Color c;
            if (ColorFromJson(v, c)) return FieldValue(c);
            break;
        }
        case FieldType::Enum:
            if (v.is_string()) {
                // The position in enumNames is the value: with names "left", "center", "right",
                // the datum "right" gives 2. The match is exact, letter case included.
                const auto it = std::find(enumNames.begin(), enumNames.end(), v.get<std::string>());
                if (it != enumNames.end()) return FieldValue(static_cast<int>(it - enumNames.begin()));
            }
            break;
        case FieldType::ObjectRef:
            break;  // references are resolved by the builder
        case FieldType::NumberList:
            // The upper bound is the array's own size, so only the element types matter and []
            // gives an empty list.
            if (AllNumbers(v, 0, v.size())) {
                NumberList out;
                for (const auto& n : v)
                    out.push_back(n.get<float>());
                return FieldValue(std::move(out));
            }
            break;
        case FieldType::StringList:
            if (v.is_array() &&
                std::all_of(v.begin(), v.end(), [](const nlohmann::ordered_json& n) { return n.is_string(); })) {
                StringList out;
                for (const auto& n : v)
                    out.push_back(n.get<std::string>());
                return FieldValue(std::move(out));
            }
            break;
        case FieldType::PointList:
            if (v.is_string()) {
                if (auto points = ParsePointsText(v.get<std::string>()))
                    return FieldValue(std::move(*points));
                break;
            }
            // The length is tested point by point, so one list may mix [x, y] and [x, y, z].
            if (v.is_array() && std::all_of(v.begin(), v.end(),
                                            [](const nlohmann::ordered_json& p) { return AllNumbers(p, 2, 3); })) {
                PointList out;
                for (const auto& p : v)
                    out.push_back(
                        {p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.f});
                return FieldValue(std::move(out));
            }
            break;
        case FieldType::Json:
            // Takes any datum, null included, so a Json field never fails here and its setter has
            // to judge the content.
            return FieldValue(JsonValue{v});
    }
    return std::nullopt;
}

// The branch follows the type held in `value`, not the field's `type`; that is consulted only for
// an int, to tell an Enum from a plain number.
nlohmann::ordered_json Field::ToJson(const FieldValue& value) const {
    return std::visit(
        [&](const auto& v) -> nlohmann::ordered_json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Vector2>)
                return nlohmann::ordered_json::array({v.x, v.y});
            else if constexpr (std::is_same_v<V, Vector3>)
                return nlohmann::ordered_json::array({v.x, v.y, v.z});
            else if constexpr (std::is_same_v<V, Color>)
                return ColorToJson(v);
            else if constexpr (std::is_same_v<V, ObjectRef>)
                return nullptr;  // WriteFields handles them
            else if constexpr (std::is_same_v<V, JsonValue>)
                return v.value;
            else if constexpr (std::is_same_v<V, PointList>) {
                nlohmann::ordered_json out = nlohmann::ordered_json::array();
                // A z of 0 is dropped and FromJson puts it back, so (1, 2, 0) is written as [1, 2]
                // and reads back unchanged.
                for (const Vector3& p : v)
                    out.push_back(p.z == 0 ? nlohmann::ordered_json::array({p.x, p.y})
                                           : nlohmann::ordered_json::array({p.x, p.y, p.z}));
                return out;
            } else if constexpr (std::is_same_v<V, int>) {
                // An index outside enumNames is written as the bare number instead of reading past
                // the list.
                if (type == FieldType::Enum && v >= 0 && v < static_cast<int>(enumNames.size()))
                    return enumNames[v];
                return v;
            } else
                return v;
        },
        value);
}

const FieldTable& FieldTable::None() {
    static const FieldTable table;
    return table;
}

const Field* FieldTable::Find(std::string_view name) const {
    // Later declarations (a derived class) win over earlier ones of the same name.
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
        // The pointer leads into fields_, so it holds only while the table lives unchanged.
        // Callers compare it by address to spot a shadowed field.
        if (it->name == name) return &*it;
    }
    return nullptr;
}

namespace {

// Messages for the keys of `settings` that the table does not know.
void UnknownKeys(const FieldTable& table, const nlohmann::ordered_json& settings,
                 const std::function<void(std::string)>& report) {
    for (const auto& [key, value] : settings.items()) {
        if (!table.Find(key)) report("has no field \"" + key + "\"");
    }
}

// "ref" must be the only key: {"ref": "a", "x": 1} is not a reference.
bool IsRef(const nlohmann::ordered_json& v) {
    return v.is_object() && v.size() == 1 && v.contains("ref") && v["ref"].is_string();
}

}  // namespace

int ApplyFields(Component& component, const FieldTable& table, const nlohmann::ordered_json& settings,
                const FieldSource& source, std::vector<PendingRef>* refs) {
    int problems = 0;
    const std::string& cls = component.className();
    // Logging and counting go together, so the result equals the number of warnings logged here;
    // what a setter finds wrong by itself is not included.
    auto report = [&](const std::string& what) {
        ++problems;
        Log::Warning(Where(source, cls) + ": " + what);
    };
    if (!settings.is_object()) {
        // Null counts as no settings given and is no problem.
        if (!settings.is_null()) report("settings must be a JSON object");
        return problems;
    }
    UnknownKeys(table, settings, report);
    // Walking the table instead of the JSON makes setters run in declaration order, base class
    // fields first, whatever the order in the data. Setters that depend on earlier fields can rely
    // on this.
    for (const Field& f : table.fields()) {
        const auto it = settings.find(f.name);
        if (it == settings.end()) continue;
        // Without this, a value meant for the derived field would also be checked against the base
        // field's type and passed to its setter.
        if (table.Find(f.name) != &f) continue;  // shadowed by a derived field of that name
        if (f.type == FieldType::ObjectRef) {
            // Null clears the reference at once, but a path has to wait. The queued entry holds
            // raw pointers to the component and the field, so both must outlive it.
            if (it->is_null()) {
                f.set(component, ObjectRef());
            } else if (IsRef(*it) && refs) {
                refs->push_back({&component, &f, (*it)["ref"].get<std::string>()});
            } else {
                report("field \"" + f.name + "\" must be " + FieldTypeName(f.type) + "; default kept");
            }
            continue;
        }
        const auto value = f.FromJson(*it);
        if (!value) {
            report("field \"" + f.name + "\" must be " + FieldTypeName(f.type) + "; default kept");
            continue;
        }
        f.set(component, *value);
    }
    return problems;
}

std::vector<std::string> CheckFields(const FieldTable& table, std::string_view className,
                                     const nlohmann::ordered_json& settings) {
    std::vector<std::string> out;
    auto report = [&](std::string what) { out.push_back(std::string(className) + " " + what); };
    if (!settings.is_object()) {
        if (!settings.is_null()) report("settings must be a JSON object");
        return out;
    }
    UnknownKeys(table, settings, report);
    for (const auto& [key, value] : settings.items()) {
        const Field* f = table.Find(key);
        if (!f) continue;
        // References are tested apart because FromJson returns nullopt for every ObjectRef.
        const bool ok = f->type == FieldType::ObjectRef ? (value.is_null() || IsRef(value))
                                                        : f->FromJson(value).has_value();
        if (!ok) report("field \"" + key + "\" must be " + FieldTypeName(f->type));
    }
    return out;
}

nlohmann::ordered_json WriteFields(const Component& component, const FieldTable& table) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Field& f : table.fields()) {
        if (table.Find(f.name) != &f) continue;
        const FieldValue v = f.get(component);
        if (f.type == FieldType::ObjectRef) {
            const GameObject* target = std::get<ObjectRef>(v).get();
            // An unset reference is left out, and so is one whose target shares no root with the
            // holder, since no relative path exists.
            if (!target) continue;
            const std::string path = RelativePath(*component.gameObject(), *target);
            if (!path.empty()) out[f.name] = {{"ref", path}};
            continue;
        }
        if (v == f.defaultValue) continue;
        out[f.name] = f.ToJson(v);
    }
    return out;
}

bool SetField(Component& component, std::string_view name, const FieldValue& value) {
    const FieldTable* table = component.fieldTable();
    const Field* f = table ? table->Find(name) : nullptr;
    // Compares the variant alternative, not the FieldType: an Enum takes its int index and a
    // Picture a std::string, but an int for a Float field is refused. Setters made by Member use
    // std::get, which would throw on a mismatch.
    if (!f || value.index() != f->defaultValue.index()) return false;
    f->set(component, value);
    return true;
}

// The value comes in its stored form, so an Enum gives its index and not its name.
std::optional<FieldValue> GetField(const Component& component, std::string_view name) {
    const FieldTable* table = component.fieldTable();
    const Field* f = table ? table->Find(name) : nullptr;
    if (!f) return std::nullopt;
    return f->get(component);
}

}  // namespace Engine
