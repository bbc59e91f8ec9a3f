#include "PressFlag.h"

#include <memory>

#include "SpinButtonPress.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UIButton.h"

namespace App {

PressFlagOutcome ExtractPressFlag(const std::vector<std::string>& args) {
    PressFlagOutcome out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--press") {
            out.rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            out.error = "--press needs an object path";
            return out;
        }
        out.paths.push_back(args[++i]);
        if (!out.path) out.path = out.paths.back();
    }
    return out;
}

void PressInOrder(std::vector<std::string> paths) {
    if (paths.empty()) return;
    // The hook removes itself after the last press; its id is known only once it is added. A
    // button is clicked; anything else that takes the pointer (a lobby tile) is tapped through
    // the frame's input, down in one frame and up in the next.
    struct State {
        std::vector<std::string> paths;
        std::size_t next = 0;
        ButtonPress tap;
        bool tapping = false;
        Engine::HookId id = 0;
    };
    auto state = std::make_shared<State>();
    state->paths = std::move(paths);
    state->id = Engine::AddFrameHook(Engine::FramePhase::Input, [state] {
        const auto pressed = [&] {
            if (++state->next == state->paths.size()) Engine::RemoveFrameHook(state->id);
        };
        if (state->tapping) {
            if (state->tap.Tick()) return;
            state->tapping = false;
            pressed();
            return;
        }
        const std::string& path = state->paths[state->next];
        Engine::GameObject* obj = Engine::GameObject::Find(path);
        if (!obj || !obj->activeInHierarchy()) return;
        if (auto* button = obj->GetComponent<UI::UIButton>()) {
            if (!button->isEnabled()) return;
            Engine::Log::Info("press: " + path);
            pressed();
            button->OnClick();
            return;
        }
        if (state->tap.Start(obj, nullptr)) {
            state->tapping = true;
            Engine::Log::Info("press: " + path);
        }
    });
}

std::string PressUsage() {
    return "  --press PATH         press the button at PATH once it is shown and enabled\n";
}

}  // namespace App
