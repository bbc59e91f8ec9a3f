#pragma once
// One 2D physics world (one per scene): bodies with shapes, hinge and distance joints, forces,
// ray casts and trigger contacts, stepped at a fixed rate. Box2D stays inside the .cpp.
//
// Every call taking a handle checks it first: a stale or foreign handle changes nothing and
// answers false, zero or none.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace Physics {

class PhysicsWorld {
  public:
    explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- bodies ------------------------------------------------------------------------------
    BodyHandle CreateBody(const BodyDef& def);
    // Destroys the body with its shapes and joints.
    bool DestroyBody(BodyHandle body);
    bool IsValid(BodyHandle body) const;
    // Refused (false) for a polygon that is not 3 to 8 points or a non-positive size.
    bool AddShape(BodyHandle body, const ShapeDef& shape);
    int bodyCount() const;

    Vec2 Position(BodyHandle body) const;
    float AngleDegrees(BodyHandle body) const;
    Vec2 LinearVelocity(BodyHandle body) const;
    float AngularVelocityDegrees(BodyHandle body) const;  // deg/s
    float Mass(BodyHandle body) const;
    Vec2 WorldCenterOfMass(BodyHandle body) const;
    std::uint64_t UserData(BodyHandle body) const;

    // Moves the body at once (a teleport: velocities stay).
    bool SetTransform(BodyHandle body, Vec2 position, float angleDegrees);
    bool SetLinearVelocity(BodyHandle body, Vec2 velocity);
    bool SetAngularVelocityDegrees(BodyHandle body, float degreesPerSecond);
    // Mass in kg (> 0); the rotational inertia scales with it.
    bool SetMass(BodyHandle body, float kilograms);
    bool SetDamping(BodyHandle body, float linear, float angular);
    float LinearDamping(BodyHandle body) const;
    float AngularDamping(BodyHandle body) const;
    bool SetType(BodyHandle body, BodyType type);

    // A continuous force (N) at a world point for the next step; a torque (N m).
    bool ApplyForce(BodyHandle body, Vec2 force, Vec2 worldPoint);
    bool ApplyForceToCenter(BodyHandle body, Vec2 force);
    bool ApplyTorque(BodyHandle body, float torque);
    bool ApplyImpulse(BodyHandle body, Vec2 impulse, Vec2 worldPoint);

    // --- joints ------------------------------------------------------------------------------
    JointHandle CreateHinge(const HingeDef& def);
    JointHandle CreateDistance(const DistanceDef& def);
    bool DestroyJoint(JointHandle joint);
    bool IsValid(JointHandle joint) const;

    bool SetHingeMotor(JointHandle hinge, bool enabled, float speedDegrees, float maxTorque);
    bool SetHingeLimits(JointHandle hinge, bool enabled, float lowerDegrees, float upperDegrees);
    bool SetHingeSpring(JointHandle hinge, bool enabled, float stiffness, float damping, float targetDegrees);
    float HingeAngleDegrees(JointHandle hinge) const;
    float HingeSpeedDegrees(JointHandle hinge) const;
    // Length limits and spring of a distance joint (see DistanceDef for units).
    bool SetDistance(JointHandle joint, float minLength, float maxLength, float stiffness, float damping);

    // --- queries -----------------------------------------------------------------------------
    // The nearest shape the segment from -> to crosses; trigger shapes only when asked.
    std::optional<RayHit> RayCast(Vec2 from, Vec2 to, bool includeTriggers = false) const;
    // The ray from the viewer straight through `point` of the plane: the top shape under it
    // (the one made last), as a hit at that point at distance 0.
    std::optional<RayHit> RayCastAtPoint(Vec2 point, bool includeTriggers = false) const;

    // --- stepping ----------------------------------------------------------------------------
    // One step of `dt` seconds (callers keep dt fixed): hinge springs, then the solver.
    // The trigger events of this step replace those of the previous one.
    void Step(float dt);
    const std::vector<TriggerEvent>& triggerEvents() const;

    // Position and angle between the last two steps, alpha in [0, 1] (1: the last step).
    Vec2 InterpolatedPosition(BodyHandle body, float alpha) const;
    float InterpolatedAngleDegrees(BodyHandle body, float alpha) const;

    // A hash of every body's position, angle and velocities, bit for bit, in creation order.
    std::uint64_t StateHash() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Physics
