#pragma once
// Value types of the 2D physics layer. Units: metres, kilograms, seconds; angles are degrees
// wherever a name says "Degrees" and radians nowhere in this interface.
#include <cstdint>
#include <vector>

namespace Physics {

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

enum class BodyType { Static, Kinematic, Dynamic };

// A body reached through its slot and the slot's generation: a handle to a destroyed body
// fails every call instead of reaching freed memory.
struct BodyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: never valid
    explicit operator bool() const { return generation != 0; }
    friend constexpr bool operator==(BodyHandle, BodyHandle) = default;
};

struct JointHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend constexpr bool operator==(JointHandle, JointHandle) = default;
};

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    Vec2 position;
    float angleDegrees = 0;
    float linearDamping = 0;   // 1/s ("drag")
    float angularDamping = 0;  // 1/s ("angular drag")
    float gravityScale = 1;
    bool fixedRotation = false;
    // Set a mass (kg) instead of the one the shapes' density gives; <= 0 keeps the density's.
    float mass = 0;
    // Any number the owner wants back with contacts and hits (an object id, say).
    std::uint64_t userData = 0;
};

enum class ShapeKind { Circle, Box, Polygon };

struct ShapeDef {
    ShapeKind kind = ShapeKind::Circle;
    float radius = 0.5f;        // circle
    Vec2 halfSize{0.5f, 0.5f};  // box
    std::vector<Vec2> points;   // polygon, convex, 3 to 8 points, counter-clockwise
    Vec2 offset;                // centre (circle, box) relative to the body
    float angleDegrees = 0;     // box
    float density = 1;          // kg/m^2
    float friction = 0.2f;
    float restitution = 0;
    bool trigger = false;  // reports contacts, pushes nothing
};

// A revolute joint. Box2D 2.4 has no hinge spring: the world applies
// torque = stiffness * (target - angle) - damping * angular speed to the bodies every step.
struct HingeDef {
    BodyHandle a, b;
    Vec2 anchor;  // world point
    bool collideConnected = false;
    bool motor = false;
    float motorSpeedDegrees = 0;  // deg/s
    float maxMotorTorque = 0;     // N m
    bool limit = false;
    float lowerDegrees = 0, upperDegrees = 0;
    bool spring = false;
    float springStiffness = 0;  // N m / rad
    float springDamping = 0;    // N m s / rad
    float springTargetDegrees = 0;
};

// A spring between two anchor points that keeps their distance within [minLength, maxLength].
struct DistanceDef {
    BodyHandle a, b;
    Vec2 anchorA, anchorB;  // world points
    float minLength = 0;
    float maxLength = 0;  // <= 0: the anchors' present distance
    float stiffness = 0;  // N/m; 0 is a rigid rod
    float damping = 0;    // N s/m
    bool collideConnected = false;
};

struct RayHit {
    BodyHandle body;
    std::uint64_t userData = 0;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // from the ray's start, m
};

struct TriggerEvent {
    BodyHandle trigger;  // the body whose trigger shape was touched
    BodyHandle other;
    std::uint64_t triggerUserData = 0;
    std::uint64_t otherUserData = 0;
    bool began = true;  // false: the contact ended
};

}  // namespace Physics
