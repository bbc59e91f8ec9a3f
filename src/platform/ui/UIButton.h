#pragma once
// A clickable widget: runs its click delegates when enabled, shows its normal, pressed or
// disabled sprite, and while disabled lets the pointer through to what lies below.
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIWidget.h"

namespace UI {

class UISprite;

class UIButton : public Engine::Component, public PointerHandler {
  public:
    EventDelegate::List onClick;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    // Path below this object of the widget whose look changes; empty: this object's.
    std::string tweenTarget;

    // The button whose delegates are running, or null.
    static inline UIButton* current = nullptr;

    bool isEnabled() const { return enabled_; }
    void SetIsEnabled(bool enabled);  // shows the normal or the disabled look
    const std::string& normalSprite() const { return normalSprite_; }
    void SetNormalSprite(std::string sprite);

    void Awake() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

    void OnPress(bool pressed) override;
    void OnClick() override;
    bool AcceptsPointer() const override { return enabled_; }

  private:
    UISprite* TargetSprite() const;
    UIWidget* TargetWidget() const;
    void ApplyLook();

    bool enabled_ = true;
    bool pressed_ = false;
    std::string normalSprite_;
    Color normalColor_ = Color::White();
    bool lookTaken_ = false;
};
REGISTER_COMPONENT(UIButton);

}  // namespace UI
