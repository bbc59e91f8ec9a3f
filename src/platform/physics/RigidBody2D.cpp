/*
 * Ties a component to a body in the current scene's physics world and keeps their poses in step.
 * Enabling lists the component with the scene and makes the body, which gets its shapes from the
 * object's enabled colliders. The force and velocity calls make a missing body through body(),
 * while the other setters and the getters use only one that already exists. PushTransform carries
 * a moved transform into the body and PullTransform writes a pose back. Both record the
 * transform's pose afterwards, and that record is how a move made from elsewhere is noticed.
 */
#include "platform/physics/RigidBody2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"

namespace Physics {
namespace {

Engine::Vector3 WorldPosition(const Engine::Component& c) {
    return c.transform().position();
}
float WorldAngle(const Engine::Component& c) {
    return c.transform().eulerAngles().z;
}

}  // namespace

// The condition for making a body, not for keeping one: body() asks it only after hasBody() has
// said no.
bool RigidBody2D::Live() const {
    return enabled() && gameObject() && gameObject()->activeInHierarchy() && !IsDestroying();
}

// listed_ keeps a repeated enable from adding the component to the scene twice. Going through
// body() keeps a body that is still good and makes none on an inactive object.
void RigidBody2D::OnEnable() {
    if (!listed_.value) {
        PhysicsScene::Current().Add(*this);
        listed_.value = true;
    }
    body();
}

void RigidBody2D::OnDisable() {
    PhysicsScene& scene = PhysicsScene::Current();
    // Has to come before Forget, which clears the handle that hasBody and DestroyBody need.
    if (hasBody()) scene.world().DestroyBody(handle_.value);
    Forget();
    if (listed_.value) {
        scene.Remove(*this);
        listed_.value = false;
    }
}

// Lets go of the handle without destroying the body. listed_ stays as it is, so the component
// remains in the scene's list and body() can make a new body later.
void RigidBody2D::Forget() {
    handle_.value = {};
    epoch_.value = 0;
}

// The epoch ties the handle to the scene state it was made in: after the scene's epoch moves on,
// an old handle counts as no body even if its value would fit one in the present world.
bool RigidBody2D::hasBody() const {
    const PhysicsScene& scene = PhysicsScene::Current();
    const PhysicsWorld* world = scene.existingWorld();
    return handle_.value && world && epoch_.value == scene.epoch() && world->IsValid(handle_.value);
}

// Can still return an empty handle after Make when creation failed. Nothing remembers the failure,
// so the next call tries again and logs again.
BodyHandle RigidBody2D::body() {
    if (hasBody()) return handle_.value;
    if (!Live()) return {};
    Make();
    return handle_.value;
}

void RigidBody2D::Make() {
    PhysicsScene& scene = PhysicsScene::Current();
    PhysicsWorld& world = scene.world();
    const Engine::Vector3 at = WorldPosition(*this);
    BodyDef def;
    def.type = bodyType;
    def.position = {at.x, at.y};
    def.angleDegrees = WorldAngle(*this);
    def.linearDamping = drag_;
    def.angularDamping = angular_drag_;
    def.gravityScale = gravityScale;
    def.fixedRotation = fixedRotation;
    def.mass = mass_;
    // Enlisting comes first because its number has to be in the definition when the body is
    // created.
    user_.value = scene.Enlist(*this);
    def.userData = user_.value;
    handle_.value = world.CreateBody(def);
    epoch_.value = scene.epoch();
    if (!handle_.value) {
        Engine::Log::Warning("RigidBody2D on '" + gameObject()->path() +
                             "': its pose is not finite; no body made");
        return;
    }
    for (const Collider2D* shape : gameObject()->GetComponents<Collider2D>()) {
        if (!shape->enabled()) continue;
        // A refused shape is logged and skipped; the body stays, with whatever other shapes were
        // accepted.
        if (!world.AddShape(handle_.value, shape->Def()))
            Engine::Log::Warning("Collider2D on '" + gameObject()->path() +
                                 "': the shape is not valid (a size of 0, or a polygon that is not 3 to 8 "
                                 "convex points); left out");
    }
    // Recording the starting pose makes the first PushTransform find no difference and leave the
    // new body alone.
    shown_position_.value = at;
    shown_angle_.value = def.angleDegrees;
}

void RigidBody2D::PushTransform() {
    if (!hasBody()) return;
    const Engine::Vector3 at = WorldPosition(*this);
    const float angle = WorldAngle(*this);
    // Without this return every call would teleport the body to the transform's pose, overwriting
    // the solver's result even when nobody had moved the object.
    if (at == shown_position_.value && angle == shown_angle_.value) return;
    PhysicsScene::Current().world().SetTransform(handle_.value, {at.x, at.y}, angle);
    shown_position_.value = at;
    shown_angle_.value = angle;
}

void RigidBody2D::PullTransform(Vec2 position, float angleDegrees) {
    Engine::Transform& t = transform();
    // The transform's own z is kept, since the body knows only x and y.
    t.SetPosition({position.x, position.y, t.position().z});
    const Engine::Transform* parent = t.parent();
    Engine::Vector3 euler = t.localEulerAngles();
    // Turns the world angle into a local one: a body at 90 degrees under a parent at 30 gives a
    // local z of 60.
    euler.z = angleDegrees - (parent ? parent->eulerAngles().z : 0.f);
    t.SetLocalEulerAngles(euler);
    // What the transform gives back (rounded through the parents) is what a later step compares.
    shown_position_.value = WorldPosition(*this);
    shown_angle_.value = WorldAngle(*this);
}

// --- settings reaching the live body ------------------------------------------------------------

void RigidBody2D::SetMass(float kilograms) {
    // Written as a negated test so that NaN is refused along with negative values.
    if (!(kilograms >= 0)) return;
    mass_ = kilograms;
    // A mass of 0 is stored but not sent, because the world takes only masses above 0. A live body
    // keeps its present mass, and the 0 counts when the next body is made.
    if (hasBody() && kilograms > 0) PhysicsScene::Current().world().SetMass(handle_.value, kilograms);
}
void RigidBody2D::SetDrag(float drag) {
    drag_ = drag;
    // The world sets both dampings in one call, so the unchanged one is passed along with the new
    // one.
    if (hasBody()) PhysicsScene::Current().world().SetDamping(handle_.value, drag_, angular_drag_);
}
void RigidBody2D::SetAngularDrag(float angularDrag) {
    angular_drag_ = angularDrag;
    if (hasBody()) PhysicsScene::Current().world().SetDamping(handle_.value, drag_, angular_drag_);
}
void RigidBody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (hasBody()) PhysicsScene::Current().world().SetType(handle_.value, type);
}

// Like the three calls below, makes the body if it is missing and answers false when there can be
// none, as on a disabled component.
bool RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    const BodyHandle h = body();
    return h && PhysicsScene::Current().world().ApplyForce(h, force, worldPoint);
}
bool RigidBody2D::AddForce(Vec2 force) {
    const BodyHandle h = body();
    return h && PhysicsScene::Current().world().ApplyForceToCenter(h, force);
}
bool RigidBody2D::AddTorque(float torque) {
    const BodyHandle h = body();
    return h && PhysicsScene::Current().world().ApplyTorque(h, torque);
}
bool RigidBody2D::SetVelocity(Vec2 velocity) {
    const BodyHandle h = body();
    return h && PhysicsScene::Current().world().SetLinearVelocity(h, velocity);
}
// A const getter cannot make a body, so without one the velocity reads as zero, whereas angle and
// position fall back to the transform.
Vec2 RigidBody2D::velocity() const {
    return hasBody() ? PhysicsScene::Current().world().LinearVelocity(handle_.value) : Vec2{};
}
float RigidBody2D::angularVelocityDegrees() const {
    return hasBody() ? PhysicsScene::Current().world().AngularVelocityDegrees(handle_.value) : 0;
}
float RigidBody2D::angleDegrees() const {
    return hasBody() ? PhysicsScene::Current().world().AngleDegrees(handle_.value) : WorldAngle(*this);
}
Vec2 RigidBody2D::position() const {
    if (hasBody()) return PhysicsScene::Current().world().Position(handle_.value);
    const Engine::Vector3 at = WorldPosition(*this);
    return {at.x, at.y};
}
Vec2 RigidBody2D::worldCenterOfMass() const {
    return hasBody() ? PhysicsScene::Current().world().WorldCenterOfMass(handle_.value) : position();
}

const Engine::FieldTable& RigidBody2D::Fields() {
    static const auto table = Engine::FieldTable::Make<RigidBody2D>({
        [] {
            auto f = Engine::Property<RigidBody2D, int>(
                "bodyType", [](const RigidBody2D& b) { return static_cast<int>(b.bodyType); },
                [](RigidBody2D& b, int type) { b.SetBodyType(static_cast<BodyType>(type)); },
                Engine::FieldType::Enum);
            f.enumNames = {"Static", "Kinematic", "Dynamic"};
            return f;
        }(),
        Engine::Property<RigidBody2D, float>(
            "mass", [](const RigidBody2D& b) { return b.mass(); },
            [](RigidBody2D& b, float m) { b.SetMass(m); }),
        Engine::Property<RigidBody2D, float>(
            "drag", [](const RigidBody2D& b) { return b.drag(); },
            [](RigidBody2D& b, float d) { b.SetDrag(d); }),
        Engine::Property<RigidBody2D, float>(
            "angularDrag", [](const RigidBody2D& b) { return b.angularDrag(); },
            [](RigidBody2D& b, float d) { b.SetAngularDrag(d); }),
        Engine::Member("gravityScale", &RigidBody2D::gravityScale),
        Engine::Member("fixedRotation", &RigidBody2D::fixedRotation),
        Engine::Member("interpolate", &RigidBody2D::interpolate),
    });
    return table;
}

}  // namespace Physics
