/*
 * Holds the text of an input field and mirrors it into a label. Typing and deleting both go
 * through SetValue, which cleans the text, stores it, redraws the label and then runs the change
 * delegates. One shared reference records which field is selected, so selecting a field takes the
 * keyboard from the previous one. Show picks between value, caret and placeholder from that state.
 */
#include "platform/ui/UIInput.h"

#include "platform/ui/Markup.h"
#include "platform/ui/Settings.h"
#include "platform/ui/UILabel.h"

namespace UI {
namespace {

Engine::Ref<UIInput>& Selected() {
    static Engine::Ref<UIInput> selected;
    return selected;
}

// Cuts to `limit` code points (never inside a UTF-8 sequence).
std::string Limit(std::string text, int limit) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With limit 2, "aéb" is
    // four bytes; the count reaches 2 at byte 3, so the first three bytes, "aé", are kept.
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

UIInput* UIInput::selection() {
    return Selected().get();
}

UILabel* UIInput::Label() const {
    // A path that finds no child gives null rather than falling back to this object's own label,
    // and Show then does nothing.
    if (label.empty()) return gameObject()->GetComponent<UILabel>();
    auto* o = gameObject()->FindChild(label);
    return o ? o->GetComponent<UILabel>() : nullptr;
}

void UIInput::SetValue(std::string text) {
    // Markup goes first, so colour codes do not use up the character limit.
    text = Limit(StripMarkup(text), characterLimit);
    if (text == value_) return;
    value_ = std::move(text);
    if (!gameObject()) return;
    Show();
    // The old value is put back afterwards, so a delegate that changes another field still finds
    // its own field in `current` when that nested call returns.
    UIInput* previous = current;
    current = this;
    EventDelegate::Execute(onChange, gameObject());
    current = previous;
}

void UIInput::Insert(std::string_view typed) {
    // The joined text is cleaned as a whole, so a colour code typed one character at a time is
    // removed once it is complete.
    SetValue(value_ + std::string(typed));
}

void UIInput::Backspace() {
    if (value_.empty()) return;
    std::size_t cut = value_.size() - 1;
    // Steps back over continuation bytes to the start of the last character: for "aé" cut goes
    // from 2 to 1, leaving "a".
    while (cut > 0 && (static_cast<unsigned char>(value_[cut]) & 0xC0) == 0x80)
        --cut;
    SetValue(value_.substr(0, cut));
}

void UIInput::Submit() {
    UIInput* previous = current;
    current = this;
    EventDelegate::Execute(onSubmit, gameObject());
    current = previous;
}

void UIInput::SetSelected(bool selected) {
    if (selected == isSelected()) return;
    UIInput* previous = selection();
    if (selected) {
        Selected() = Engine::Ref<UIInput>(this);
    } else {
        Selected().Reset();
    }
    // Runs after the shared reference has changed, because Show reads it to decide on the caret;
    // the field that lost the keyboard drops its caret here.
    if (previous && previous != this) previous->Show();
    if (gameObject()) Show();
}

void UIInput::Awake() {
    if (auto* w = gameObject()->GetComponent<UIWidget>()) w->raycastTarget = true;
    Show();
}

void UIInput::Start() {
    Show();
}

void UIInput::OnDestroy() {
    if (isSelected()) Selected().Reset();
}

void UIInput::OnClick() {
    SetSelected(true);
}

void UIInput::Show() {
    if (auto* l = Label()) {
        // The typed text is shown as written: markup was removed, and none may come back in.
        l->supportEncoding = false;
        // The field with the keyboard shows a caret after what was typed; an empty field
        // without it shows its placeholder.
        if (isSelected())
            l->SetText(value_ + kCaret);
        else
            l->SetText(value_.empty() ? defaultText : value_);
    }
}

const Engine::FieldTable& UIInput::Fields() {
    static const auto table = Engine::FieldTable::Make<UIInput>({
        Engine::Member("label", &UIInput::label),
        Engine::Member("defaultText", &UIInput::defaultText),
        Engine::Member("characterLimit", &UIInput::characterLimit),
        // After the limit, which it is cut to.
        Engine::Property<UIInput, std::string>(
            "value", [](const UIInput& i) { return i.value_; },
            [](UIInput& i, std::string v) { i.value_ = Limit(StripMarkup(v), i.characterLimit); }),
        EventDelegate::ListField("onChange", &UIInput::onChange),
        EventDelegate::ListField("onSubmit", &UIInput::onSubmit),
    });
    return table;
}

}  // namespace UI
