#pragma once
// Sorting layers by name, drawn in the order listed (the first lowest). Renderers keep the
// layer's name as data; the index is what the render list sorts by.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Render {

class SortingLayers {
  public:
    // The layers the screens use, lowest first.
    static inline const std::vector<std::string> kDefaultNames = {"Default", "Reel", "Effect",
                                                                  "Line",    "UI",   "Top"};
    SortingLayers() : names_(kDefaultNames) {}
    explicit SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {}

    // The index of the layer, none when no layer has that name.
    std::optional<int> Find(std::string_view name) const;
    // The index for drawing: an unknown name draws on "Default" (and is logged once per name by
    // the renderer that holds it).
    int IndexOf(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_;
};

}  // namespace Render
