#include "platform/render/Affine.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace Render {

Rect Affine2D::Bounds(const Rect& r) const {
    const Engine::Vector2 p[4] = {Apply({r.xMin, r.yMin}), Apply({r.xMax, r.yMin}), Apply({r.xMin, r.yMax}),
                                  Apply({r.xMax, r.yMax})};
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
    const Engine::Vector3 o = t.TransformPoint({0, 0, 0});
    const Engine::Vector3 x = t.TransformPoint({1, 0, 0}) - o;
    const Engine::Vector3 y = t.TransformPoint({0, 1, 0}) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

}  // namespace Render
