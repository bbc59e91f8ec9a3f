#pragma once
// A spring between `anchor` on the object's body and `connectedAnchor` on the connected body
// (in its local space; a world point when there is none) that keeps their distance within
// [minDistance, maxDistance] (a maxDistance of 0 or less: the distance when the joint is made).
// A spring of 0 is a rigid rod; otherwise stiffness in N/m and damper in N s/m.
//
// Data: {"type": "DistanceJoint2D", "settings": {"connectedBody": {"ref": "../wheel"},
//        "connectedAnchor": [0, 0], "maxDistance": 0.2, "spring": 50, "damper": 5}}
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Joint2D.h"

namespace Physics {

class DistanceJoint2D : public Joint2D {
  public:
    Engine::Vector2 connectedAnchor{0, 0};
    float minDistance = 0;
    float maxDistance = 0;
    float spring = 0;
    float damper = 0;

    // Reaches the live joint at once.
    void SetDistance(float minimum, float maximum, float stiffness, float damping);

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    JointHandle Create(PhysicsWorld& world, BodyHandle connected, BodyHandle own, Vec2 anchorWorld) override;
};
REGISTER_COMPONENT(DistanceJoint2D);

}  // namespace Physics
