#pragma once
// What hinge and distance joints share: the body of their own object, the connected body (an
// object with a RigidBody2D; none holds the body to the world) and the joint's life. A joint is
// made at the next fixed step (or first use) once both bodies exist, and goes with either; it
// is made again when a body it lost is made again (re-enabled, or a new scene's world).
#include "platform/engine/Fields.h"
#include "platform/physics/PhysicsScene.h"

namespace Physics {

class RigidBody2D;

class Joint2D : public Engine::Component {
  public:
    Engine::ObjectRef connectedBody;
    Engine::Vector2 anchor{0, 0};  // in the object's local space

    void OnEnable() override;
    void OnDisable() override;

    // The joint in the current world, made when missing and possible.
    JointHandle joint();
    bool hasJoint() const;
    // Connects another body (null: the world), making the joint anew.
    void SetConnectedBody(Engine::GameObject* other);
    void Forget();

    static const Engine::FieldTable& Fields();

  protected:
    // The joint between `connected` (or the ground) and `own`, anchored at `anchorWorld`.
    virtual JointHandle Create(PhysicsWorld& world, BodyHandle connected, BodyHandle own,
                               Vec2 anchorWorld) = 0;
    Vec2 AnchorWorld() const;
    PhysicsWorld* LiveWorld() const;

  private:
    detail::NotCopied<JointHandle> handle_;
    // The bodies the joint was last made between: while they stay, a lost joint stays lost.
    detail::NotCopied<BodyHandle> made_own_, made_connected_;
    // Made to an object's body: once that object is gone the joint is not moved to the world.
    detail::NotCopied<bool> made_to_object_;
    detail::NotCopied<std::uint32_t> epoch_;
    detail::NotCopied<bool> listed_;
};

}  // namespace Physics
