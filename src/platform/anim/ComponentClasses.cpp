/*
 * Registers the animation components with the engine's ComponentRegistry, pairing each type with a
 * string name. The strings are separate from the C++ names, so renaming a class does not change
 * the name it is registered under.
 */
#include "platform/anim/ComponentClasses.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventRelay.h"
#include "platform/anim/Animator.h"
#include "platform/anim/CurveAnimation.h"
#include "platform/anim/Lifetime.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterAnim() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Anim::Animation>("Animation");
    ComponentRegistry::Register<Anim::AnimationEventRelay>("AnimationEventRelay");
    ComponentRegistry::Register<Anim::Animator>("Animator");
    ComponentRegistry::Register<Anim::CurveAnimation>("CurveAnimation");
    ComponentRegistry::Register<Anim::Lifetime>("Lifetime");
}

}  // namespace ComponentClasses
