/*
 * Turns JSON object descriptions into detached GameObject trees, and live trees back into JSON or
 * into copies. ExpandTemplates first replaces every "prefab" node by the content of its template,
 * with overrides applied, so that BuildTree sees only plain nodes. BuildTree then creates objects
 * and components, and sets reference fields last, once all possible targets exist. WriteTree and
 * CopyTree work from live objects and expand no templates. Most bad input is logged and skipped,
 * so one broken node or component does not stop the rest of the tree.
 */
#include "platform/engine/detail/ObjectBuilder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TreeData.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

// Both keys are added to nodes during expansion and read back by BuildTree, which uses them to
// name the file in messages and to find where a path with a leading '/' starts.
constexpr const char* kSourceKey = "__source";      // file a template root came from
constexpr const char* kTemplateRootKey = "__root";  // marks the root of a template instance

// A chain of "a", "b" with "a" as last reads "a -> b -> a".
std::string Join(const std::vector<std::string>& chain, std::string_view last) {
    std::string out;
    for (const auto& c : chain)
        out += c + " -> ";
    return out + std::string(last);
}

// The child node at `path` ("a/b", "" or "." for the node itself), or null.
nlohmann::ordered_json* FindNode(nlohmann::ordered_json& node, std::string_view path) {
    nlohmann::ordered_json* at = &node;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        start = end + 1;
        // Skipping empty parts makes "/a//b" the same as "a/b".
        if (part.empty() || part == ".") continue;
        auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        nlohmann::ordered_json* next = nullptr;
        for (auto& child : *children) {
            // A child without a name matches "GameObject", the name BuildTree will give it. Of
            // several children with the same name, the first is taken.
            if (child.is_object() && child.value("name", std::string("GameObject")) == part) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Changes the expanded template in place. A bad path or entry is reported and skipped while the
// others still apply; false comes back only when the overrides as a whole are not an object.
bool ApplyOverrides(nlohmann::ordered_json& root, const nlohmann::ordered_json& overrides, const std::string& where,
                    std::vector<std::string>* problems) {
    auto report = [&](const std::string& what) {
        const std::string line = where + ": " + what;
        Log::Error(line);
        // The list is optional: with a null pointer the problem is only logged.
        if (problems) problems->push_back(line);
    };
    if (!overrides.is_object()) {
        report("\"overrides\" must be an object of object paths");
        return false;
    }
    for (const auto& [path, changes] : overrides.items()) {
        // Looked up afresh for each path, so a "name" override takes effect at once: after "a" is
        // renamed to "b", later paths in the same object must say "b".
        nlohmann::ordered_json* node = FindNode(root, path);
        if (!node) {
            report("override of a missing object '" + path + "'");
            continue;
        }
        if (!changes.is_object()) {
            report("override of '" + path + "' must be an object");
            continue;
        }
        for (const auto& [key, value] : changes.items()) {
            if (key == "active" || key == "position" || key == "scale" || key == "rotation" ||
                key == "name") {
                (*node)[key] = value;
                continue;
            }
            // A component class: merge its settings.
            auto components = node->find("components");
            nlohmann::ordered_json* entry = nullptr;
            if (components != node->end() && components->is_array()) {
                for (auto& c : *components) {
                    // Only the first component of this class is changed when the object has
                    // several.
                    if (c.is_object() && c.value("type", std::string()) == key) {
                        entry = &c;
                        break;
                    }
                }
            }
            if (!entry) {
                report("override of '" + path + "': it has no component " + key);
                continue;
            }
            if (!value.is_object()) {
                report("override of '" + path + "' " + key + " must be an object of fields");
                continue;
            }
            // "enabled" belongs to the component entry itself, beside "settings", so it is kept
            // out of the field loop below.
            if (value.contains("enabled")) (*entry)["enabled"] = value["enabled"];
            nlohmann::ordered_json& settings = (*entry)["settings"];
            // Indexing a missing key creates a null, which is turned into an object here so that
            // fields can be added. The merge is one level deep: {"a": 1, "b": 2} with the override
            // {"b": 3} gives {"a": 1, "b": 3}, and a nested value is replaced whole.
            if (!settings.is_object()) settings = nlohmann::ordered_json::object();
            for (const auto& [field, v] : value.items()) {
                if (field != "enabled") settings[field] = v;
            }
        }
    }
    return true;
}

// Returns a copy of the node with all templates below it filled in. Null means a refused instance,
// already reported, which the caller leaves out. `file` serves the messages; `chain` holds the
// templates now being expanded, outermost first.
nlohmann::ordered_json Expand(const nlohmann::ordered_json& node, const std::string& file, std::vector<std::string>& chain,
                      std::vector<std::string>* problems) {
    if (!node.is_object()) return node;
    nlohmann::ordered_json out;
    if (auto prefab = node.find("prefab"); prefab != node.end()) {
        const std::string where = file + ": instance '" + node.value("name", std::string("?")) + "'";
        if (!prefab->is_string()) {
            const std::string line = where + ": \"prefab\" must be a template path";
            Log::Error(line);
            if (problems) problems->push_back(line);
            return nullptr;
        }
        const std::string path = prefab->get<std::string>();
        // Only templates still open count as a cycle. With "a" and "b" open, a node that asks for
        // "a" is refused, since expanding it would never end; two siblings may both use "a",
        // because each is popped when done.
        if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
            const std::string line = where + ": template cycle " + Join(chain, path) + "; refused";
            Log::Error(line);
            if (problems) problems->push_back(line);
            return nullptr;
        }
        const auto resource = Resources::Load(path);
        if (!resource || !resource->IsTemplate()) {
            const std::string line = where + ": no template '" + path + "'";
            Log::Error(line);
            if (problems) problems->push_back(line);
            return nullptr;
        }
        chain.push_back(path);
        out = Expand(*resource->json(), path, chain, problems);
        chain.pop_back();
        if (out.is_null()) return nullptr;
        // Set after the recursive call, so when a template's root is itself an instance, the outer
        // template's path replaces the inner one.
        out[kSourceKey] = path;
        out[kTemplateRootKey] = true;
        // The instance's own values win over the template's root; a key that the instance omits
        // keeps the template's value.
        for (const char* key : {"name", "active", "position", "scale", "rotation"}) {
            if (auto it = node.find(key); it != node.end()) out[key] = *it;
        }
        // Overrides come before the instance's extra children are added, so their paths reach only
        // objects of the template.
        if (auto it = node.find("overrides"); it != node.end()) ApplyOverrides(out, *it, where, problems);
        if (auto it = node.find("children"); it != node.end() && it->is_array()) {
            for (const auto& child : *it) {
                // Extra children are written in the instance's file, not in the template, so
                // messages about them name `file`.
                auto expanded = Expand(child, file, chain, problems);
                if (!expanded.is_null()) out["children"].push_back(std::move(expanded));
            }
        }
        return out;
    }
    out = node;
    if (auto it = out.find("children"); it != out.end() && it->is_array()) {
        // The list is rebuilt rather than edited, which drops refused children and keeps the order
        // of the others.
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (const auto& child : *it) {
            auto expanded = Expand(child, file, chain, problems);
            if (!expanded.is_null()) kept.push_back(std::move(expanded));
        }
        *it = std::move(kept);
    }
    return out;
}

}  // namespace

nlohmann::ordered_json ExpandTemplates(const nlohmann::ordered_json& node, std::string_view file,
                               std::vector<std::string>* problems) {
    std::vector<std::string> chain;
    // The file itself opens the chain, so a template that contains an instance of itself is
    // refused at the first level.
    if (!file.empty()) chain.emplace_back(file);
    auto out = Expand(node, std::string(file.empty() ? "template" : file), chain, problems);
    // When the root is an instance, Expand has already marked it with its template's path, and
    // that mark stays.
    if (out.is_object() && !file.empty() && !out.contains(kSourceKey)) out[kSourceKey] = std::string(file);
    return out;
}

// Walks live objects from `from`, or from the template root when the path starts with '/'. For
// example, "../Label" is a sibling named Label. An empty path gives the starting object; a missing
// child, or ".." above a root, gives null.
GameObject* ResolvePath(GameObject& from, GameObject* templateRoot, std::string_view path) {
    GameObject* at = &from;
    std::size_t start = 0;
    if (!path.empty() && path.front() == '/') {
        at = templateRoot ? templateRoot : &from;
        start = 1;
    }
    // A null `at` ends the walk, so neither a failed step nor a step above the root is followed
    // further.
    while (at && start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent();
            continue;
        }
        GameObject* next = nullptr;
        for (int i = 0; i < at->childCount(); ++i) {
            if (at->GetChild(i)->name() == part) {
                next = at->GetChild(i);
                break;
            }
        }
        at = next;
    }
    return at;
}

// Writes only what differs from the defaults that BuildTree fills in, so an untouched active
// object yields just its name. The children follow recursively in sibling order.
nlohmann::ordered_json WriteTree(const GameObject& object) {
    nlohmann::ordered_json out;
    out["name"] = object.name();
    if (!object.activeSelf()) out["active"] = false;
    const Transform& t = object.transform();
    auto vec = [](Vector3 v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); };
    if (t.localPosition() != Vector3::zero()) out["position"] = vec(t.localPosition());
    if (t.localScale() != Vector3::one()) out["scale"] = vec(t.localScale());
    if (t.localEulerAngles() != Vector3::zero()) out["rotation"] = vec(t.localEulerAngles());
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : object.components()) {
        // Without a class name there is no "type" to write, and the entry could not be created
        // again.
        if (c->className().empty()) continue;
        nlohmann::ordered_json entry{{"type", c->className()}};
        if (!c->enabled()) entry["enabled"] = false;
        if (const FieldTable* table = c->fieldTable()) {
            auto fields = WriteFields(*c, *table);
            if (!fields.empty()) entry["settings"] = std::move(fields);
        }
        components.push_back(std::move(entry));
    }
    if (!components.empty()) out["components"] = std::move(components);
    if (object.childCount() > 0) {
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (int i = 0; i < object.childCount(); ++i)
            children.push_back(WriteTree(*object.GetChild(i)));
        out["children"] = std::move(children);
    }
    return out;
}

}  // namespace Engine

namespace Engine::detail {

namespace {

// Reads [x, y] or [x, y, z]; anything else keeps `fallback` and is reported.
Vector3 ReadVector(const nlohmann::ordered_json& node, const char* key, Vector3 fallback, const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    const auto& v = *it;
    // Strings, nulls and nested lists inside the array are refused too, so the conversions below
    // see only numbers.
    if (!v.is_array() || v.size() < 2 || v.size() > 3 ||
        !std::all_of(v.begin(), v.end(), [](const nlohmann::ordered_json& n) { return n.is_number(); })) {
        Log::Warning(where + ": \"" + key + "\" must be a list of 2 or 3 numbers");
        return fallback;
    }
    // Two numbers leave z at the fallback: a scale of [2, 2] becomes (2, 2, 1), a position of [5,
    // 6] becomes (5, 6, 0).
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : fallback.z};
}

// A reference field waiting for its target: the object its path starts from, the template root for
// paths with '/', and the text that opens the warning.
struct PendingRefAt {
    PendingRef ref;
    GameObject* holder;
    GameObject* templateRoot;
    std::string where;
};

}  // namespace

namespace {
thread_local std::string t_source_file;  // the file BuildTreeFrom is building
}

std::unique_ptr<GameObject> BuildTreeFrom(const nlohmann::ordered_json& node, std::string_view file) {
    // The previous name is put back afterwards, so a build started during another build on this
    // thread leaves the outer one's name intact.
    std::string saved = std::move(t_source_file);
    t_source_file = std::string(file);
    auto tree = BuildTree(node);
    t_source_file = std::move(saved);
    return tree;
}

// Works in two passes: build creates the whole tree and collects reference fields, then the loop
// at the end resolves them. The result is detached and owned by the caller; null means the root
// node was unusable.
std::unique_ptr<GameObject> BuildTree(const nlohmann::ordered_json& input) {
    const std::string file = t_source_file;
    const nlohmann::ordered_json expanded = ExpandTemplates(input, file);
    if (!expanded.is_object()) {
        // A null result from an object means a refused instance that Expand has already reported.
        // Logging here covers the other cases, such as an input that is a list or a null.
        if (!expanded.is_null() || !input.is_object())
            Log::Error("object template: a node must be a JSON object");
        return nullptr;
    }
    std::vector<PendingRefAt> pending;
    // Held in a std::function so that the lambda can call itself for children. A node is refused
    // before any of its components exist, so no pending reference points into a dropped object.
    std::function<std::unique_ptr<GameObject>(const nlohmann::ordered_json&, const std::string&, const std::string&,
                                              GameObject*)>
        build = [&](const nlohmann::ordered_json& node, const std::string& source, const std::string& parentPath,
                    GameObject* templateRoot) -> std::unique_ptr<GameObject> {
        if (!node.is_object()) {
            Log::Error(source + ": object under '" + parentPath + "': a node must be a JSON object");
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
        // Children inherit the file of the nearest marked node above them.
        const std::string here = node.value(kSourceKey, source);
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string where = (here.empty() ? std::string("object") : here) + ": object '" + path + "'";
        auto object = World::NewDetached(name);
        // A template instance starts a new scope for '/' paths, and the top object does so when
        // nothing encloses it. Objects below inherit the pointer.
        if (node.value(kTemplateRootKey, false) || !templateRoot) templateRoot = object.get();
        if (auto it = node.find("active"); it != node.end() && it->is_boolean())
            object->active_self_ = it->get<bool>();

        Transform& t = object->transform();
        t.SetLocalPosition(ReadVector(node, "position", Vector3::zero(), where));
        t.SetLocalScale(ReadVector(node, "scale", Vector3::one(), where));
        t.SetLocalEulerAngles(ReadVector(node, "rotation", Vector3::zero(), where));

        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                Log::Warning(where + ": \"components\" must be a list");
            } else {
                for (const auto& entry : *it) {
                    const auto type = entry.is_object() ? entry.value("type", std::string()) : std::string();
                    auto component = ComponentRegistry::Create(type);
                    if (!component) {
                        Log::Error(where + ": no component class named '" + type + "'");
                        continue;
                    }
                    if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean())
                        component->SetEnabled(en->get<bool>());
                    // Static, so the reference below stays valid, and both branches of the choice
                    // are objects that need no copy.
                    static const nlohmann::ordered_json kEmpty = nlohmann::ordered_json::object();
                    auto s = entry.find("settings");
                    const nlohmann::ordered_json& settings = s != entry.end() ? *s : kEmpty;
                    Component* c = World::AttachQuiet(*object, std::move(component));
                    // Kept for CopyTree, which shares this object between the original and its
                    // re-created copies.
                    c->settings_ = std::make_shared<const nlohmann::ordered_json>(settings);
                    if (const FieldTable* table = c->fieldTable()) {
                        std::vector<PendingRef> refs;
                        World::Guard("Configure", *c, [&] {
                            // Reference fields come back in refs instead of being set, as their
                            // targets may not be built yet.
                            ApplyFields(*c, *table, settings, {here, path}, &refs);
                        });
                        for (auto& r : refs)
                            pending.push_back({std::move(r), object.get(), templateRoot, where + " " + type});
                    } else {
                        World::Guard("Configure", *c, [&] { c->Configure(settings); });
                    }
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Log::Warning(where + ": \"children\" must be a list");
            } else {
                for (const auto& child : *it) {
                    if (auto built = build(child, here, path, templateRoot)) {
                        built->parent_ = object.get();
                        object->children_.push_back(std::move(built));
                    }
                }
            }
        }
        return object;
    };
    // The empty parent path makes the root's path its bare name; the null template root makes the
    // root its own scope.
    auto root = build(expanded, file, "", nullptr);
    // References are resolved once every object they may point at exists.
    for (auto& p : pending) {
        GameObject* target = ResolvePath(*p.holder, p.templateRoot, p.ref.path);
        if (!target) {
            Log::Warning(p.where + ": field \"" + p.ref.field->name + "\" refers to '" + p.ref.path +
                         "', which does not exist");
            continue;
        }
        p.ref.field->set(*p.ref.component, ObjectRef(target));
    }
    return root;
}

// Copies an object and its descendants into a detached tree. Each component is cloned through its
// copy function if it has one, otherwise created again by class name and filled from the original;
// if both fail it is left out with a warning.
std::unique_ptr<GameObject> CopyTree(const GameObject& original) {
    auto copy = World::NewDetached(original.name());
    copy->active_self_ = original.activeSelf();
    copy->transform().SetLocalPosition(original.transform().localPosition());
    copy->transform().SetLocalScale(original.transform().localScale());
    copy->transform().SetLocalEulerAngles(original.transform().localEulerAngles());
    for (const auto& c : original.components()) {
        if (c->destroyed_) continue;
        std::unique_ptr<Component> clone;
        if (c->clone_) clone = c->clone_(*c);
        // Also reached when the copy function returned null, as CloneByCopy does for a type that
        // cannot be copied.
        if (!clone && !c->class_name_.empty()) {
            clone = ComponentRegistry::Create(c->class_name_);
            if (clone) {
                clone->enabled_ = c->enabled_;
                clone->settings_ = c->settings_;
                // A component that was never given settings stays as the registry created it,
                // apart from the enabled flag.
                if (c->settings_) {
                    Component& fresh = *clone;
                    // The table is taken from the new component, while the values are read from
                    // the original.
                    if (const FieldTable* table = fresh.fieldTable()) {
                        // Copy the live values, not the loaded ones.
                        for (const Field& f : table->fields())
                            f.set(fresh, f.get(*c));
                    } else {
                        World::Guard("Configure", fresh, [&] { fresh.Configure(*c->settings_); });
                    }
                }
            }
        }
        if (!clone) {
            Log::Warning("Instantiate: a component of '" + original.name() +
                         "' can be neither copied nor re-created by class name; left out");
            continue;
        }
        World::AttachQuiet(*copy, std::move(clone));
    }
    for (int i = 0; i < original.childCount(); ++i) {
        auto child = CopyTree(*original.GetChild(i));
        // CopyTree always returns an object, so the child needs no null check, unlike in
        // BuildTree.
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

}  // namespace Engine::detail
