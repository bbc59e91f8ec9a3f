/*
 * Loading runs in two passes: textures first, filed by atlas name, then pictures, each resolved to
 * its atlas's texture through that name. Regions only borrow the texture pointers, which textures_
 * owns, so a region must not be used after the atlas is gone. Lookups afterwards touch only the
 * region map.
 */
#include "platform/render/sdl/PictureAtlas.h"

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace Render {

bool PictureAtlas::Load(SDL_Renderer* renderer, const std::string& dir, std::string* error) {
    std::ifstream in(dir + "/pictures.json");
    if (!in) {
        if (error) *error = "no picture index at " + dir + "/pictures.json";
        return false;
    }
    // With exceptions off, bad JSON comes back as a discarded value, tested below.
    const auto index = nlohmann::ordered_json::parse(in, nullptr, false);
    if (index.is_discarded() || !index.contains("atlases") || !index.contains("pictures")) {
        if (error) *error = "unreadable picture index at " + dir + "/pictures.json";
        return false;
    }
    std::map<std::string, SDL_Texture*, std::less<>> byGroup;
    for (const auto& [group, file] : index["atlases"].items()) {
        if (!file.is_string()) continue;
        const std::string path = dir + "/" + file.get<std::string>();
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (!surface) {
            Engine::Log::Warning("picture atlas " + path + " did not load: " + IMG_GetError());
            // The name stays out of byGroup, which is what drops its pictures in the second pass.
            continue;
        }
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
        SDL_FreeSurface(surface);
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // Taken before the move empties the handle; growth of textures_ moves handles, not the
        // textures they point to.
        byGroup[group] = texture.get();
        textures_.push_back(std::move(texture));
    }
    for (const auto& [name, p] : index["pictures"].items()) {
        const auto group = byGroup.find(p.value("atlas", std::string()));
        if (group == byGroup.end()) continue;
        AtlasRegion region;
        region.texture = group->second;
        region.rect = {p.value("x", 0), p.value("y", 0), p.value("w", 0), p.value("h", 0)};
        // An array of another length leaves the border at zero; a fractional entry is truncated,
        // 3.7 to 3.
        if (const auto& b = p["border"]; b.is_array() && b.size() == 4)
            for (int i = 0; i < 4; ++i)
                region.border[i] = b[i].is_number() ? b[i].get<int>() : 0;
        if (const auto& v = p["pivot"]; v.is_array() && v.size() == 2)
            for (int i = 0; i < 2; ++i)
                region.pivot[i] = v[i].is_number() ? v[i].get<float>() : 0.5f;
        regions_[name] = region;
    }
    return true;
}

const AtlasRegion* PictureAtlas::Find(const std::string& name) const {
    if (const auto it = regions_.find(name); it != regions_.end()) return &it->second;
    // insert reports true only for a new name, which limits the warning to one per name.
    if (reportedMissing_.insert(name).second) Engine::Log::Warning("no picture named \"" + name + "\"");
    return nullptr;
}

// Sorted by name, as the map keeps them.
std::vector<std::string> PictureAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, region] : regions_)
        names.push_back(name);
    return names;
}

}  // namespace Render
