/*
 * Turns a button's enabled and pressed state into a sprite name and a tint on its target widget.
 * Awake records the normal look first; later changes of state go through ApplyLook, which works
 * the look out afresh from the fields. OnClick runs the delegates while `current`, shared by all
 * buttons, names the one at work.
 */
#include "platform/ui/UIButton.h"

#include "platform/ui/Settings.h"
#include "platform/ui/UISprite.h"

namespace UI {

UIWidget* UIButton::TargetWidget() const {
    Engine::GameObject* o = tweenTarget.empty() ? gameObject() : gameObject()->FindChild(tweenTarget);
    return o ? o->GetComponent<UIWidget>() : nullptr;
}

UISprite* UIButton::TargetSprite() const {
    Engine::GameObject* o = tweenTarget.empty() ? gameObject() : gameObject()->FindChild(tweenTarget);
    return o ? o->GetComponent<UISprite>() : nullptr;
}

void UIButton::Awake() {
    // The UI camera's raycast skips widgets without this flag. It is set on the button's own
    // object, even when tweenTarget names another one for the look.
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
    if (auto* w = TargetWidget()) {
        // Taken before ApplyLook tints the widget; otherwise a button that starts disabled would
        // keep the disabled colour as its normal one.
        normalColor_ = w->color;
        lookTaken_ = true;
    }
    // A normal sprite that is already set wins over the one the widget shows.
    if (normalSprite_.empty()) {
        if (auto* s = TargetSprite()) normalSprite_ = s->spriteName;
    }
    ApplyLook();
}

void UIButton::SetIsEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // OnPress ignores the release while disabled, so without this the button would still look
    // pressed when enabled again.
    if (!enabled) pressed_ = false;
    ApplyLook();
}

void UIButton::SetNormalSprite(std::string sprite) {
    normalSprite_ = std::move(sprite);
    ApplyLook();
}

void UIButton::ApplyLook() {
    if (!gameObject()) return;
    if (auto* s = TargetSprite()) {
        std::string name = normalSprite_;
        // With no disabled or pressed sprite named, the normal one stays and only the tint tells a
        // disabled button apart.
        if (!enabled_ && !disabledSprite.empty()) name = disabledSprite;
        if (enabled_ && pressed_ && !pressedSprite.empty()) name = pressedSprite;
        if (!name.empty()) s->spriteName = name;
    }
    // Until Awake has recorded the colour, normalColor_ is just the default white and would
    // overwrite the widget's own.
    if (auto* w = TargetWidget(); w && lookTaken_) {
        const Color tint = enabled_ ? normalColor_ : disabledColor;
        w->color = {tint.r, tint.g, tint.b, w->color.a};  // alpha belongs to fades
    }
}

void UIButton::OnPress(bool pressed) {
    if (!enabled_) return;
    pressed_ = pressed;
    ApplyLook();
}

void UIButton::OnClick() {
    if (!enabled_ || current) return;  // a click delegate clicking another button is ignored
    current = this;
    EventDelegate::Execute(onClick, gameObject());
    current = nullptr;
}

const Engine::FieldTable& UIButton::Fields() {
    static const auto table = Engine::FieldTable::Make<UIButton>({
        EventDelegate::ListField("onClick", &UIButton::onClick),
        Engine::Member("normalSprite", &UIButton::normalSprite_, Engine::FieldType::Picture),
        Engine::Member("hoverSprite", &UIButton::hoverSprite, Engine::FieldType::Picture),
        Engine::Member("pressedSprite", &UIButton::pressedSprite, Engine::FieldType::Picture),
        Engine::Member("disabledSprite", &UIButton::disabledSprite, Engine::FieldType::Picture),
        Engine::Member("disabledColor", &UIButton::disabledColor),
        Engine::Member("tweenTarget", &UIButton::tweenTarget),
        Engine::Member("isEnabled", &UIButton::enabled_),
    });
    return table;
}

}  // namespace UI
