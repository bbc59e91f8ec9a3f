#include "platform/engine/detail/ObjectBuilder.h"

#include <algorithm>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/World.h"

namespace Engine::detail {

namespace {

// Reads [x, y] or [x, y, z]; anything else keeps `fallback` and is reported.
Vector3 ReadVector(const nlohmann::json& node, const char* key, Vector3 fallback, const std::string& owner) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    const auto& v = *it;
    if (!v.is_array() || v.size() < 2 || v.size() > 3 ||
        !std::all_of(v.begin(), v.end(), [](const nlohmann::json& n) { return n.is_number(); })) {
        Log::Warning("object '" + owner + "': \"" + key + "\" must be a list of 2 or 3 numbers");
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : fallback.z};
}

}  // namespace

std::unique_ptr<GameObject> BuildTree(const nlohmann::json& node) {
    if (!node.is_object()) {
        Log::Error("object template: a node must be a JSON object");
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    auto object = World::NewDetached(name);
    if (auto it = node.find("active"); it != node.end() && it->is_boolean())
        object->active_self_ = it->get<bool>();

    Transform& t = object->transform();
    t.SetLocalPosition(ReadVector(node, "position", Vector3::zero(), name));
    t.SetLocalScale(ReadVector(node, "scale", Vector3::one(), name));
    t.SetLocalEulerAngles(ReadVector(node, "rotation", Vector3::zero(), name));

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            Log::Warning("object '" + name + "': \"components\" must be a list");
        } else {
            for (const auto& entry : *it) {
                const auto type = entry.is_object() ? entry.value("type", std::string()) : std::string();
                auto component = ComponentRegistry::Create(type);
                if (!component) {
                    Log::Error("object '" + name + "': no component class named '" + type + "'");
                    continue;
                }
                if (auto en = entry.find("enabled"); en != entry.end() && en->is_boolean())
                    component->SetEnabled(en->get<bool>());
                static const nlohmann::json kEmpty = nlohmann::json::object();
                auto s = entry.find("settings");
                const nlohmann::json& settings = s != entry.end() ? *s : kEmpty;
                Component* c = World::AttachQuiet(*object, std::move(component));
                c->settings_ = std::make_shared<const nlohmann::json>(settings);
                World::Guard("Configure", *c, [&] { c->Configure(settings); });
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Log::Warning("object '" + name + "': \"children\" must be a list");
        } else {
            for (const auto& child : *it) {
                if (auto built = BuildTree(child)) {
                    built->parent_ = object.get();
                    object->children_.push_back(std::move(built));
                }
            }
        }
    }
    return object;
}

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
        if (!clone && !c->class_name_.empty()) {
            clone = ComponentRegistry::Create(c->class_name_);
            if (clone) {
                clone->enabled_ = c->enabled_;
                clone->settings_ = c->settings_;
                if (c->settings_) {
                    Component& fresh = *clone;
                    World::Guard("Configure", fresh, [&] { fresh.Configure(*c->settings_); });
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
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

}  // namespace Engine::detail
