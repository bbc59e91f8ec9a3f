#include "devtools/ComponentClasses.h"

#include "devtools/SlotSpinTest.h"
#include "devtools/SocketTest.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

void RegisterDevTools() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<DevTools::SlotSpinTest>("SlotSpinTest");
    ComponentRegistry::Register<DevTools::SocketTest>("SocketTest");
}

}  // namespace ComponentClasses
