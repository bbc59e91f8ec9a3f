#pragma once
// Follows the spin-button state events: greys the spin button's picture by taking its material
// away (and gives it back), enables or disables the button, and hides its object by name.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UI2DSprite.h"
#include "platform/ui/UIButton.h"

class ButtonStateController : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr const char* kSpinButtonName = "BtnSpin";

    void Awake() override;
    void OnDestroy() override;

    void OnButtonState(bool enabled);
    void OnHideButton(const std::string& name);

    Engine::Ref<UI::UIButton> _button;
    Engine::Ref<UI::UI2DSprite> oldSpr;
    std::string oldMat;

  private:
    Events::ListenerId stateListener_ = 0;
    Events::ListenerId hideListener_ = 0;
};
REGISTER_COMPONENT(ButtonStateController);
