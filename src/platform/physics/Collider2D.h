#pragma once
// A shape of the body on the same object: circle, box or convex polygon (3 to 8 points,
// counter-clockwise), in the body's own space. Read when the body is made.
//
// Data: {"type": "Collider2D", "settings": {"shape": "Polygon", "points": [[0, -0.5],
//        [0.1, 0.3], [-0.1, 0.3]], "offset": [0, 0], "density": 1, "friction": 0.2,
//        "bounciness": 0, "isTrigger": false}}; a circle takes "radius", a box "size" (full
//        width and height) and "angle" (degrees).
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/physics/PhysicsTypes.h"

namespace Physics {

class Collider2D : public Engine::Component {
  public:
    ShapeKind shape = ShapeKind::Circle;
    float radius = 0.5f;
    Engine::Vector2 size{1, 1};
    Engine::PointList points;
    Engine::Vector2 offset{0, 0};
    float angle = 0;  // degrees
    float density = 1;
    float friction = 0.2f;
    float bounciness = 0;
    bool isTrigger = false;

    void Awake() override;

    ShapeDef Def() const;

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();
};
REGISTER_COMPONENT(Collider2D);

}  // namespace Physics
