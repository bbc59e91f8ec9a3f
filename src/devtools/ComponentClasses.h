#pragma once
// The component classes of the developer test screens, registered by the names scene files use.

namespace ComponentClasses {

void RegisterDevTools();

}  // namespace ComponentClasses
