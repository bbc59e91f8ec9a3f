/*
 * Turns a line's points into textured triangles. BuildStrip filters the points, measures the
 * running length for u, takes one left normal per segment, then emits left/right vertex pairs
 * joined by quads, either shared at the corners or separate for each segment. BuildCap makes one
 * quad from the same helpers. Nothing is kept between calls.
 */
#include "platform/lines/LineMesh.h"

#include <cmath>
#include <cstdint>

namespace Lines {
namespace {

using Engine::Vector2;

Vector2 Sub(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vector2 Add(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vector2 Mul(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vector2 a) {
    return std::sqrt(Dot(a, a));
}
// A zero vector stays zero instead of dividing by zero; BuildStrip uses that result to recognise a
// full reversal.
Vector2 Unit(Vector2 a) {
    const float l = Length(a);
    return l > 0 ? Mul(a, 1 / l) : Vector2{0, 0};
}
Vector2 LeftNormal(Vector2 d) {
    return {-d.y, d.x};
}

void AddQuadIndices(Render::Mesh& m, std::uint32_t first) {
    // first, first+1: one pair (left, right); first+2, first+3: the next pair.
    m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void AddPair(Render::Mesh& m, Vector2 p, Vector2 offset, float u, Engine::Color color) {
    m.vertices.push_back({Add(p, offset), {u, 0}, color});
    m.vertices.push_back({Sub(p, offset), {u, 1}, color});
}

}  // namespace

Render::Mesh BuildStrip(std::vector<Vector2> points, const StripStyle& style) {
    Render::Mesh mesh;
    std::vector<Vector2> p;
    for (const Vector2 q : points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        // Distance is measured from the last kept point, so tiny steps add up: with x at 0, 6e-7
        // and 1.2e-6 the second is dropped and the third kept.
        if (p.empty() || Length(Sub(q, p.back())) > 1e-6f) p.push_back(q);
    }
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (p.size() < 2 || !(style.width > 0)) return mesh;

    const float half = style.width / 2;
    std::vector<float> along(p.size(), 0);
    for (std::size_t i = 1; i < p.size(); ++i)
        along[i] = along[i - 1] + Length(Sub(p[i], p[i - 1]));
    // Width 20 with textureScale 2 repeats every 40, so a point 100 along gets u 2.5. Otherwise
    // the total length is the divisor, above zero because two distinct points remain.
    const float repeat = style.textureScale > 0 ? style.width * style.textureScale : along.back();
    auto u = [&](std::size_t i) { return along[i] / repeat; };

    std::vector<Vector2> normal(p.size() - 1);
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        normal[i] = LeftNormal(Unit(Sub(p[i + 1], p[i])));

    if (!style.weld) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            AddPair(mesh, p[i], Mul(normal[i], half), u(i), style.color);
            AddPair(mesh, p[i + 1], Mul(normal[i], half), u(i + 1), style.color);
            AddQuadIndices(mesh, first);
        }
        return mesh;
    }

    for (std::size_t i = 0; i < p.size(); ++i) {
        Vector2 offset;
        if (i == 0) {
            offset = Mul(normal[0], half);
        } else if (i + 1 == p.size()) {
            offset = Mul(normal[i - 1], half);
        } else {
            const Vector2 miter = Unit(Add(normal[i - 1], normal[i]));
            // Cosine of half the turn; dividing half by it keeps both segments at full width. A
            // right angle gives 0.707, so width 20 has a corner offset of about 14.1 instead of
            // 10.
            const float cosHalf = Dot(miter, normal[i]);
            if (Length(miter) == 0 || cosHalf <= 1 / kMiterLimit) {
                // Turning back on itself or too sharp: cut the mitre at the limit.
                offset = Length(miter) == 0 ? Mul(normal[i], half) : Mul(miter, half * kMiterLimit);
            } else {
                offset = Mul(miter, half / cosHalf);
            }
        }
        AddPair(mesh, p[i], offset, u(i), style.color);
        // Pair i starts at vertex 2 * i, so the pairs must be added in point order without gaps.
        if (i > 0) AddQuadIndices(mesh, static_cast<std::uint32_t>(2 * (i - 1)));
    }
    return mesh;
}

Render::Mesh BuildCap(Vector2 end, Vector2 direction, float width, float length, bool mirrored,
                      Engine::Color color) {
    Render::Mesh mesh;
    const Vector2 offset = Mul(LeftNormal(direction), width / 2);
    const Vector2 tip = Add(end, Mul(direction, length));
    AddPair(mesh, end, offset, mirrored ? 1.f : 0.f, color);
    AddPair(mesh, tip, offset, mirrored ? 0.f : 1.f, color);
    AddQuadIndices(mesh, 0);
    return mesh;
}

}  // namespace Lines
