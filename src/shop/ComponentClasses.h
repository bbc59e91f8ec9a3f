#pragma once
// The component classes of the shop, registered by the names scene and template files use.

namespace ComponentClasses {

void RegisterShop();

}  // namespace ComponentClasses
