/*
 * Creates an effect from a template, places and scales it, and activates it last, so that it first
 * shows where it belongs.
 */
#include "minigames/reels/Effects.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Zeph::MiniGame {

Engine::GameObject* CreateParticle(const Engine::GameObject* prefab, Engine::GameObject* parent,
                                   Engine::Vector3 pos, Engine::Vector3 scale, bool isLocalPos) {
    if (!prefab) return nullptr;
    Engine::GameObject* fx = Engine::Instantiate(prefab, parent);
    if (!fx) return nullptr;
    if (isLocalPos)
        fx->transform().SetLocalPosition(pos);
    else
        fx->transform().SetPosition(pos);
    // The scale is local even when the position is given in world space, so the parent's own scale
    // still multiplies it.
    fx->transform().SetLocalScale(scale);
    fx->SetActive(true);
    return fx;
}

}  // namespace Zeph::MiniGame
