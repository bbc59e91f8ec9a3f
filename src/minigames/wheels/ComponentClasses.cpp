/*
 * Ties the class names written in scene and template files to the C++ component types of the
 * wheels.
 */
#include "minigames/wheels/ComponentClasses.h"

#include "minigames/wheels/Classic7DragWheel.h"
#include "minigames/wheels/Classic7WheelGame.h"
#include "minigames/wheels/DragWheel.h"
#include "minigames/wheels/S10WheelGame.h"
#include "minigames/wheels/WheelGameResult.h"
#include "minigames/wheels/WheelView.h"
#include "platform/engine/ComponentRegistry.h"

namespace ComponentClasses {

// Each string is a key in stored data: renaming a class here must leave its string alone, or
// templates that name it no longer find it. A new wheel component needs its own line before a
// template can use it.
void RegisterWheels() {
    using Engine::ComponentRegistry;
    using namespace Zeph::MiniGame;
    ComponentRegistry::Register<DragWheel>("DragWheel");
    ComponentRegistry::Register<S10DragWheel>("S10DragWheel");
    ComponentRegistry::Register<WheelCamera>("WheelCamera");
    ComponentRegistry::Register<WheelView>("WheelView");
    ComponentRegistry::Register<S10WheelGame>("S10WheelGame");
    ComponentRegistry::Register<S10WheelGameResult>("S10WheelGameResult");
    ComponentRegistry::Register<WheelGameResult>("WheelGameResult");
    ComponentRegistry::Register<Classic7DragWheel>("Classic7DragWheel");
    ComponentRegistry::Register<Classic7WheelGame>("Classic7WheelGame");
}

}  // namespace ComponentClasses
