/*
 * Drives a developer scene through its GUI: buttons are found by caption among the declared
 * controls, clicked through the UI camera, and a frame is run so that the scene acts on the click.
 */
#include "devtools/DevSceneDriver.h"

#include "DevSceneFlag.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UICamera.h"

namespace DevScenesTesting {

bool OpenScene(const std::string& name, std::string* error) {
    if (!App::OpenDevScene(name, error)) return false;
    // The GUI is looked up only after this frame; when there is none, the scene opened above is
    // not closed here.
    Engine::RunFrames(1, 0.1);
    if (Debug::DebugGui::Current()) return true;
    if (error) *error = "the scene has no developer GUI";
    return false;
}

bool PressButton(const std::string& caption) {
    Debug::DebugGui* gui = Debug::DebugGui::Current();
    if (!gui) return false;
    for (const auto& c : gui->Controls()) {
        // The first button with the caption is taken; a label with the same text is passed over.
        if (c.kind != Debug::ControlKind::Button || c.text != caption) continue;
        const auto at = gui->WorldCenter(c.rect);
        UI::UICamera::Press(at);
        UI::UICamera::Release(at);
        Engine::RunFrames(1, 0.1);
        return true;
    }
    return false;
}

// Empty both without a GUI and with one that has no labels.
std::string LabelTexts() {
    std::string all;
    if (Debug::DebugGui* gui = Debug::DebugGui::Current()) {
        for (const auto& c : gui->Controls())
            if (c.kind == Debug::ControlKind::Label) all += c.text + "\n";
    }
    return all;
}

void ResetPointer() {
    UI::UICamera::Reset();
}

}  // namespace DevScenesTesting
