#pragma once
// A text field. Whatever is set or typed is kept without colour codes, so a player cannot
// colour their name or chat line, and is cut to `characterLimit` characters. The label shows
// the value, or `defaultText` (the placeholder) while the value is empty; the selected field
// shows a caret after its value. A click selects the field for typing (the typed text reaches
// it through TextEntry); a press anywhere else lets go of it.
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIWidget.h"

namespace UI {

class UILabel;

class UIInput : public Engine::Component, public PointerHandler {
  public:
    std::string label = "Label";  // child path of the label; empty: this object's label
    static constexpr const char* kCaret = "|";
    std::string defaultText;
    int characterLimit = 0;  // 0: no limit
    EventDelegate::List onChange;
    EventDelegate::List onSubmit;

    static inline UIInput* current = nullptr;
    // The field that has the keyboard, or null.
    static UIInput* selection();

    const std::string& value() const { return value_; }
    void SetValue(std::string text);
    // Typed text at the end of the value.
    void Insert(std::string_view typed);
    void Backspace();
    void Submit();
    bool isSelected() const { return selection() == this; }
    void SetSelected(bool selected);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  private:
    UILabel* Label() const;
    void Show();
    std::string value_;
};
REGISTER_COMPONENT(UIInput);

}  // namespace UI
