/*
 * Loads a JSON resource into a table and looks values up in it. The loader builds the table only
 * from a resource that parsed to an object; a lookup returns a copy of a plain value, or of one
 * element of a list. Failures are logged and come back as nullopt, so callers must test the
 * result.
 */
#include "presentation/util/ConfigDict.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

ConfigDict::ConfigDict(nlohmann::ordered_json object) {
    // Anything but an object leaves the default empty object in place.
    if (object.is_object()) values_ = std::move(object);
}

std::optional<nlohmann::ordered_json> ConfigDict::getConfig(const std::string& key, int level) const {
    if (values_.empty()) {
        Engine::Log::Error("ObjectConfig::getConfig() - configTable is empty");
        return std::nullopt;
    }
    const auto it = values_.find(key);
    if (it == values_.end()) {
        Engine::Log::Error("ObjectConfig::getConfig() - don't have key " + key);
        return std::nullopt;
    }
    if (!it->is_array()) return *it;
    const auto count = static_cast<long long>(it->size());
    // The count is signed, so an empty list gives -1 here and refuses every level; a list of 3
    // takes 0 to 2.
    if (level < 0 || level > count - 1) {
        Engine::Log::Error("ObjectConfig::getConfig() - level:" + std::to_string(level) +
                           "  is larger than Dict count: " + std::to_string(count) + ",key is " + key);
        return std::nullopt;
    }
    return (*it)[static_cast<std::size_t>(level)];
}

std::optional<ConfigDict> ConfigHelper::ParseJsonByResourcePath(std::string_view path) {
    const auto resource = Engine::Resources::Load(path);
    if (!resource) {
        Engine::Log::Error("ConfigHelper: no resource " + std::string(path));
        return std::nullopt;
    }
    // The resource keeps its parsed form: take that rather than parsing the text again.
    const auto* parsed = resource->json();
    if (!parsed || !parsed->is_object()) {
        Engine::Log::Error("ConfigHelper: the resource " + std::string(path) + " is no JSON object");
        return std::nullopt;
    }
    return ConfigDict(*parsed);
}
