#include "platform/debuggui/ComponentClasses.h"

#include "platform/debuggui/DebugGui.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterDebugGui() {
    Engine::ComponentRegistry::Register<Debug::DebugGui>("DebugGui");
}

}  // namespace ComponentClasses
