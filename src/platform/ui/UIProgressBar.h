#pragma once
// A value from 0 to 1 shown by a foreground widget: a filled sprite gets the value as its fill
// amount, any other widget is stretched along the fill direction. Changing the value runs the
// change delegates (not when it stays the same, nor when a delegate changes it while they run).
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/UIWidget.h"

namespace UI {

enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UIProgressBar : public Engine::Component {
  public:
    // Child path of the foreground widget; empty: the first widget among the children.
    std::string foreground = "Foreground";
    BarDirection fillDirection = BarDirection::LeftToRight;
    // 0 or 1: continuous; n >= 2 snaps the value to n evenly spaced steps.
    int numberOfSteps = 0;
    EventDelegate::List onChange;

    static inline UIProgressBar* current = nullptr;

    float value() const { return value_; }
    void SetValue(float value);

    void Awake() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  protected:
    // Redraws the foreground for the current value.
    virtual void ForceUpdate();
    UIWidget* ForegroundWidget() const;
    float value_ = 1;
    int fullWidth_ = -1;
    int fullHeight_ = -1;
    bool notifying_ = false;
};
REGISTER_COMPONENT(UIProgressBar);

}  // namespace UI
