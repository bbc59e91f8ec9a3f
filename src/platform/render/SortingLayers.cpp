/*
 * Finds a layer's index by a linear search in which the first match wins; IndexOf falls back to
 * "Default", then to 0.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace Render {

std::optional<int> SortingLayers::Find(std::string_view name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return std::nullopt;
    return static_cast<int>(it - names_.begin());
}

int SortingLayers::IndexOf(std::string_view name) const {
    if (const auto i = Find(name)) return *i;
    return Find("Default").value_or(0);
}

}  // namespace Render
