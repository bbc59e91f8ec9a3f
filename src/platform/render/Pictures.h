#pragma once
// Pictures by name. Every renderer names its picture; the registry says what that name is: a
// size in pixels, the region of an atlas that holds it (filled by the window's loader), its
// nine-slice borders and pivot. Headless, a picture is its name and size. A name with no
// picture is logged once and drawn as a placeholder.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace Render {

struct Picture {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
    float pixelsPerUnit = 100;          // world size of a sprite renderer = pixels / this
    Engine::Vector2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left
    Rect border;                        // nine-slice insets in pixels (xMin left, yMin bottom, ...)
    std::string atlas;                  // "" headless
    Rect region;                        // pixels of the atlas
};

class PictureRegistry {
  public:
    void Add(Picture picture);
    bool Has(std::string_view name) const { return pictures_.contains(name); }
    // Null when unknown; the first miss of a name is logged.
    const Picture* Find(std::string_view name) const;
    std::size_t size() const { return pictures_.size(); }
    std::vector<std::string> Names() const;
    void Clear();

  private:
    std::map<std::string, Picture, std::less<>> pictures_;
    mutable std::set<std::string, std::less<>> missed_;
};

}  // namespace Render
