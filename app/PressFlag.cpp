#include "PressFlag.h"

#include <memory>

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

void PressWhenReady(std::string path) {
    // The hook removes itself after the press; its id is known only once it is added.
    auto id = std::make_shared<Engine::HookId>(0);
    *id = Engine::AddFrameHook(Engine::FramePhase::Input, [path = std::move(path), id] {
        Engine::GameObject* obj = Engine::GameObject::Find(path);
        if (!obj || !obj->activeInHierarchy()) return;
        auto* button = obj->GetComponent<UI::UIButton>();
        if (!button || !button->isEnabled()) return;
        Engine::Log::Info("press: " + path);
        Engine::RemoveFrameHook(*id);
        button->OnClick();
    });
}

std::string PressUsage() {
    return "  --press PATH         press the button at PATH once it is shown and enabled\n";
}

}  // namespace App
