#pragma once
// The pictures of data/art as the window draws them: each atlas PNG loaded once as a texture of
// the renderer, each picture a region of one atlas with its nine-slice border and pivot, read
// from the build's pictures.json.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/sdl/SdlHandles.h"

namespace Render {

struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};               // in the atlas, pixels, origin top left
    int border[4] = {0, 0, 0, 0};  // nine-slice: left, bottom, right, top, pixels
    float pivot[2] = {0.5f, 0.5f};
};

class PictureAtlas {
  public:
    // Reads `dir`/pictures.json and its atlases. False with `error` set when the index is
    // missing or unreadable; an atlas that does not load leaves its pictures out (logged).
    bool Load(SDL_Renderer* renderer, const std::string& dir, std::string* error);

    // The region of `name`, or null. A name with no picture is logged once.
    const AtlasRegion* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    std::size_t size() const { return regions_.size(); }

  private:
    std::vector<TexturePtr> textures_;
    std::map<std::string, AtlasRegion, std::less<>> regions_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace Render
