#pragma once
// Show and hide switch of a panel: plays the object's toolkit tweens forwards when it is shown
// and in reverse when it is switched off; the reverse-end handlers hide the object once a
// reverse tween is back at its start.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

class EnableOrDisable : public Engine::Component {
  public:
    // Only tested for presence: set, the show (or hide) tweens are played.
    Engine::ObjectRef _onEnablGO;
    Engine::ObjectRef _onDisableGO;

    EnableOrDisable();
    void OnEnable() override;
    void OnSwitch();
    void OnScaleReverseDisable();
    void OnPosReverseDisable();
    void OnRotationReverseDisable();
    void OnAlphaReverseDisable();

    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    void PlayTweens(bool forward);
};
REGISTER_COMPONENT(EnableOrDisable);
