#pragma once
// What the window shows of the on-screen keyboard stand-in while a screen has it open: its
// placeholder, the text typed so far with a caret, and DONE and CANCEL buttons. TextEntry
// creates it from its template over everything else and routes the typing to the keyboard;
// it removes itself once the keyboard is done or cancelled.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"

namespace UI {

class KeyboardPanel : public Engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/KeyboardStandIn";
    static constexpr const char* kName = "KeyboardStandIn";

    KeyboardPanel();
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    void Start() override;
    void Update() override;
    void OnDone();
    void OnCancel();

    // The panel is shown under the current UI root while the keyboard is open (once).
    static void ShowWhileOpen();

  private:
    void Refresh();
};
REGISTER_COMPONENT(KeyboardPanel);

}  // namespace UI
