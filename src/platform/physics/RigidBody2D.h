#pragma once
// A rigid body on an object: made in the scene's world while the component is enabled on an
// active object, with the Collider2D shapes of its object (those present when the body is
// made), at the object's world position and z angle.
//
// Data: {"type": "RigidBody2D", "settings": {"bodyType": "Dynamic", "mass": 1, "drag": 0,
//        "angularDrag": 0.05, "gravityScale": 1, "fixedRotation": false, "interpolate": true}}
// A mass of 0 keeps the one the shapes' density gives. Forces and points are in world space.
#include <cstdint>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/physics/PhysicsScene.h"

namespace Physics {

class RigidBody2D : public Engine::Component {
  public:
    BodyType bodyType = BodyType::Dynamic;
    bool fixedRotation = false;
    bool interpolate = false;
    float gravityScale = 1;

    void OnEnable() override;
    void OnDisable() override;

    // The body in the current world, made when missing; none while disabled or inactive.
    BodyHandle body();
    bool hasBody() const;
    std::uint64_t userData() const { return user_.value; }

    float mass() const { return mass_; }
    float drag() const { return drag_; }
    float angularDrag() const { return angular_drag_; }
    // These reach the live body at once.
    void SetMass(float kilograms);
    void SetDrag(float drag);
    void SetAngularDrag(float angularDrag);
    void SetBodyType(BodyType type);

    bool AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    bool AddForce(Vec2 force);
    bool AddTorque(float torque);
    bool SetVelocity(Vec2 velocity);
    Vec2 velocity() const;
    float angularVelocityDegrees() const;
    float angleDegrees() const;
    Vec2 position() const;
    Vec2 worldCenterOfMass() const;

    // The scene moves poses between body and transform (PhysicsScene::Step).
    void PushTransform();
    void PullTransform(Vec2 position, float angleDegrees);
    void Forget();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    void Make();
    bool Live() const;

    float mass_ = 0;
    float drag_ = 0;
    float angular_drag_ = 0.05f;
    detail::NotCopied<BodyHandle> handle_;
    detail::NotCopied<std::uint32_t> epoch_;
    detail::NotCopied<std::uint64_t> user_;
    detail::NotCopied<bool> listed_;
    // The transform's pose as the last step left it: a different one was moved by hand.
    detail::NotCopied<Engine::Vector3> shown_position_;
    detail::NotCopied<float> shown_angle_;
};
REGISTER_COMPONENT(RigidBody2D);

}  // namespace Physics
