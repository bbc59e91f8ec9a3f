/*
 * Keeps Box2D behind plain value types: callers hold handles, and a slot table turns a handle into
 * a live Box2D object before it is touched. Bodies and joints carry their slot index in Box2D's
 * user data, so callbacks and queries can find the way back to a handle. Degrees become radians at
 * this border. Step records the old poses, applies the hinge springs, runs the solver and gathers
 * trigger events, which stay readable until the next Step. Stale handles are answered with false,
 * an empty result or zero.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/BitsHash.h"

namespace Physics {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
float ToRadians(float degrees) {
    return degrees * kRadiansPerDegree;
}
float ToDegrees(float radians) {
    return radians / kRadiansPerDegree;
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    // Reached for Dynamic, and for a value outside the enum.
    return b2_dynamicBody;
}

// NaN or infinity would spread through the solver to other bodies, so vectors are tested before
// Box2D gets them.
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Box2D 2.4 only asserts on a degenerate polygon: check here that the points turn one way,
// enclose an area and lie apart.
bool IsConvex(const std::vector<b2Vec2>& p) {
    // Either winding passes, since signs are only compared with each other. For the square (0,0),
    // (1,0), (1,1), (0,1) each turn is 1 and area adds up to 2, twice the true area.
    const std::size_t n = p.size();
    int sign = 0;
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo closes the ring: with n = 4 and i = 3 the corner is p[3], p[0], p[1].
        const b2Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if ((b - a).LengthSquared() < b2_linearSlop * b2_linearSlop) return false;
        const float turn = b2Cross(b - a, c - b);
        const int s = turn > 0 ? 1 : (turn < 0 ? -1 : 0);
        // A zero turn means three points on one line; it is refused like a change of direction.
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
        area += b2Cross(a, b);
    }
    return std::abs(area) > 4 * b2_epsilon;
}

}  // namespace

// The slot tables behind the handles, and the listener Box2D calls back. A slot is reused after
// its object dies, but under a new generation, so an old handle with the same index no longer
// matches.
struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
    struct BodySlot {
        b2Body* body = nullptr;
        std::uint32_t generation = 0;
        std::uint64_t user = 0;
        // The pose before the latest step, where interpolation starts.
        b2Vec2 previousPosition{0, 0};
        float previousAngle = 0;  // radians
        float fixedMass = 0;      // kg set by hand, 0: from the shapes' density
    };
    enum class JointKind { Hinge, Distance };
    struct JointSlot {
        b2Joint* joint = nullptr;
        std::uint32_t generation = 0;
        JointKind kind = JointKind::Hinge;
        bool spring = false;
        float stiffness = 0, damping = 0, target = 0;  // radians
    };

    explicit Impl(Vec2 gravity) : world(ToB2(gravity)) {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
    }

    // The index alone is not enough: once body {3, 7} is destroyed, slot 3 may hold generation 9,
    // and the old handle then gives null.
    b2Body* Body(BodyHandle h) const {
        if (!h || h.index >= bodies.size()) return nullptr;
        const BodySlot& s = bodies[h.index];
        return s.generation == h.generation ? s.body : nullptr;
    }
    // The pointer holds only until the next AddJoint, which may grow the vector and move the
    // slots.
    JointSlot* Joint(JointHandle h) {
        if (!h || h.index >= joints.size()) return nullptr;
        JointSlot& s = joints[h.index];
        return (s.generation == h.generation && s.joint) ? &s : nullptr;
    }
    const JointSlot* Joint(JointHandle h) const { return const_cast<Impl*>(this)->Joint(h); }
    // The kind is checked before the downcast, so a distance joint's handle gives null instead of
    // a wrongly typed pointer.
    b2RevoluteJoint* Hinge(JointHandle h) const {
        const JointSlot* s = Joint(h);
        return (s && s->kind == JointKind::Hinge) ? static_cast<b2RevoluteJoint*>(s->joint) : nullptr;
    }
    // Works only for bodies made by CreateBody, which stores the slot index in the user data.
    BodyHandle HandleOf(b2Body* body) const {
        const auto index = static_cast<std::uint32_t>(body->GetUserData().pointer);
        return {index, bodies[index].generation};
    }

    template <class Slot>
    static std::uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& free) {
        // The slot freed last is used first. It may still hold old values, so the caller must set
        // what matters. Appending can move the vector, so references to slots have to be taken
        // after this call.
        if (!free.empty()) {
            const std::uint32_t i = free.back();
            free.pop_back();
            return i;
        }
        slots.emplace_back();
        return static_cast<std::uint32_t>(slots.size() - 1);
    }

    JointHandle AddJoint(b2Joint* joint, JointKind kind) {
        const std::uint32_t i = TakeSlot(joints, free_joints);
        JointSlot& s = joints[i];
        s.joint = joint;
        s.kind = kind;
        // A reused slot may still carry the spring of its former joint.
        s.spring = false;
        s.generation = next_generation++;
        joint->GetUserData().pointer = i;
        return {i, s.generation};
    }
    // Must run while the joint is alive, since the slot index is read from it. Comparing the
    // pointer makes a second call do nothing, so an index cannot enter the free list twice.
    void ForgetJoint(b2Joint* joint) {
        const auto i = static_cast<std::uint32_t>(joint->GetUserData().pointer);
        if (i < joints.size() && joints[i].joint == joint) {
            joints[i].joint = nullptr;
            joints[i].generation = 0;
            free_joints.push_back(i);
        }
    }

    // b2DestructionListener: joints go with their bodies.
    void SayGoodbye(b2Joint* joint) override { ForgetJoint(joint); }
    void SayGoodbye(b2Fixture*) override {}

    // b2ContactListener: only contacts with a trigger are reported.
    void Report(b2Contact* contact, bool began) {
        // Destroying a body ends its contacts at once, outside a step; those endings are not
        // recorded.
        if (!stepping) return;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        // Puts the sensor first. When both are sensors, fixture A stays the trigger.
        if (!fa->IsSensor()) std::swap(fa, fb);
        const BodyHandle t = HandleOf(fa->GetBody());
        const BodyHandle o = HandleOf(fb->GetBody());
        events.push_back({t, o, bodies[t.index].user, bodies[o.index].user, began});
    }
    void BeginContact(b2Contact* contact) override { Report(contact, true); }
    void EndContact(b2Contact* contact) override { Report(contact, false); }

    void ApplyHingeSprings() {
        for (const JointSlot& s : joints) {
            // Only SetHingeSpring sets the flag, and it accepts nothing but hinges, so the cast
            // below fits.
            if (!s.joint || !s.spring) continue;
            auto* hinge = static_cast<b2RevoluteJoint*>(s.joint);
            // In radians: stiffness 10, target 0.5, angle 0.2, damping 1 and speed 1 give 10 * 0.3
            // - 1 * 1 = 2.
            const float torque =
                s.stiffness * (s.target - hinge->GetJointAngle()) - s.damping * hinge->GetJointSpeed();
            // The joint angle is B's relative to A, so a positive torque on B raises it. A gets
            // the opposite torque, which keeps the pair's sum at zero. The flag wakes sleeping
            // bodies.
            hinge->GetBodyB()->ApplyTorque(torque, true);
            hinge->GetBodyA()->ApplyTorque(-torque, true);
        }
    }

    // Declared before the slot vectors and therefore destroyed after them, which is why
    // ~PhysicsWorld detaches the listeners first.
    b2World world;
    std::vector<BodySlot> bodies;
    std::vector<std::uint32_t> free_bodies;
    std::vector<JointSlot> joints;
    std::vector<std::uint32_t> free_joints;
    std::vector<TriggerEvent> events;
    // Shared by bodies and joints, and counted from 1 because generation 0 marks an empty handle.
    std::uint32_t next_generation = 1;
    bool stepping = false;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
PhysicsWorld::~PhysicsWorld() {
    // Box2D calls the listeners while the world dies; they must not touch the slots then.
    impl_->world.SetDestructionListener(nullptr);
    impl_->world.SetContactListener(nullptr);
}

// --- bodies ------------------------------------------------------------------------------------

BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    if (!Finite(def.position) || !std::isfinite(def.angleDegrees)) return {};
    b2BodyDef bd;
    bd.type = ToB2(def.type);
    bd.position = ToB2(def.position);
    bd.angle = ToRadians(def.angleDegrees);
    // Negative damping is raised to 0 here, whereas SetDamping refuses it.
    bd.linearDamping = std::max(0.0f, def.linearDamping);
    bd.angularDamping = std::max(0.0f, def.angularDamping);
    bd.gravityScale = def.gravityScale;
    bd.fixedRotation = def.fixedRotation;
    // The slot is taken before the body is made, because its index goes into the body's user data.
    const std::uint32_t i = Impl::TakeSlot(impl_->bodies, impl_->free_bodies);
    bd.userData.pointer = i;
    Impl::BodySlot& s = impl_->bodies[i];
    s.body = impl_->world.CreateBody(&bd);
    s.generation = impl_->next_generation++;
    s.user = def.userData;
    s.fixedMass = 0;
    // With both poses equal, a body shown before its first step stays where it was made.
    s.previousPosition = bd.position;
    s.previousAngle = bd.angle;
    const BodyHandle h{i, s.generation};
    // SetMass refuses bodies that are not dynamic, so for those a given mass has no effect.
    if (def.mass > 0) SetMass(h, def.mass);
    return h;
}

bool PhysicsWorld::DestroyBody(BodyHandle body) {
    b2Body* b = impl_->Body(body);
    if (!b) return false;
    // During this call Box2D passes each attached joint to SayGoodbye, which frees the joint
    // slots. The body's own slot is emptied and offered for reuse only afterwards.
    impl_->world.DestroyBody(b);
    Impl::BodySlot& s = impl_->bodies[body.index];
    s.body = nullptr;
    s.generation = 0;
    impl_->free_bodies.push_back(body.index);
    return true;
}

bool PhysicsWorld::IsValid(BodyHandle body) const {
    return impl_->Body(body) != nullptr;
}

int PhysicsWorld::bodyCount() const {
    return impl_->world.GetBodyCount();
}

bool PhysicsWorld::AddShape(BodyHandle body, const ShapeDef& shape) {
    b2Body* b = impl_->Body(body);
    if (!b || !Finite(shape.offset)) return false;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fd;
    switch (shape.kind) {
        case ShapeKind::Circle:
            // Written as a negation so that NaN is refused too; the box sizes below are tested the
            // same way.
            if (!(shape.radius > 0)) return false;
            circle.m_radius = shape.radius;
            circle.m_p = ToB2(shape.offset);
            fd.shape = &circle;
            break;
        case ShapeKind::Box:
            if (!(shape.halfSize.x > 0) || !(shape.halfSize.y > 0)) return false;
            polygon.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToB2(shape.offset),
                             ToRadians(shape.angleDegrees));
            fd.shape = &polygon;
            break;
        case ShapeKind::Polygon: {
            const auto n = shape.points.size();
            if (n < 3 || n > b2_maxPolygonVertices) return false;
            std::vector<b2Vec2> points;
            for (const Vec2 p : shape.points) {
                if (!Finite(p)) return false;
                // Box2D has no separate offset for a polygon, so it is added to each point.
                points.push_back(ToB2({p.x + shape.offset.x, p.y + shape.offset.y}));
            }
            if (!IsConvex(points)) return false;
            polygon.Set(points.data(), static_cast<int>(n));
            fd.shape = &polygon;
            break;
        }
    }
    // Zero density is allowed: the shape then adds no mass.
    fd.density = std::max(0.0f, shape.density);
    fd.friction = shape.friction;
    fd.restitution = shape.restitution;
    fd.isSensor = shape.trigger;
    // Box2D clones the shape, so the local circle or polygon may go out of scope. A refusal above
    // returns before this line and leaves the body as it was.
    b->CreateFixture(&fd);
    // A mass set by hand survives later shapes (Box2D recomputes it from density).
    const float fixed = impl_->bodies[body.index].fixedMass;
    if (fixed > 0) SetMass(body, fixed);
    return true;
}

// This and the getters below answer a stale handle with zero, which looks like a real value;
// IsValid tells the two apart.
Vec2 PhysicsWorld::Position(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? FromB2(b->GetPosition()) : Vec2{};
}
float PhysicsWorld::AngleDegrees(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? ToDegrees(b->GetAngle()) : 0;
}
Vec2 PhysicsWorld::LinearVelocity(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}
float PhysicsWorld::AngularVelocityDegrees(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? ToDegrees(b->GetAngularVelocity()) : 0;
}
float PhysicsWorld::Mass(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? b->GetMass() : 0;
}
Vec2 PhysicsWorld::WorldCenterOfMass(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? FromB2(b->GetWorldCenter()) : Vec2{};
}
std::uint64_t PhysicsWorld::UserData(BodyHandle body) const {
    return impl_->Body(body) ? impl_->bodies[body.index].user : 0;
}
float PhysicsWorld::LinearDamping(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? b->GetLinearDamping() : 0;
}
float PhysicsWorld::AngularDamping(BodyHandle body) const {
    const b2Body* b = impl_->Body(body);
    return b ? b->GetAngularDamping() : 0;
}

bool PhysicsWorld::SetTransform(BodyHandle body, Vec2 position, float angleDegrees) {
    b2Body* b = impl_->Body(body);
    if (!b || !Finite(position) || !std::isfinite(angleDegrees)) return false;
    b->SetTransform(ToB2(position), ToRadians(angleDegrees));
    Impl::BodySlot& s = impl_->bodies[body.index];
    // The previous pose moves along, or a teleport would be drawn as a slide: from x = 0 to x =
    // 10, alpha 0.5 would show 5 instead of 10.
    s.previousPosition = b->GetPosition();
    s.previousAngle = b->GetAngle();
    return true;
}
bool PhysicsWorld::SetLinearVelocity(BodyHandle body, Vec2 velocity) {
    b2Body* b = impl_->Body(body);
    if (!b || !Finite(velocity)) return false;
    b->SetLinearVelocity(ToB2(velocity));
    return true;
}
bool PhysicsWorld::SetAngularVelocityDegrees(BodyHandle body, float degreesPerSecond) {
    b2Body* b = impl_->Body(body);
    if (!b || !std::isfinite(degreesPerSecond)) return false;
    b->SetAngularVelocity(ToRadians(degreesPerSecond));
    return true;
}
bool PhysicsWorld::SetMass(BodyHandle body, float kilograms) {
    b2Body* b = impl_->Body(body);
    // Box2D ignores mass data for bodies that are not dynamic, so they are refused before
    // fixedMass is written.
    if (!b || !(kilograms > 0) || !std::isfinite(kilograms) || b->GetType() != b2_dynamicBody) return false;
    b2MassData data;
    b->GetMassData(&data);
    // Inertia about the centre scales with the mass; a body without shapes gets a unit disc's.
    const float centre_inertia =
        data.mass > 0 ? (data.I - data.mass * b2Dot(data.center, data.center)) * (kilograms / data.mass)
                      : 0.5f * kilograms;
    // Remembered for AddShape, which sets it again after Box2D has worked out a mass from density.
    impl_->bodies[body.index].fixedMass = kilograms;
    data.mass = kilograms;
    data.I = centre_inertia + kilograms * b2Dot(data.center, data.center);
    b->SetMassData(&data);
    return true;
}
bool PhysicsWorld::SetDamping(BodyHandle body, float linear, float angular) {
    b2Body* b = impl_->Body(body);
    if (!b || !(linear >= 0) || !(angular >= 0) || !std::isfinite(linear) || !std::isfinite(angular))
        return false;
    b->SetLinearDamping(linear);
    b->SetAngularDamping(angular);
    return true;
}
bool PhysicsWorld::SetType(BodyHandle body, BodyType type) {
    b2Body* b = impl_->Body(body);
    if (!b) return false;
    b->SetType(ToB2(type));
    return true;
}

// True means that the handle and numbers were accepted; Box2D still ignores forces on bodies that
// are not dynamic. Forces add up until the next step uses them.
bool PhysicsWorld::ApplyForce(BodyHandle body, Vec2 force, Vec2 worldPoint) {
    b2Body* b = impl_->Body(body);
    if (!b || !Finite(force) || !Finite(worldPoint)) return false;
    b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    return true;
}
bool PhysicsWorld::ApplyForceToCenter(BodyHandle body, Vec2 force) {
    b2Body* b = impl_->Body(body);
    if (!b || !Finite(force)) return false;
    b->ApplyForceToCenter(ToB2(force), true);
    return true;
}
bool PhysicsWorld::ApplyTorque(BodyHandle body, float torque) {
    b2Body* b = impl_->Body(body);
    if (!b || !std::isfinite(torque)) return false;
    b->ApplyTorque(torque, true);
    return true;
}
// An impulse changes the velocity at once, so unlike a force its effect does not depend on dt.
bool PhysicsWorld::ApplyImpulse(BodyHandle body, Vec2 impulse, Vec2 worldPoint) {
    b2Body* b = impl_->Body(body);
    if (!b || !Finite(impulse) || !Finite(worldPoint)) return false;
    b->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
    return true;
}

// --- joints ------------------------------------------------------------------------------------

JointHandle PhysicsWorld::CreateHinge(const HingeDef& def) {
    b2Body* a = impl_->Body(def.a);
    b2Body* b = impl_->Body(def.b);
    if (!a || !b || a == b || !Finite(def.anchor)) return {};
    b2RevoluteJointDef jd;
    // Initialize takes the bodies' present angles as the joint's zero, so limits and the spring
    // target count from the pose at creation. If B is already turned 30 degrees from A, an upper
    // limit of 45 stops it at 75.
    jd.Initialize(a, b, ToB2(def.anchor));
    jd.collideConnected = def.collideConnected;
    jd.enableMotor = def.motor;
    jd.motorSpeed = ToRadians(def.motorSpeedDegrees);
    jd.maxMotorTorque = std::max(0.0f, def.maxMotorTorque);
    // Reversed or NaN limits leave the hinge unlimited instead of failing the call.
    jd.enableLimit = def.limit && def.lowerDegrees <= def.upperDegrees;
    jd.lowerAngle = ToRadians(def.lowerDegrees);
    jd.upperAngle = ToRadians(def.upperDegrees);
    const JointHandle h = impl_->AddJoint(impl_->world.CreateJoint(&jd), Impl::JointKind::Hinge);
    // If these values are refused, a negative stiffness say, the hinge still exists but has no
    // spring, because AddJoint cleared the flag.
    SetHingeSpring(h, def.spring, def.springStiffness, def.springDamping, def.springTargetDegrees);
    return h;
}

JointHandle PhysicsWorld::CreateDistance(const DistanceDef& def) {
    b2Body* a = impl_->Body(def.a);
    b2Body* b = impl_->Body(def.b);
    if (!a || !b || a == b || !Finite(def.anchorA) || !Finite(def.anchorB)) return {};
    b2DistanceJointDef jd;
    jd.Initialize(a, b, ToB2(def.anchorA), ToB2(def.anchorB));
    jd.collideConnected = def.collideConnected;
    jd.minLength = std::max(0.0f, def.minLength);
    // Initialize has set length to the anchors' distance. Anchors 2 m apart with maxLength 0 get a
    // maximum of 2; with maxLength 1.5 the length below is cut to 1.5.
    jd.maxLength = def.maxLength > 0 ? def.maxLength : jd.length;
    // The inner max keeps clamp's bounds in order: minimum 3 and maximum 2 give length 3.
    jd.length = std::clamp(jd.length, jd.minLength, std::max(jd.minLength, jd.maxLength));
    jd.stiffness = std::max(0.0f, def.stiffness);
    jd.damping = std::max(0.0f, def.damping);
    return impl_->AddJoint(impl_->world.CreateJoint(&jd), Impl::JointKind::Distance);
}

bool PhysicsWorld::DestroyJoint(JointHandle joint) {
    Impl::JointSlot* s = impl_->Joint(joint);
    if (!s) return false;
    b2Joint* j = s->joint;
    // Box2D calls SayGoodbye only for joints that go with a body, so the slot is freed by hand
    // here, before the joint and its user data are gone.
    impl_->ForgetJoint(j);
    impl_->world.DestroyJoint(j);
    return true;
}

bool PhysicsWorld::IsValid(JointHandle joint) const {
    return impl_->Joint(joint) != nullptr;
}

bool PhysicsWorld::SetHingeMotor(JointHandle hinge, bool enabled, float speedDegrees, float maxTorque) {
    b2RevoluteJoint* j = impl_->Hinge(hinge);
    if (!j || !std::isfinite(speedDegrees) || !(maxTorque >= 0)) return false;
    j->EnableMotor(enabled);
    j->SetMotorSpeed(ToRadians(speedDegrees));
    j->SetMaxMotorTorque(maxTorque);
    return true;
}
bool PhysicsWorld::SetHingeLimits(JointHandle hinge, bool enabled, float lowerDegrees, float upperDegrees) {
    b2RevoluteJoint* j = impl_->Hinge(hinge);
    // Equal limits are allowed and hold the hinge at one angle; NaN fails the comparison.
    if (!j || !(lowerDegrees <= upperDegrees)) return false;
    j->SetLimits(ToRadians(lowerDegrees), ToRadians(upperDegrees));
    j->EnableLimit(enabled);
    return true;
}
bool PhysicsWorld::SetHingeSpring(JointHandle hinge, bool enabled, float stiffness, float damping,
                                  float targetDegrees) {
    if (!impl_->Hinge(hinge)) return false;
    if (!(stiffness >= 0) || !(damping >= 0) || !std::isfinite(targetDegrees) || !std::isfinite(stiffness) ||
        !std::isfinite(damping))
        return false;
    // Not null, as Hinge has just found the same handle. Box2D is told nothing: ApplyHingeSprings
    // reads these values at the next step.
    Impl::JointSlot* s = impl_->Joint(hinge);
    s->spring = enabled;
    s->stiffness = stiffness;
    s->damping = damping;
    s->target = ToRadians(targetDegrees);
    return true;
}
float PhysicsWorld::HingeAngleDegrees(JointHandle hinge) const {
    const b2RevoluteJoint* j = impl_->Hinge(hinge);
    return j ? ToDegrees(j->GetJointAngle()) : 0;
}
float PhysicsWorld::HingeSpeedDegrees(JointHandle hinge) const {
    const b2RevoluteJoint* j = impl_->Hinge(hinge);
    return j ? ToDegrees(j->GetJointSpeed()) : 0;
}
bool PhysicsWorld::SetDistance(JointHandle joint, float minLength, float maxLength, float stiffness,
                               float damping) {
    Impl::JointSlot* s = impl_->Joint(joint);
    if (!s || s->kind != Impl::JointKind::Distance) return false;
    // The negated comparisons refuse NaN too, and the second one gives clamp below its bounds in
    // order.
    if (!(minLength >= 0) || !(maxLength >= minLength) || !(stiffness >= 0) || !(damping >= 0)) return false;
    auto* j = static_cast<b2DistanceJoint*>(s->joint);
    j->SetMinLength(minLength);
    j->SetMaxLength(maxLength);
    j->SetLength(std::clamp(j->GetLength(), minLength, maxLength));
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
    return true;
}

// --- queries -----------------------------------------------------------------------------------

namespace {
class NearestHit : public b2RayCastCallback {
  public:
    explicit NearestHit(bool triggers) : triggers_(triggers) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // -1 tells Box2D to pass over this fixture and carry on with the ray unchanged.
        if (fixture->IsSensor() && !triggers_) return -1;
        if (fraction < best_) {
            best_ = fraction;
            body_ = fixture->GetBody();
            point_ = point;
            normal_ = normal;
        }
        return fraction;  // clip the ray: only nearer shapes are reported from here on
    }
    b2Body* body_ = nullptr;
    b2Vec2 point_{0, 0}, normal_{0, 0};
    // Fractions run from 0 to 1, so any start above 1 lets the first accepted hit win.
    float best_ = 2;

  private:
    bool triggers_;
};
}  // namespace

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 from, Vec2 to, bool includeTriggers) const {
    // Box2D asserts on a ray without length, so equal ends count as a miss.
    if (!Finite(from) || !Finite(to) || from == to) return std::nullopt;
    NearestHit hit(includeTriggers);
    impl_->world.RayCast(&hit, ToB2(from), ToB2(to));
    if (!hit.body_) return std::nullopt;
    const BodyHandle h = impl_->HandleOf(hit.body_);
    // Box2D gives the hit as a fraction of the ray: 0.3 on a ray of 10 m is a distance of 3 m.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    return RayHit{h, impl_->bodies[h.index].user, FromB2(hit.point_), FromB2(hit.normal_),
                  hit.best_ * length};
}

namespace {
// Every shape containing one point, the one made last kept (it lies on top).
class ShapesAtPoint : public b2QueryCallback {
  public:
    ShapesAtPoint(b2Vec2 point, bool triggers) : point_(point), triggers_(triggers) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // True keeps the query going; false would end it before the other shapes at the point were
        // compared.
        if (fixture->IsSensor() && !triggers_) return true;
        if (!fixture->TestPoint(point_)) return true;
        const auto index = static_cast<std::uint32_t>(fixture->GetBody()->GetUserData().pointer);
        if (!body_ || index >= best_) {
            body_ = fixture->GetBody();
            best_ = index;
        }
        return true;
    }
    b2Body* body_ = nullptr;
    std::uint32_t best_ = 0;

  private:
    b2Vec2 point_;
    bool triggers_;
};
}  // namespace

std::optional<RayHit> PhysicsWorld::RayCastAtPoint(Vec2 point, bool includeTriggers) const {
    if (!Finite(point)) return std::nullopt;
    ShapesAtPoint hit(ToB2(point), includeTriggers);
    b2AABB box;
    // The query compares bounding boxes only, so a tiny square gathers the candidates and
    // TestPoint decides.
    box.lowerBound = ToB2(point) - b2Vec2(0.001f, 0.001f);
    box.upperBound = ToB2(point) + b2Vec2(0.001f, 0.001f);
    impl_->world.QueryAABB(&hit, box);
    if (!hit.body_) return std::nullopt;
    const BodyHandle h = impl_->HandleOf(hit.body_);
    // A point has no direction, so the normal is zero and no surface is implied.
    return RayHit{h, impl_->bodies[h.index].user, point, Vec2{0, 0}, 0};
}

// --- stepping ----------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // Cleared before dt is checked, so a refused step cannot have the previous step's events
    // delivered again.
    impl_->events.clear();
    if (!(dt > 0) || !std::isfinite(dt)) return;
    for (Impl::BodySlot& s : impl_->bodies) {
        if (!s.body) continue;
        // Must be taken before the world steps; afterwards the old pose is lost and interpolation
        // would have no start.
        s.previousPosition = s.body->GetPosition();
        s.previousAngle = s.body->GetAngle();
    }
    // Box2D clears torques after a step, so the springs are applied anew before each one.
    impl_->ApplyHingeSprings();
    // Report records contacts only between these two assignments.
    impl_->stepping = true;
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->stepping = false;
}

const std::vector<TriggerEvent>& PhysicsWorld::triggerEvents() const {
    // The next Step empties this list, and it dies with the world, so copy it before running code
    // that may do either.
    return impl_->events;
}

Vec2 PhysicsWorld::InterpolatedPosition(BodyHandle body, float alpha) const {
    const b2Body* b = impl_->Body(body);
    if (!b) return {};
    // Clamped, so a pose is never drawn beyond the last step. From x = 2 to x = 4, alpha 0.25
    // gives 2 + 2 * 0.25 = 2.5.
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    const b2Vec2 p0 = impl_->bodies[body.index].previousPosition;
    const b2Vec2 p1 = b->GetPosition();
    return {p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t};
}
float PhysicsWorld::InterpolatedAngleDegrees(BodyHandle body, float alpha) const {
    const b2Body* b = impl_->Body(body);
    if (!b) return 0;
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    const float a0 = impl_->bodies[body.index].previousAngle;
    // Box2D does not wrap angles, so a straight blend follows the real turn: halfway from 350 to
    // 370 degrees is 360, not a swing back through 180.
    return ToDegrees(a0 + (b->GetAngle() - a0) * t);
}

std::uint64_t PhysicsWorld::StateHash() const {
    Engine::BitsHash h;
    // Poses and velocities go in by slot order, so equal hashes need bodies made and destroyed in
    // the same order. Joints, masses and user numbers are not part of it.
    for (const Impl::BodySlot& s : impl_->bodies) {
        if (!s.body) continue;
        h.Add(s.body->GetPosition().x);
        h.Add(s.body->GetPosition().y);
        h.Add(s.body->GetAngle());
        h.Add(s.body->GetLinearVelocity().x);
        h.Add(s.body->GetLinearVelocity().y);
        h.Add(s.body->GetAngularVelocity());
    }
    return h.value();
}

}  // namespace Physics
