/*
 * Makes a joint lazily and keeps track of whether it still exists. joint() is the way in: it
 * returns the live joint, or asks the subclass's Create for one once both bodies are there. A
 * stored handle counts only while the scene's epoch matches and the world still knows it, so
 * hasJoint() guards its uses. Enabling and disabling enter and leave the scene's joint list, which
 * calls joint() at each step.
 */
#include "platform/physics/Joint2D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RigidBody2D.h"

namespace Physics {

void Joint2D::OnEnable() {
    if (!listed_.value) {
        PhysicsScene::Current().Add(*this);
        listed_.value = true;
    }
}

void Joint2D::OnDisable() {
    // hasJoint() has to come first, since world() would make a world where there is none.
    if (hasJoint()) PhysicsScene::Current().world().DestroyJoint(handle_.value);
    Forget();
    if (listed_.value) {
        PhysicsScene::Current().Remove(*this);
        listed_.value = false;
    }
}

// Clearing the epoch and both bodies lets joint() make the joint again, even between the same two.
// made_to_object_ stays, so a joint whose connected object is gone is still refused after
// re-enabling; SetConnectedBody clears it.
void Joint2D::Forget() {
    handle_.value = {};
    epoch_.value = 0;
    made_own_.value = {};
    made_connected_.value = {};
}

PhysicsWorld* Joint2D::LiveWorld() const {
    return hasJoint() ? PhysicsScene::Current().existingWorld() : nullptr;
}

bool Joint2D::hasJoint() const {
    const PhysicsScene& scene = PhysicsScene::Current();
    const PhysicsWorld* world = scene.existingWorld();
    return handle_.value && world && epoch_.value == scene.epoch() && world->IsValid(handle_.value);
}

Vec2 Joint2D::AnchorWorld() const {
    const Engine::Vector3 p = transform().TransformPoint({anchor.x, anchor.y, 0});
    return {p.x, p.y};
}

JointHandle Joint2D::joint() {
    if (hasJoint()) return handle_.value;
    if (!isActiveAndEnabled()) return {};
    PhysicsScene& scene = PhysicsScene::Current();
    RigidBody2D* own = gameObject()->GetComponent<RigidBody2D>();
    const BodyHandle a = own ? own->body() : BodyHandle{};
    if (!a) return {};
    BodyHandle b;
    if (Engine::GameObject* other = connectedBody.get()) {
        RigidBody2D* body = other->GetComponent<RigidBody2D>();
        b = body ? body->body() : BodyHandle{};
        if (!b) return {};
    } else if (made_to_object_.value) {
        return {};  // its connected object was destroyed
    } else {
        b = scene.ground();
    }
    // A joint that went with one of these very bodies is not made again behind the caller.
    if (epoch_.value == scene.epoch() && a == made_own_.value && b == made_connected_.value) return {};
    handle_.value = Create(scene.world(), b, a, AnchorWorld());
    // These are stored even when Create failed, so the next call with the same bodies returns
    // early and the warning is not repeated at every step.
    epoch_.value = scene.epoch();
    made_own_.value = a;
    made_connected_.value = b;
    made_to_object_.value = connectedBody.get() != nullptr;
    if (!handle_.value)
        Engine::Log::Warning(className() + " on '" + gameObject()->path() + "': the joint could not be made");
    return handle_.value;
}

void Joint2D::SetConnectedBody(Engine::GameObject* other) {
    if (hasJoint()) PhysicsScene::Current().world().DestroyJoint(handle_.value);
    Forget();
    made_to_object_.value = false;
    connectedBody = other;
}

const Engine::FieldTable& Joint2D::Fields() {
    // Joint2D itself is abstract: the table is made over a stand-in with its fields.
    struct Probe : Joint2D {
        JointHandle Create(PhysicsWorld&, BodyHandle, BodyHandle, Vec2) override { return {}; }
    };
    static const auto table = Engine::FieldTable::Make<Probe>({
        Engine::Member<Joint2D>("connectedBody", &Joint2D::connectedBody),
        Engine::Member<Joint2D>("anchor", &Joint2D::anchor),
    });
    return table;
}

}  // namespace Physics
