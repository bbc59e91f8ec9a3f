#pragma once
// The triangles of a polyline of constant width, in the space of its points. Joins are welded
// (neighbouring segments share the mitred corner, the mitre cut at kMiterLimit half-widths so a
// sharp turn does not spike) or left as separate quads. u runs along the line: over the whole
// line when textureScale is 0, else one picture repeat every width x textureScale; v is 0 on
// the left of the direction of travel and 1 on the right.
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/render/Command.h"

namespace Lines {

inline constexpr float kMiterLimit = 4;

struct StripStyle {
    float width = 1;
    bool weld = true;
    float textureScale = 0;
    Engine::Color color = Engine::Color::White();
};

// Repeated points are dropped; fewer than two distinct points give an empty mesh.
Render::Mesh BuildStrip(std::vector<Engine::Vector2> points, const StripStyle& style);

// A cap quad of `length` beyond `end`, pointing along `direction` (unit); with `mirrored` its u
// runs backwards.
Render::Mesh BuildCap(Engine::Vector2 end, Engine::Vector2 direction, float width, float length,
                      bool mirrored, Engine::Color color);

}  // namespace Lines
