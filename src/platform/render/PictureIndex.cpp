/*
 * Finds the folder that holds the picture index, then parses the index and adds one registry entry
 * per valid picture. Failure to open or parse the index ends the load before the registry is
 * touched, while a bad entry only skips itself. Existing registry entries stay, except that a
 * picture of the same name is replaced.
 */
#include "platform/render/PictureIndex.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Render {

std::string DefaultPictureDir() {
    for (const auto& root : Engine::Application::contentRoots()) {
        // With the error_code overload an unreadable root counts as having no index instead of
        // throwing. The first root that has one wins.
        std::error_code ec;
        if (std::filesystem::is_regular_file(root / "art" / "pictures.json", ec))
            return (root / "art").string();
    }
    return std::string(MARZELLE_GENERATED_DATA_DIR) + "/art";
}

bool LoadPictureIndex(PictureRegistry& registry, const std::string& dir, std::string* error, int* added) {
    std::ifstream in(dir + "/pictures.json");
    if (!in) {
        if (error) *error = "no picture index at " + dir + "/pictures.json";
        return false;
    }
    // The false argument turns exceptions off: malformed JSON comes back as a discarded value,
    // tested next.
    const auto index = nlohmann::ordered_json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("pictures") ||
        !index["pictures"].is_object()) {
        if (error) *error = "unreadable picture index at " + dir + "/pictures.json";
        return false;
    }
    // The conditional yields a temporary whose life the reference extends to the end of the
    // function. Without "atlases" it is an empty object, so the lookups below simply find nothing.
    const auto& atlases = index.contains("atlases") ? index["atlases"] : nlohmann::ordered_json::object();
    int count = 0;
    for (const auto& item : index["pictures"].items()) {
        // Plain names, not a structured binding: lambdas below capture them.
        const std::string& name = item.key();
        const auto& p = item.value();
        // A missing or non-numeric field reads as 0, which makes w and h fail the size test but is
        // a valid x or y.
        const auto number = [&](const char* key) {
            return p.contains(key) && p[key].is_number() ? p[key].get<float>() : 0.f;
        };
        if (!p.is_object() || number("w") <= 0 || number("h") <= 0) {
            Engine::Log::Warning("picture index: \"" + name + "\" is not a picture");
            continue;
        }
        Picture picture;
        picture.name = name;
        picture.width = static_cast<int>(number("w"));
        picture.height = static_cast<int>(number("h"));
        const std::string group = p.value("atlas", std::string());
        // A group with no atlas file leaves picture.atlas empty; the picture is still registered
        // with its size.
        if (atlases.contains(group) && atlases[group].is_string())
            picture.atlas = dir + "/" + atlases[group].get<std::string>();
        const float x = number("x"), y = number("y");
        // The index stores a corner and a size, the region stores edges: x 10 with w 32 becomes 10
        // to 42.
        picture.region = {x, y, x + picture.width, y + picture.height};
        if (const auto& b = p.value("border", nlohmann::ordered_json());
            b.is_array() && b.size() == 4 && b[0].is_number())
            picture.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        if (const auto& v = p.value("pivot", nlohmann::ordered_json());
            v.is_array() && v.size() == 2 && v[0].is_number())
            picture.pivot = {v[0].get<float>(), v[1].get<float>()};
        registry.Add(std::move(picture));
        ++count;
    }
    // Written only on success, and may be 0: an index with no valid pictures still loads.
    if (added) *added = count;
    return true;
}

}  // namespace Render
