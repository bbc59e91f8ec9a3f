/*
 * Subscribes to the game clock in Start and pauses or resumes its object's tweens until destroyed.
 */
#include "presentation/tweens/PauseTween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ObjectTweens.h"

void PauseTween::Start() {
    Engine::Ref<PauseTween> self(this);
    subscription_ = GameClock::SubscribeOnPaused([self](bool paused) {
        if (PauseTween* p = self.get()) p->ClockPaused(paused);
    });
}

void PauseTween::OnDestroy() {
    // An id of 0 means Start never subscribed, as when the object is destroyed before it.
    if (subscription_ != 0) GameClock::UnsubscribeOnPaused(subscription_);
    subscription_ = 0;
}

void PauseTween::ClockPaused(bool paused) {
    if (paused) {
        Tween::Pause(gameObject());
    } else {
        Tween::Play(gameObject());
    }
}
REGISTER_COMPONENT(PauseTween);
