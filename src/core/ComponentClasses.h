#pragma once
// The component classes of core, registered by the names scene and template files use.
// Every program that links this library calls it once at start-up (through
// RegisterLinkedComponentClasses), so each class exists whatever the linker keeps; it also
// hands the web client its local data, kept by the store.

namespace ComponentClasses {

void RegisterCore();

}  // namespace ComponentClasses
