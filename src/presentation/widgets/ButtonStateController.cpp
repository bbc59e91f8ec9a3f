/*
 * Reacts to two messenger events between Awake and OnDestroy: one sets the button's state, the
 * other hides the object whose name it carries. For the spin button a state event also moves the
 * child sprite's material into oldMat and back. The listeners capture `this`, so OnDestroy must
 * remove them with the ids Awake stored.
 */
#include "presentation/widgets/ButtonStateController.h"

#include "core/runtime/GameMessageType.h"
#include "platform/engine/GameObject.h"

void ButtonStateController::Awake() {
    _button = GetComponent<UI::UIButton>();
    stateListener_ = Events::Messenger::AddListener<bool>(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN,
                                                          [this](bool enabled) { OnButtonState(enabled); });
    hideListener_ =
        Events::Messenger::AddListener<std::string>(GameMessageType::GAME_MSG_BUTTON_HIDE_BUTTON,
                                                    [this](const std::string& name) { OnHideButton(name); });
}

void ButtonStateController::OnDestroy() {
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_BUTTON_STATE_SPIN, stateListener_);
    Events::Messenger::RemoveListener(GameMessageType::GAME_MSG_BUTTON_HIDE_BUTTON, hideListener_);
}

void ButtonStateController::OnButtonState(bool enabled) {
    UI::UIButton* button = _button.get();
    // Only a button whose object has exactly this name has its picture changed.
    if (button && button->gameObject()->name() == kSpinButtonName) {
        oldSpr = button->gameObject()->GetComponentInChildren<UI::UI2DSprite>(true);
        if (UI::UI2DSprite* sprite = oldSpr.get()) {
            if (enabled) {
                sprite->material = oldMat;
            } else if (!sprite->material.empty()) {
                // A second "disabled" must not forget the material taken by the first.
                oldMat = sprite->material;
                sprite->material.clear();
            }
        }
    }
    // Outside the name test, so a button of another name is still enabled or disabled.
    if (button) button->SetIsEnabled(enabled);
}

void ButtonStateController::OnHideButton(const std::string& name) {
    if (name == gameObject()->name()) gameObject()->SetActive(false);
}
