#include "platform/render/Pictures.h"

#include "platform/engine/Log.h"

namespace Render {

void PictureRegistry::Add(Picture picture) {
    std::string name = picture.name;
    pictures_.insert_or_assign(std::move(name), std::move(picture));
}

const Picture* PictureRegistry::Find(std::string_view name) const {
    if (auto it = pictures_.find(name); it != pictures_.end()) return &it->second;
    // Looked up first: an insert would make and free a node on every frame that draws the name.
    if (!name.empty() && !missed_.contains(name) && missed_.emplace(name).second)
        Engine::Log::Warning("picture '" + std::string(name) + "' is not registered; drawn as a placeholder");
    return nullptr;
}

void PictureRegistry::Clear() {
    pictures_.clear();
    missed_.clear();
}

std::vector<std::string> PictureRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : pictures_)
        names.push_back(name);
    return names;
}

}  // namespace Render
