#pragma once
// Rectangles and pivots of the UI, in UI units (one unit is one pixel of the root's active
// height). Axis-aligned: rotated widgets are hit and clipped by their bounding box.
#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace UI {

using Rect = Render::Rect;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size: x 0 left .. 1 right, y 0 bottom .. 1 top.
Engine::Vector2 PivotFraction(Pivot pivot);
std::optional<Pivot> PivotFromName(std::string_view name);

}  // namespace UI
