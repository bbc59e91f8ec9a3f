/*
 * Works out 2D affine transforms: the box around a transformed rectangle, the product of two
 * transforms, and the mapping an object's parent chain adds up to.
 */
#include "platform/render/Affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"

namespace Render {

Rect Affine2D::Bounds(const Rect& r) const {
    const Engine::Vector2 p[4] = {Apply({r.xMin, r.yMin}), Apply({r.xMax, r.yMin}), Apply({r.xMin, r.yMax}),
                                  Apply({r.xMax, r.yMax})};
    // Starts from a real corner, not from zeros, which would stretch the box to the origin. A
    // quarter turn (a 0, b 1, c -1, d 0) of a box 2 wide and 1 high at the origin gives x from -1
    // to 0 and y from 0 to 2.
    Rect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const auto& q : p) {
        out.xMin = std::min(out.xMin, q.x);
        out.yMin = std::min(out.yMin, q.y);
        out.xMax = std::max(out.xMax, q.x);
        out.yMax = std::max(out.yMax, q.y);
    }
    return out;
}

Affine2D Affine2D::operator*(const Affine2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine2D Affine2D::Of(const Engine::Transform& t) {
    // The three points Transform::TransformPoint would give, in one walk up the chain with one
    // sine and cosine per level (the same arithmetic, so the same figures).
    Engine::Vector3 p[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (const Engine::Transform* at = &t; at; at = at->parent()) {
        const Engine::Vector3 scale = at->localScale();
        const Engine::Vector3 offset = at->localPosition();
        const float degrees = at->localEulerAngles().z;
        double c = 1, s = 0;
        if (degrees != 0) {
            const double r = degrees * std::numbers::pi / 180.0;
            c = std::cos(r);
            s = std::sin(r);
        }
        for (Engine::Vector3& q : p) {
            // Scale, then rotation, then offset at each level; another order would give a
            // different mapping.
            Engine::Vector3 v = Engine::Vector3::Scale(q, scale);
            if (degrees != 0)
                v = {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
            q = v + offset;
        }
    }
    // Subtracting the origin's image removes the translation and leaves the two axis columns.
    const Engine::Vector3 x = p[1] - p[0];
    const Engine::Vector3 y = p[2] - p[0];
    return {x.x, x.y, y.x, y.y, p[0].x, p[0].y};
}

}  // namespace Render
