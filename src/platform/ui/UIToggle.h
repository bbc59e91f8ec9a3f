#pragma once
// A check box: a click flips it. Toggles sharing a non-zero `group` act as radio buttons: one
// turning on turns the others off, and the one that is on stays on when clicked unless
// `optionCanBeNone`. The child `activeSprite` is shown while the toggle is on.
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIWidget.h"

namespace UI {

class UIToggle : public Engine::Component, public PointerHandler {
  public:
    int group = 0;
    bool optionCanBeNone = false;
    std::string activeSprite = "Checkmark";  // child path; empty for none
    EventDelegate::List onChange;

    static inline UIToggle* current = nullptr;
    // The toggle of the group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

    bool value() const { return value_; }
    void Set(bool state);

    void Awake() override;
    void OnDestroy() override;
    void OnClick() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  private:
    void ShowState();
    bool value_ = false;
};
REGISTER_COMPONENT(UIToggle);

}  // namespace UI
