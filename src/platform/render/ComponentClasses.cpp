/*
 * Registers two render component types with the engine's component registry, each under its class
 * name without the namespace.
 */
#include "platform/render/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace ComponentClasses {

void RegisterRender() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Render::SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Render::Camera>("Camera");
}

}  // namespace ComponentClasses
