#pragma once
// The component classes of the Witch games, registered by the names scene and template files
// use. Every program that links this library calls it once at start-up (through
// RegisterLinkedComponentClasses), so each class exists whatever the linker keeps.

namespace ComponentClasses {

void RegisterWitch();

}  // namespace ComponentClasses
