/*
 * Holds a collider's shape and material as data and converts them to the ShapeDef that physics
 * works with. The component makes no physics object itself; Def only builds a fresh description
 * from the current fields.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/RigidBody2D.h"

namespace Physics {

// Only warns: the component stays on the object, and its fields can still be set and read.
void Collider2D::Awake() {
    if (!gameObject()->GetComponent<RigidBody2D>())
        Engine::Log::Warning("Collider2D on '" + gameObject()->path() +
                             "': no RigidBody2D on its object, so it takes no part in physics");
}

// Fields are copied whatever the shape, so a circle also carries size and points. `size` is full
// width and height, so {1, 1} becomes half sizes of 0.5; the z of each point is dropped.
ShapeDef Collider2D::Def() const {
    ShapeDef def;
    def.kind = shape;
    def.radius = radius;
    def.halfSize = {size.x / 2, size.y / 2};
    for (const Engine::Vector3& p : points)
        def.points.push_back({p.x, p.y});
    def.offset = {offset.x, offset.y};
    def.angleDegrees = angle;
    def.density = density;
    def.friction = friction;
    def.restitution = bounciness;
    def.trigger = isTrigger;
    return def;
}

const Engine::FieldTable& Collider2D::Fields() {
    static const auto table = Engine::FieldTable::Make<Collider2D>({
        Engine::EnumMember("shape", &Collider2D::shape, {"Circle", "Box", "Polygon"}),
        Engine::Member("radius", &Collider2D::radius),
        Engine::Member("size", &Collider2D::size),
        Engine::Member("points", &Collider2D::points),
        Engine::Member("offset", &Collider2D::offset),
        Engine::Member("angle", &Collider2D::angle),
        Engine::Member("density", &Collider2D::density),
        Engine::Member("friction", &Collider2D::friction),
        Engine::Member("bounciness", &Collider2D::bounciness),
        Engine::Member("isTrigger", &Collider2D::isTrigger),
    });
    return table;
}

}  // namespace Physics
