/*
 * Registers the physics components by explicit calls, each under the name that data gives as its
 * "type"; changing a string here would leave existing data naming a type that isn't registered.
 */
#include "platform/physics/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/RigidBody2D.h"

namespace ComponentClasses {

void RegisterPhysics() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Physics::Collider2D>("Collider2D");
    ComponentRegistry::Register<Physics::DistanceJoint2D>("DistanceJoint2D");
    ComponentRegistry::Register<Physics::HingeJoint2D>("HingeJoint2D");
    ComponentRegistry::Register<Physics::RigidBody2D>("RigidBody2D");
}

}  // namespace ComponentClasses
