#pragma once
// Creates stored UI templates by name ("Prefabs/" + name for dialogs and screen parts, "Fx/" +
// name for effects) as children of the UI root or of a given parent, the way the toolkit adds
// a child: at the parent's origin, unrotated, on the parent's layer, named after the template.
#include <string>

#include "platform/engine/GameObject.h"

class PrefebFactory {
  public:
    static constexpr const char* kPrefabFolder = "Prefabs/";
    static constexpr const char* kFxFolder = "Fx/";

    // Null when the scene has no UI root or there is no such template (logged).
    static Engine::GameObject* CreateInRoot(const std::string& path, float scale);
    static Engine::GameObject* CreatePrefeb(const std::string& path, Engine::GameObject* parent, float scale);
    static Engine::GameObject* CreateFxPrefeb(const std::string& path, Engine::GameObject* parent,
                                              float scale);

  private:
    static Engine::GameObject* Create(const std::string& folder, const std::string& path,
                                      Engine::GameObject* parent, float scale);
};
