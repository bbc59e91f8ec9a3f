#pragma once
// The frame loop's side of SceneManager. Internal to the engine library.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class AssetBundle;

struct SceneLoads {
    // Scenes that loaded asset bundles bring.
    static void AddBundleScene(const std::string& name, std::shared_ptr<const nlohmann::ordered_json> scene,
                               const AssetBundle* owner);
    static void RemoveBundleScenes(const AssetBundle* owner);
    static void FinishBundleRequests();
    static void ResetBundles();
    // Advances background loads and performs a load asked for during the frame.
    static void EndOfFrame();
    static void Reset();
};

}  // namespace Engine
