/*
 * A plain value type holding four edges; operations return new rectangles and do not check that
 * min stays below max.
 */
#pragma once
// An axis-aligned rectangle (clip regions, bounds, widget boxes), edges inclusive.
#include <algorithm>

#include "platform/engine/Math.h"

namespace Render {

struct Rect {
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    Engine::Vector2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool Contains(Engine::Vector2 p) const {
        return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
    // Strict, unlike Contains: boxes that only share an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
    // Disjoint boxes give an inverted result: x ranges 0..2 and 5..7 yield 5..2, width -3.
    Rect Intersect(const Rect& o) const {
        return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                std::min(yMax, o.yMax)};
    }
    // A default Rect is the point (0, 0), not an empty set, so starting a union from one pulls in
    // the origin.
    Rect Union(const Rect& o) const {
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax),
                std::max(yMax, o.yMax)};
    }
    static Rect FromCenter(float cx, float cy, float w, float h) {
        return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Render
