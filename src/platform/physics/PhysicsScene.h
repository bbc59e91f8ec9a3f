#pragma once
// The physics of the running scene: one PhysicsWorld, made when the first body needs it,
// stepped in the engine's fixed phase and dropped when the scene is left (bodies of kept
// objects are made again in the next scene's world).
//
// One fixed step: the bodies take over transforms that were moved since the last step (a
// teleport), joints still missing are made, the world steps, the transforms of dynamic and
// kinematic bodies take the bodies' poses, and trigger contacts are delivered as named
// messages with the other object as argument:
//   "OnTriggerEnter2D" (Engine::GameObject*)   a contact with a trigger shape began
//   "OnTriggerExit2D"  (Engine::GameObject*)   it ended
// to the components of both objects (ignored when nobody handles it). After the frame's steps,
// bodies marked "interpolate" are shown between their last two steps.
//
// World units are metres; angles at this surface are degrees about z.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/DeferredList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/physics/PhysicsWorld.h"

namespace Physics {

class RigidBody2D;
class Joint2D;

class PhysicsScene {
  public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The scene physics of the current engine context.
    static PhysicsScene& Current();

    // The world, made on first use.
    PhysicsWorld& world();
    bool hasWorld() const { return world_ != nullptr; }
    // The world when there is one (made by nothing).
    PhysicsWorld* existingWorld() const { return world_.get(); }
    // Changes every time a world is made: handles of an older world are stale.
    std::uint32_t epoch() const { return epoch_; }
    // A static body at the origin, for joints that hold a body to the world.
    BodyHandle ground();

    // Gravity of this and later worlds (m/s^2).
    void SetGravity(Vec2 gravity);
    Vec2 gravity() const { return gravity_; }

    // One fixed step of `dt` seconds, and the interpolated poses for drawing (the frame hooks
    // call these; tests may too).
    void Step(float dt);
    void ShowInterpolated(float alpha);
    // Destroys the world with every body and joint in it.
    void Drop();

    // Bodies and joints that take part (enabled components register themselves).
    void Add(RigidBody2D& body);
    void Remove(RigidBody2D& body);
    void Add(Joint2D& joint);
    void Remove(Joint2D& joint);
    // The body component that made the body with this user number, null when gone.
    RigidBody2D* BodyOf(std::uint64_t userData) const;
    // A new user number for a body made by `body`, found again through BodyOf.
    std::uint64_t Enlist(RigidBody2D& body);

  private:
    void DeliverTriggers();

    std::unique_ptr<PhysicsWorld> world_;
    std::uint32_t epoch_ = 0;
    BodyHandle ground_;
    Vec2 gravity_{0, -9.81f};
    Engine::DeferredList<Engine::ComponentRef<RigidBody2D>> bodies_;
    Engine::DeferredList<Engine::ComponentRef<Joint2D>> joints_;
    std::map<std::uint64_t, Engine::ComponentRef<RigidBody2D>> by_user_;
    std::uint64_t next_user_ = 1;
    Engine::HookId step_hook_ = 0;
    Engine::HookId show_hook_ = 0;
    int leave_listener_ = 0;
};

namespace detail {
// A member that a copy of its component does not take over (runtime handles).
template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};
}  // namespace detail

}  // namespace Physics
