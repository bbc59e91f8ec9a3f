#pragma once
// What the shop's dialogs share: a component on a child found by path, and the single instance of
// a dialog made from its template under the UI root.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "presentation/effects/PrefebFactory.h"

namespace ShopDialogs {

// The component on the child at `path`; null when either is missing.
template <class T>
T* At(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

// The dialog `instance` holds, else a new one from `templateName` under the UI root, named after
// its template; null without a UI root.
template <class T>
T* Single(Engine::ComponentRef<T>& instance, const char* templateName) {
    if (T* open = instance.get()) return open;
    Engine::GameObject* go = PrefebFactory::CreateInRoot(templateName, 1);
    if (!go) return nullptr;
    go->SetName(templateName);
    T* dialog = go->GetComponent<T>();
    if (!dialog) dialog = go->AddComponent<T>();
    instance = Engine::ComponentRef<T>(dialog);
    return dialog;
}

}  // namespace ShopDialogs
