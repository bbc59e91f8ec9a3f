/*
 * Builds a hinge from the component's fields, and lets the motor, limits and spring be changed
 * while it runs. Each setter stores its values first and then forwards them if LiveWorld gives a
 * world, so the fields and the joint agree and a later Create uses the same numbers. Angle and
 * speed are read back from the physics world, not from the fields.
 */
#include "platform/physics/HingeJoint2D.h"

namespace Physics {

JointHandle HingeJoint2D::Create(PhysicsWorld& world, BodyHandle connected, BodyHandle own,
                                 Vec2 anchorWorld) {
    HingeDef def;
    // The connected body is `a` and the object's own is `b`, so the angle is the object's turn
    // relative to the connected body. Swapping them would turn round the sense of motor, limits
    // and target.
    def.a = connected;
    def.b = own;
    def.anchor = anchorWorld;
    def.motor = useMotor;
    def.motorSpeedDegrees = motorSpeed;
    def.maxMotorTorque = maxMotorTorque;
    def.limit = useLimits;
    def.lowerDegrees = lowerAngle;
    def.upperDegrees = upperAngle;
    def.spring = useSpring;
    def.springStiffness = spring;
    def.springDamping = damper;
    def.springTargetDegrees = targetPosition;
    return world.CreateHinge(def);
}

void HingeJoint2D::SetMotor(bool enabled, float speedDegrees, float maxTorque) {
    useMotor = enabled;
    motorSpeed = speedDegrees;
    maxMotorTorque = maxTorque;
    if (PhysicsWorld* w = LiveWorld()) w->SetHingeMotor(joint(), enabled, speedDegrees, maxTorque);
}

void HingeJoint2D::SetLimits(bool enabled, float lowerDegrees, float upperDegrees) {
    useLimits = enabled;
    lowerAngle = lowerDegrees;
    upperAngle = upperDegrees;
    if (PhysicsWorld* w = LiveWorld()) w->SetHingeLimits(joint(), enabled, lowerDegrees, upperDegrees);
}

// All four values are replaced together; to change one, pass the current fields for the others.
void HingeJoint2D::SetSpring(bool enabled, float stiffness, float damping, float targetDegrees) {
    useSpring = enabled;
    spring = stiffness;
    damper = damping;
    targetPosition = targetDegrees;
    if (PhysicsWorld* w = LiveWorld()) w->SetHingeSpring(joint(), enabled, stiffness, damping, targetDegrees);
}

// Gives 0 when there is no joint, which a caller can't tell from a hinge resting at 0 degrees.
float HingeJoint2D::jointAngle() {
    const JointHandle j = joint();
    return j ? PhysicsScene::Current().world().HingeAngleDegrees(j) : 0;
}

float HingeJoint2D::jointSpeed() {
    const JointHandle j = joint();
    return j ? PhysicsScene::Current().world().HingeSpeedDegrees(j) : 0;
}

const Engine::FieldTable& HingeJoint2D::Fields() {
    // Only the hinge's own fields are listed; the shared joint fields come from the Joint2D table
    // passed as parent.
    static const auto table = Engine::FieldTable::Make<HingeJoint2D>(
        {
            Engine::Member("useMotor", &HingeJoint2D::useMotor),
            Engine::Member("motorSpeed", &HingeJoint2D::motorSpeed),
            Engine::Member("maxMotorTorque", &HingeJoint2D::maxMotorTorque),
            Engine::Member("useLimits", &HingeJoint2D::useLimits),
            Engine::Member("lowerAngle", &HingeJoint2D::lowerAngle),
            Engine::Member("upperAngle", &HingeJoint2D::upperAngle),
            Engine::Member("useSpring", &HingeJoint2D::useSpring),
            Engine::Member("spring", &HingeJoint2D::spring),
            Engine::Member("damper", &HingeJoint2D::damper),
            Engine::Member("targetPosition", &HingeJoint2D::targetPosition),
        },
        &Joint2D::Fields());
    return table;
}

}  // namespace Physics
