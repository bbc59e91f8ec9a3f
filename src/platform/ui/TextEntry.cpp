/*
 * Gives one frame's typed text and editing keys to a single receiver: the host keyboard if it is
 * visible, else the selected field if its object is active. The text is applied before the keys,
 * so a Backspace in the same frame removes the last character just typed. Keys are read through
 * TakeKey, which also uses them up.
 */
#include "platform/ui/TextEntry.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/host/Keyboard.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/UIInput.h"

namespace UI::TextEntry {
namespace {

using Engine::Input;
using Engine::KeyCode;

bool TakeKey(KeyCode key) {
    if (!Input::GetKeyDown(key)) return false;
    Input::UseKey(key);
    return true;
}

std::string WithoutLastCharacter(std::string text) {
    if (text.empty()) return text;
    std::size_t cut = text.size() - 1;
    // UTF-8 continuation bytes have 10 as their top bits, so this steps back to the lead byte: for
    // the two bytes C3 A9 the cut moves from A9 to C3 and both go.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    text.resize(cut);
    return text;
}

void ToKeyboard(const std::string& typed) {
    std::string text = Host::Keyboard::text() + typed;
    if (TakeKey(KeyCode::Backspace)) text = WithoutLastCharacter(std::move(text));
    // Set before Done, so the finished text includes this frame's typing.
    Host::Keyboard::SetText(std::move(text));
    if (TakeKey(KeyCode::Return))
        Host::Keyboard::Done();
    else if (TakeKey(KeyCode::Escape))
        Host::Keyboard::Cancel();
}

// The next active field after `field` in tree order under the same root, wrapping round.
UIInput* NextField(UIInput* field) {
    Engine::GameObject* root = field->gameObject();
    while (root->parent())
        root = root->parent();
    std::vector<UIInput*> fields;
    for (UIInput* f : root->GetComponentsInChildren<UIInput>())
        if (f->enabled() && f->gameObject()->activeInHierarchy()) fields.push_back(f);
    // The remainder wraps round: after index 2 of three fields comes 0, and a lone field gets
    // itself back.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == field) return fields[(i + 1) % fields.size()];
    return field;
}

void ToField(UIInput* field, const std::string& typed) {
    // A call on the field may lead to its destruction, so the reference is tested again before
    // each key. Once the field is gone, the remaining keys are not taken.
    const Engine::ComponentRef<UIInput> ref(field);
    if (!typed.empty()) field->Insert(typed);
    if (ref && TakeKey(KeyCode::Backspace)) ref->Backspace();
    if (ref && TakeKey(KeyCode::Return)) ref->Submit();
    if (ref && TakeKey(KeyCode::Tab)) NextField(ref.get())->SetSelected(true);
    if (ref && TakeKey(KeyCode::Escape)) ref->SetSelected(false);
}

}  // namespace

void ProcessFrameInput() {
    const std::string typed = Input::typedText();
    if (Host::Keyboard::visible()) {
        KeyboardPanel::ShowWhileOpen();
        return ToKeyboard(typed);
    }
    if (UIInput* field = UIInput::selection(); field && field->gameObject()->activeInHierarchy())
        ToField(field, typed);
}

}  // namespace UI::TextEntry
