#pragma once
// Effect instances of the machines' bonus games.
#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Zeph::MiniGame {

// An instance of `prefab` under `parent`, placed at `pos` (local when isLocalPos, else world),
// with local scale `scale`, shown. Null without a template. Nothing here destroys it.
Engine::GameObject* CreateParticle(const Engine::GameObject* prefab, Engine::GameObject* parent,
                                   Engine::Vector3 pos, Engine::Vector3 scale, bool isLocalPos);

}  // namespace Zeph::MiniGame
