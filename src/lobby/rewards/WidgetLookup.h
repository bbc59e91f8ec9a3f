#pragma once
// A component on a child found by path; null (logged once per lookup) when either is missing.
#include <string>

#include "core/web/WebServiceClient.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

template <class T>
T* Widget(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    T* widget = go ? go->GetComponent<T>() : nullptr;
    if (widget == nullptr) Engine::Log::Warning("no widget at " + path);
    return widget;
}

// Binds a child button's click to a method of `self` (a no-op once `self` is gone).
template <class T>
void BindButton(Engine::GameObject* root, const std::string& path, T* self, void (T::*method)()) {
    if (auto* button = Widget<UI::UIButton>(root, path))
        UI::EventDelegate::Set(button->onClick, [ref = Engine::ComponentRef<T>(self), method] {
            if (T* s = ref.get()) (s->*method)();
        });
}

// One usage line to the server.
inline void SendUsage(const std::string& line) {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer(line);
}
