#pragma once
// The component classes of the developer GUI, registered by the names scene files use.

namespace ComponentClasses {

void RegisterDebugGui();

}  // namespace ComponentClasses
