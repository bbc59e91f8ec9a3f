#pragma once
// A full 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Carries rotation, scale
// (also negative) and skew from an object's local space to world space.
#include "platform/engine/Math.h"
#include "platform/render/Rect.h"

namespace Engine {
class Transform;
}

namespace Render {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Engine::Vector2 Apply(Engine::Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The bounding box of the rectangle once transformed.
    Rect Bounds(const Rect& r) const;
    // This after `inner` (inner first).
    Affine2D operator*(const Affine2D& inner) const;

    static Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // The object's local-to-world mapping in the xy plane.
    static Affine2D Of(const Engine::Transform& transform);

    friend bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace Render
