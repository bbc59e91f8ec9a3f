/*
 * Registers the PolyLine component with the engine's registry under the name "PolyLine".
 */
#include "platform/lines/ComponentClasses.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/lines/PolyLine.h"

namespace ComponentClasses {

void RegisterLines() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Lines::PolyLine>("PolyLine");
}

}  // namespace ComponentClasses
