#pragma once
// The component classes of the bonus wheels, registered by the names scene and template files use.

namespace ComponentClasses {

void RegisterWheels();

}  // namespace ComponentClasses
