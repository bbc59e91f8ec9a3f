/*
 * Builds UI objects from stored templates and gives them a uniform scale. The three public methods
 * differ only in folder and parent and share Create, which loads, checks, instantiates, scales and
 * names; CreateInRoot also passes the result to DrawOrder.
 */
#include "presentation/effects/PrefebFactory.h"

#include "core/ui/DrawOrder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UIRoot.h"

Engine::GameObject* PrefebFactory::CreateInRoot(const std::string& path, float scale) {
    UI::UIRoot* root = UI::UIRoot::Current();
    if (!root) return nullptr;
    Engine::GameObject* dialog = Create(kPrefabFolder, path, root->gameObject(), scale);
    DrawOrder::RaiseDialog(dialog);
    return dialog;
}

Engine::GameObject* PrefebFactory::CreatePrefeb(const std::string& path, Engine::GameObject* parent,
                                                float scale) {
    return Create(kPrefabFolder, path, parent, scale);
}

Engine::GameObject* PrefebFactory::CreateFxPrefeb(const std::string& path, Engine::GameObject* parent,
                                                  float scale) {
    return Create(kFxFolder, path, parent, scale);
}

Engine::GameObject* PrefebFactory::Create(const std::string& folder, const std::string& path,
                                          Engine::GameObject* parent, float scale) {
    const std::string resourcePath = folder + path;
    const auto resource = Engine::Resources::Load(resourcePath);
    // A resource that loads but is not a template is treated like one that does not load. The
    // check comes before anything is added, so a failure leaves the parent unchanged.
    if (!resource || !resource->IsTemplate()) {
        Engine::Log::Error("PrefebFactory: no template " + resourcePath);
        return nullptr;
    }
    Engine::GameObject* copy = UI::AddChildFromTemplate(parent, *resource->json());
    if (!copy) return nullptr;
    copy->transform().SetLocalScale({scale, scale, scale});
    // The name is the path as the caller gave it, without the folder prefix.
    copy->SetName(path);
    return copy;
}
