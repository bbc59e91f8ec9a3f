#include "platform/ui/tweens/UIPlayTween.h"

#include "platform/ui/Settings.h"

namespace UI {

int UIPlayTween::Play(bool forward) {
    Engine::GameObject* target = tweenTarget.empty() ? gameObject() : gameObject()->FindChild(tweenTarget);
    if (!target) return 0;
    std::vector<UITweener*> tweens = includeChildren ? target->GetComponentsInChildren<UITweener>(true)
                                                     : target->GetComponents<UITweener>();
    const int generation = ++generation_;
    running_ = 0;
    const Engine::ComponentRef<UIPlayTween> self(this);
    for (UITweener* t : tweens) {
        if (t->tweenGroup != tweenGroup) continue;
        ++running_;
        t->AddOnFinished(
            [self, generation] {
                UIPlayTween* player = self.get();
                if (!player || player->generation_ != generation || --player->running_ > 0) return;
                EventDelegate::Execute(player->onFinished, player->gameObject());
            },
            true);
        if (resetOnPlay) {
            t->Play(forward);
            t->ResetToBeginning();
        }
        t->Play(forward);
    }
    return running_;
}

void UIPlayTween::Configure(const nlohmann::json& s) {
    Settings::Read(s, "tweenTarget", tweenTarget);
    Settings::Read(s, "tweenGroup", tweenGroup);
    Settings::Read(s, "includeChildren", includeChildren);
    Settings::Read(s, "resetOnPlay", resetOnPlay);
    if (s.contains("onFinished")) onFinished = EventDelegate::FromJson(s["onFinished"]);
}

}  // namespace UI
