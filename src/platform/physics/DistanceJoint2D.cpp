/*
 * Builds a distance joint from the component's fields and passes later changes on to the live
 * joint. Create works in world space, so the connected anchor is converted first.
 */
#include "platform/physics/DistanceJoint2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Physics {

JointHandle DistanceJoint2D::Create(PhysicsWorld& world, BodyHandle connected, BodyHandle own,
                                    Vec2 anchorWorld) {
    DistanceDef def;
    // The object's own body is `a` here, the reverse of HingeJoint2D; each anchor must stay with
    // its body.
    def.a = own;
    def.b = connected;
    def.anchorA = anchorWorld;
    // With a connected body the anchor is local and goes through that object's transform; without
    // one it already is a world point.
    if (const Engine::GameObject* other = connectedBody.get()) {
        const Engine::Vector3 p =
            other->transform().TransformPoint({connectedAnchor.x, connectedAnchor.y, 0});
        def.anchorB = {p.x, p.y};
    } else {
        def.anchorB = {connectedAnchor.x, connectedAnchor.y};
    }
    def.minLength = minDistance;
    def.maxLength = maxDistance;
    def.stiffness = spring;
    def.damping = damper;
    return world.CreateDistance(def);
}

// The fields are written even when there is no live world, so a joint created later starts with
// these values.
void DistanceJoint2D::SetDistance(float minimum, float maximum, float stiffness, float damping) {
    minDistance = minimum;
    maxDistance = maximum;
    spring = stiffness;
    damper = damping;
    if (PhysicsWorld* w = LiveWorld()) w->SetDistance(joint(), minimum, maximum, stiffness, damping);
}

const Engine::FieldTable& DistanceJoint2D::Fields() {
    static const auto table = Engine::FieldTable::Make<DistanceJoint2D>(
        {
            Engine::Member("connectedAnchor", &DistanceJoint2D::connectedAnchor),
            Engine::Member("minDistance", &DistanceJoint2D::minDistance),
            Engine::Member("maxDistance", &DistanceJoint2D::maxDistance),
            Engine::Member("spring", &DistanceJoint2D::spring),
            Engine::Member("damper", &DistanceJoint2D::damper),
        },
        &Joint2D::Fields());
    return table;
}

}  // namespace Physics
