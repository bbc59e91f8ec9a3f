/*
 * Copies a configured draw order to the object's renderer in Start. A sprite renderer takes
 * precedence: a particle emitter on the same object is changed only when there is no sprite.
 */
#include "presentation/effects/SetSortingOrder.h"

#include "platform/particles/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"

void setSortingOrder::Start() {
    if (auto* sprite = GetComponent<Render::SpriteRenderer>()) {
        sprite->sortingOrder = _sortingOrder;
    } else if (auto* emitter = GetComponent<Particles::ParticleEmitter>()) {
        // Edits a copy of the settings and hands it back whole, so the other settings keep their
        // values.
        Particles::EmitterSettings s = emitter->sim().settings();
        s.sortingOrder = _sortingOrder;
        emitter->SetSettings(std::move(s));
    }
}

const Engine::FieldTable& setSortingOrder::Fields() {
    static const auto table = Engine::FieldTable::Make<setSortingOrder>({
        Engine::Member("_sortingOrder", &setSortingOrder::_sortingOrder),
        Engine::Member("_sortingLayer", &setSortingOrder::_sortingLayer),
    });
    return table;
}
