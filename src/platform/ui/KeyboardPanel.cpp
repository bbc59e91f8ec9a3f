/*
 * Mirrors the host keyboard into a panel of labels and passes the panel's two buttons back to it.
 * ShowWhileOpen puts the panel under the current root; from then on each Update either copies the
 * text again or, once the keyboard is no longer visible, destroys the panel. The buttons only tell
 * the host keyboard, and the panel goes when a later Update sees the result.
 */
#include "platform/ui/KeyboardPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

namespace UI {
namespace {

void SetLabel(Engine::GameObject* root, const char* child, const std::string& text) {
    Engine::GameObject* o = root->FindChild(child);
    if (auto* label = o ? o->GetComponent<UILabel>() : nullptr) {
        label->supportEncoding = false;  // typed text is shown as written
        label->SetText(text);
    }
}

}  // namespace

KeyboardPanel::KeyboardPanel() {
    RegisterMessage("OnDone", &KeyboardPanel::OnDone);
    RegisterMessage("OnCancel", &KeyboardPanel::OnCancel);
}

void KeyboardPanel::Start() {
    Refresh();
}

void KeyboardPanel::Update() {
    if (!Host::Keyboard::visible()) {
        Engine::Destroy(gameObject());
        return;
    }
    Refresh();
}

void KeyboardPanel::Refresh() {
    SetLabel(gameObject(), "placeholder", Host::Keyboard::placeholder());
    // The caret is added to the shown copy only; the host's text stays without it.
    SetLabel(gameObject(), "field/text", Host::Keyboard::text() + UIInput::kCaret);
}

void KeyboardPanel::OnDone() {
    Host::Keyboard::Done();
}

void KeyboardPanel::OnCancel() {
    Host::Keyboard::Cancel();
}

void KeyboardPanel::ShowWhileOpen() {
    UIRoot* root = UIRoot::Current();
    if (!root || !Host::Keyboard::visible()) return;
    Engine::GameObject* shown = root->gameObject()->FindChild(kName);
    // A panel already on its way out does not count, so a keyboard reopened at that moment gets a
    // new one.
    if (shown && !shown->IsDestroying()) return;
    static bool warned = false;
    Engine::GameObject* panel = Engine::Resources::Instantiate(kTemplate, root->gameObject());
    if (!panel) {
        if (!warned)
            Engine::Log::Warning(std::string("no keyboard template ") + kTemplate +
                                 "; typing goes on unseen");
        warned = true;
        return;
    }
    // FindChild above looks for this name; without it another panel would be made on the next
    // call.
    panel->SetName(kName);
}

}  // namespace UI
