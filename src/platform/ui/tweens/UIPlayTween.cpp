/*
 * Starts the matching tweens and counts their finish reports down, so that the last one runs the
 * player's own delegates.
 */
#include "platform/ui/tweens/UIPlayTween.h"

#include "platform/ui/Settings.h"

namespace UI {

int UIPlayTween::Play(bool forward) {
    Engine::GameObject* target = tweenTarget.empty() ? gameObject() : gameObject()->FindChild(tweenTarget);
    if (!target) return 0;
    std::vector<UITweener*> tweens = includeChildren ? target->GetComponentsInChildren<UITweener>(true)
                                                     : target->GetComponents<UITweener>();
    // Callbacks left over from an earlier play carry the old number and are ignored, so they
    // cannot lower the new count.
    const int generation = ++generation_;
    running_ = 0;
    // The callbacks may outlive this component, so they hold a reference that is checked for null
    // and not a raw this.
    const Engine::ComponentRef<UIPlayTween> self(this);
    for (UITweener* t : tweens) {
        if (t->tweenGroup != tweenGroup) continue;
        ++running_;
        t->AddOnFinished(
            [self, generation] {
                UIPlayTween* player = self.get();
                // The count drops only for a live player of the same generation. With three tweens
                // it goes 3, 2, 1, 0, and the third report runs the delegates.
                if (!player || player->generation_ != generation || --player->running_ > 0) return;
                EventDelegate::Execute(player->onFinished, player->gameObject());
            },
            true);
        if (resetOnPlay) {
            // Sets the direction first, because the reset takes its starting end from it.
            t->Play(forward);
            t->ResetToBeginning();
        }
        t->Play(forward);
    }
    // When nothing matched this is 0, and onFinished does not run.
    return running_;
}

const Engine::FieldTable& UIPlayTween::Fields() {
    static const auto table = Engine::FieldTable::Make<UIPlayTween>({
        Engine::Member("tweenTarget", &UIPlayTween::tweenTarget),
        Engine::Member("tweenGroup", &UIPlayTween::tweenGroup),
        Engine::Member("includeChildren", &UIPlayTween::includeChildren),
        Engine::Member("resetOnPlay", &UIPlayTween::resetOnPlay),
        EventDelegate::ListField("onFinished", &UIPlayTween::onFinished),
    });
    return table;
}

}  // namespace UI
