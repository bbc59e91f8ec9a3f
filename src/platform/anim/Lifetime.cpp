/*
 * Counts scaled time while the component is listed with the AnimationSystem, then destroys the
 * object. listed_ pairs each Add with one Remove, so a repeated enable only restarts the count.
 */
#include "platform/anim/Lifetime.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Anim {

const Engine::FieldTable& Lifetime::Fields() {
    static const auto table =
        Engine::FieldTable::Make<Lifetime>({Engine::Member("seconds", &Lifetime::seconds)});
    return table;
}

void Lifetime::OnEnable() {
    elapsed_ = 0;
    if (!listed_) {
        AnimationSystem::Add(*this, *this);
        listed_ = true;
    }
}

void Lifetime::OnDisable() {
    if (listed_) {
        AnimationSystem::Remove(*this);
        listed_ = false;
    }
}

void Lifetime::Animate(float dt, std::vector<PendingEvent>& /*events*/) {
    // Written as a negation so that a NaN dt is turned away too; once added, it would keep
    // elapsed_ from ever reaching `seconds`.
    if (!(dt > 0) || !gameObject()) return;
    elapsed_ += dt;
    if (elapsed_ >= seconds) {
        OnDisable();  // counted once: the object goes at the end of the frame
        Engine::Destroy(gameObject());
    }
}

}  // namespace Anim
