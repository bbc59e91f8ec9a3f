/*
 * Drives one lazily made PhysicsWorld from the engine's frame hooks and carries poses and trigger
 * events between it and the components. Enabled bodies and joints sit in two lists; Step lets each
 * make what it lacks, steps the world, copies poses back and sends the trigger messages. Bodies
 * are known to the world by a user number from Enlist, which BodyOf turns back into a component.
 * Drop ends the world and makes the listed components forget their handles.
 */
#include "platform/physics/PhysicsScene.h"

#include <vector>

#include "platform/engine/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/RigidBody2D.h"

namespace Physics {
namespace {

// Epochs are unique across engine contexts, so a handle kept from an older context is stale too.
std::uint32_t g_next_epoch = 1;

}  // namespace

PhysicsScene::PhysicsScene() {
    step_hook_ =
        Engine::AddFrameHook(Engine::FramePhase::FixedStep, [this] { Step(Engine::Time::fixedDeltaTime()); });
    show_hook_ = Engine::AddFrameHook(Engine::FramePhase::FixedStepsDone,
                                      [this] { ShowInterpolated(Engine::FixedStepAlpha()); });
    leave_listener_ = Engine::SceneManager::AddSceneLeaveListener([this](const std::string&) { Drop(); },
                                                                  Engine::LeaveStep::Physics);
}

PhysicsScene::~PhysicsScene() {
    // The hooks and the listener capture this, so they must be gone before the object is.
    Engine::RemoveFrameHook(step_hook_);
    Engine::RemoveFrameHook(show_hook_);
    Engine::SceneManager::RemoveSceneLeaveListener(leave_listener_);
}

PhysicsScene& PhysicsScene::Current() {
    return *Engine::Context::Current().Service<PhysicsScene>();
}

PhysicsWorld& PhysicsScene::world() {
    if (!world_) {
        world_ = std::make_unique<PhysicsWorld>(gravity_);
        // A new epoch makes joints from the former world stale even if their index and generation
        // happen to occur again in this one.
        epoch_ = g_next_epoch++;
        ground_ = {};
    }
    return *world_;
}

BodyHandle PhysicsScene::ground() {
    PhysicsWorld& w = world();
    // Also true after a new world was made, because world() resets the handle.
    if (!w.IsValid(ground_)) {
        BodyDef def;
        def.type = BodyType::Static;
        ground_ = w.CreateBody(def);
    }
    return ground_;
}

void PhysicsScene::SetGravity(Vec2 gravity) {
    gravity_ = gravity;
}

void PhysicsScene::Drop() {
    world_.reset();
    ground_ = {};
    // next_user_ is not reset, so a number from the old world finds nothing instead of another
    // body.
    by_user_.clear();
    // Kept objects make their bodies again in the next world.
    bodies_.ForEach([](Engine::ComponentRef<RigidBody2D>& b) {
        if (RigidBody2D* body = b.get()) body->Forget();
    });
    joints_.ForEach([](Engine::ComponentRef<Joint2D>& j) {
        if (Joint2D* joint = j.get()) joint->Forget();
    });
}

void PhysicsScene::Add(RigidBody2D& body) {
    bodies_.Add(Engine::ComponentRef<RigidBody2D>(&body));
}
void PhysicsScene::Remove(RigidBody2D& body) {
    // References whose component is already gone are cleared out along the way.
    bodies_.RemoveIf([&](const Engine::ComponentRef<RigidBody2D>& b) { return b.get() == &body || !b; });
}
void PhysicsScene::Add(Joint2D& joint) {
    joints_.Add(Engine::ComponentRef<Joint2D>(&joint));
}
void PhysicsScene::Remove(Joint2D& joint) {
    joints_.RemoveIf([&](const Engine::ComponentRef<Joint2D>& j) { return j.get() == &joint || !j; });
}

std::uint64_t PhysicsScene::Enlist(RigidBody2D& body) {
    const std::uint64_t user = next_user_++;
    by_user_[user] = Engine::ComponentRef<RigidBody2D>(&body);
    return user;
}

RigidBody2D* PhysicsScene::BodyOf(std::uint64_t userData) const {
    const auto it = by_user_.find(userData);
    // Null both for an unknown number and for a component that has since been destroyed.
    return it == by_user_.end() ? nullptr : it->second.get();
}

void PhysicsScene::Step(float dt) {
    if (bodies_.empty() && !world_) return;
    // Bodies in the order they were enabled, so that the same scene steps the same way.
    bodies_.ForEach([](Engine::ComponentRef<RigidBody2D>& b) {
        RigidBody2D* body = b.get();
        if (!body) return;
        // body() comes before PushTransform so that a missing body is made first. The joints
        // follow in a loop of their own, because a joint needs both its bodies and the second may
        // be later in the list.
        body->body();
        body->PushTransform();
    });
    joints_.ForEach([](Engine::ComponentRef<Joint2D>& j) {
        if (Joint2D* joint = j.get()) joint->joint();
    });
    PhysicsWorld& w = world();
    w.Step(dt);
    bodies_.ForEach([&w](Engine::ComponentRef<RigidBody2D>& b) {
        RigidBody2D* body = b.get();
        // Static bodies are not moved by the step, so their transforms are left alone.
        if (!body || !body->hasBody() || body->bodyType == BodyType::Static) return;
        const BodyHandle h = body->body();
        body->PullTransform(w.Position(h), w.AngleDegrees(h));
    });
    bodies_.RemoveIf([](const Engine::ComponentRef<RigidBody2D>& b) { return !b; });
    joints_.RemoveIf([](const Engine::ComponentRef<Joint2D>& j) { return !j; });
    // Last, because a handler may drop the world and leave w dangling.
    DeliverTriggers();
}

void PhysicsScene::ShowInterpolated(float alpha) {
    if (!world_) return;
    PhysicsWorld& w = *world_;
    bodies_.ForEach([&](Engine::ComponentRef<RigidBody2D>& b) {
        RigidBody2D* body = b.get();
        if (!body || !body->interpolate || !body->hasBody() || body->bodyType == BodyType::Static) return;
        const BodyHandle h = body->body();
        body->PullTransform(w.InterpolatedPosition(h, alpha), w.InterpolatedAngleDegrees(h, alpha));
    });
}

void PhysicsScene::DeliverTriggers() {
    if (!world_) return;
    // A handler may destroy objects or bodies (and so the events' storage): work on a copy.
    const std::vector<TriggerEvent> events = world_->triggerEvents();
    for (const TriggerEvent& e : events) {
        const char* message = e.began ? "OnTriggerEnter2D" : "OnTriggerExit2D";
        RigidBody2D* trigger = BodyOf(e.triggerUserData);
        RigidBody2D* other = BodyOf(e.otherUserData);
        const Engine::ObjectRef a = trigger ? trigger->gameObject() : nullptr;
        const Engine::ObjectRef b = other ? other->gameObject() : nullptr;
        if (a && b) a->SendMessage(message, static_cast<Engine::GameObject*>(b.get()));
        // Tested again because the first handler may have destroyed either object.
        if (a && b) b->SendMessage(message, static_cast<Engine::GameObject*>(a.get()));
    }
}

}  // namespace Physics
