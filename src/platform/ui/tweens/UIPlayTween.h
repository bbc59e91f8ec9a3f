#pragma once
// Plays a group of toolkit tweens together: every tween of `tweenGroup` on the target object
// (and, with `includeChildren`, below it), forwards or in reverse, optionally from the start.
// Its finished delegates run once every tween it started has finished.
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/tweens/UITweener.h"

namespace UI {

class UIPlayTween : public Engine::Component {
  public:
    std::string tweenTarget;  // child path; empty: this object
    int tweenGroup = 0;
    bool includeChildren = false;
    bool resetOnPlay = false;
    EventDelegate::List onFinished;

    // Starts the group; returns how many tweens it started.
    int Play(bool forward);

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  private:
    int running_ = 0;
    int generation_ = 0;  // a new play forgets the finish reports of the previous one
};
REGISTER_COMPONENT(UIPlayTween);

}  // namespace UI
