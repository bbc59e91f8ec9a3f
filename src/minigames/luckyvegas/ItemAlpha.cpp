/*
 * Fades an object through its widget alpha if it has one, otherwise through its sprite colour.
 */
#include "minigames/luckyvegas/ItemAlpha.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIWidget.h"

namespace Zeph::MiniGame {

void ItemTweenAlpha(Engine::GameObject* object, float from, float to, float duration) {
    if (!object) return;
    if (float* alpha = UI::AlphaOf(*object)) {
        *alpha = from;
        Tween::Fade(object, to, duration);
        return;
    }
    auto* sprite = object->GetComponent<Render::SpriteRenderer>();
    if (!sprite) return;
    sprite->color.a = from;
    // The tween can outlive the renderer, so the callback holds a checked reference instead of the
    // raw pointer.
    Engine::ComponentRef<Render::SpriteRenderer> ref = sprite;
    Tween::Float(from, to, duration,
                 [ref](float v) {
                     if (ref) ref->color.a = v;
                 })
        .SetTarget(object)
        .SetLink(*object);
}

}  // namespace Zeph::MiniGame
