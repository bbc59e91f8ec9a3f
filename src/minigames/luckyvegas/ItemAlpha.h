#pragma once
// Alpha fades of reel-tile pictures: a widget's alpha, or a world sprite's colour alpha.
#include "platform/engine/GameObject.h"

namespace Zeph::MiniGame {

// Sets the object's alpha to `from` and fades it to `to` in `duration` s of game time; nothing
// for an object with neither a widget nor a sprite.
void ItemTweenAlpha(Engine::GameObject* object, float from, float to, float duration);

}  // namespace Zeph::MiniGame
