/*
 * Keeps on/off switches, of which those with the same non-zero group exclude each other. Awake()
 * and OnDestroy() maintain a shared list of toggles, and Set() searches it to turn off the others
 * in the group. Set() then updates the sprite and runs the change handlers, with current pointing
 * at the toggle being reported.
 */
#include "platform/ui/UIToggle.h"

#include <algorithm>

#include "platform/engine/Context.h"
#include "platform/ui/Settings.h"

namespace UI {
namespace {
// The toggles of this run, kept in the engine context so a reset starts with none.
struct ToggleList {
    std::vector<Engine::Ref<UIToggle>> toggles;
};
std::vector<Engine::Ref<UIToggle>>& All() {
    return Engine::Context::Current().Service<ToggleList>()->toggles;
}
}  // namespace

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (const auto& t : All()) {
        if (t && t->group == group && t->value_) return t.get();
    }
    return nullptr;
}

void UIToggle::Awake() {
    auto& all = All();
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& t) { return !t; }), all.end());
    all.emplace_back(this);
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
    // The starting state is written straight to value_ by the field table, so it is shown here
    // without running onChange.
    ShowState();
}

void UIToggle::OnDestroy() {
    auto& all = All();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const auto& t) { return !t || t.get() == this; }),
              all.end());
}

void UIToggle::Set(bool state) {
    if (state == value_) return;
    // Clicking the active toggle of a group does not turn it off unless optionCanBeNone is set;
    // another one has to be turned on instead.
    if (!state && group != 0 && !optionCanBeNone && GetActiveToggle(group) == this) return;
    // Stored before any handler runs, so handlers of the toggles turned off below already see this
    // one as on.
    value_ = state;
    if (state && group != 0) {
        // A copy, because a handler may create or destroy toggles and so change the list during
        // the loop.
        const auto others = All();
        for (const auto& t : others) {
            if (t && t.get() != this && t->group == group && t->value_) {
                t->value_ = false;
                t->ShowState();
                // Saved and restored around the call, since a handler may itself call Set() on
                // another toggle.
                UIToggle* previous = current;
                current = t.get();
                EventDelegate::Execute(t->onChange, t->gameObject());
                current = previous;
            }
        }
    }
    // The handlers above may have destroyed this toggle's object, and a toggle without one has
    // nothing to show or report.
    if (!gameObject()) return;
    ShowState();
    UIToggle* previous = current;
    current = this;
    EventDelegate::Execute(onChange, gameObject());
    current = previous;
}

void UIToggle::OnClick() {
    Set(!value_);
}

void UIToggle::ShowState() {
    if (activeSprite.empty() || !gameObject()) return;
    if (auto* o = gameObject()->FindChild(activeSprite)) {
        // Hides the sprite through its alpha and leaves its object active.
        if (auto* w = o->GetComponent<UIWidget>()) w->SetAlpha(value_ ? 1.f : 0.f);
    }
}

const Engine::FieldTable& UIToggle::Fields() {
    static const auto table = Engine::FieldTable::Make<UIToggle>({
        Engine::Member("group", &UIToggle::group),
        Engine::Member("optionCanBeNone", &UIToggle::optionCanBeNone),
        Engine::Member("activeSprite", &UIToggle::activeSprite),
        Engine::Member("startsActive", &UIToggle::value_),
        EventDelegate::ListField("onChange", &UIToggle::onChange),
    });
    return table;
}

}  // namespace UI
