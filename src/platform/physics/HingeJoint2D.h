#pragma once
// A hinge holding the object's body to the connected body (or the world) at `anchor`, with an
// optional motor, angle limits and spring. The joint angle is the object's turn relative to
// the connected body, in degrees; the spring pushes it towards `targetPosition` with a torque
// each step (stiffness `spring` N m/rad, `damper` N m s/rad).
//
// Data: {"type": "HingeJoint2D", "settings": {"connectedBody": {"ref": "../wheel"},
//        "anchor": [0, 0.3], "useMotor": true, "motorSpeed": 90, "maxMotorTorque": 100,
//        "useLimits": true, "lowerAngle": -45, "upperAngle": 45, "useSpring": true,
//        "spring": 2, "damper": 0.15, "targetPosition": 0}}
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Joint2D.h"

namespace Physics {

class HingeJoint2D : public Joint2D {
  public:
    bool useMotor = false;
    float motorSpeed = 0;  // deg/s
    float maxMotorTorque = 0;
    bool useLimits = false;
    float lowerAngle = 0, upperAngle = 0;  // degrees
    bool useSpring = false;
    float spring = 0, damper = 0;
    float targetPosition = 0;  // degrees

    // These reach the live joint at once.
    void SetMotor(bool enabled, float speedDegrees, float maxTorque);
    void SetLimits(bool enabled, float lowerDegrees, float upperDegrees);
    void SetSpring(bool enabled, float stiffness, float damping, float targetDegrees);
    float jointAngle();  // degrees
    float jointSpeed();  // deg/s

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  protected:
    JointHandle Create(PhysicsWorld& world, BodyHandle connected, BodyHandle own, Vec2 anchorWorld) override;
};
REGISTER_COMPONENT(HingeJoint2D);

}  // namespace Physics
