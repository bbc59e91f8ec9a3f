#pragma once
// A progress bar the player drags: a press or drag over the slider's own widget sets the value
// from the pointer's place along the fill direction.
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIProgressBar.h"

namespace UI {

class UISlider : public UIProgressBar, public PointerHandler {
  public:
    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(Engine::Vector2 delta) override;

  private:
    void SetFromPointer();
};
REGISTER_COMPONENT(UISlider);

}  // namespace UI
