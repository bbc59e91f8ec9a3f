#pragma once
// Downloadable content loaded from bytes: a machine's scenes and resources in one archive.
// The format is our own: gzip of a JSON object
//   {"name": "s5_3", "scenes": {"SceneName": {"objects": [...]}, ...},
//    "resources": {"Prefabs/Reel": <any JSON>, "Data/notes": "text", ...}}
// (plain JSON is accepted too). While a bundle is loaded its scenes load by name through
// SceneManager like built-in ones, and its resources are reached through LoadAsset.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace Engine {

struct SceneLoads;

class AssetBundle {
  public:
    // Null (logged) when the bytes are not a bundle, or a loaded bundle has the same name.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);

    // A background load: done at the end of the frame after the request.
    class Request {
      public:
        bool isDone() const { return done_; }
        bool keepWaiting() const { return !done_; }
        float progress() const { return done_ ? 1.0f : 0.0f; }
        // The bundle once done; null when the bytes were not a bundle.
        const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

      private:
        friend class AssetBundle;
        friend struct SceneLoads;
        std::string bytes_;
        bool done_ = false;
        std::shared_ptr<AssetBundle> bundle_;
    };
    static std::shared_ptr<Request> LoadFromMemoryAsync(std::string bytes);

    // The bytes of a bundle holding `contents` (the object described above), gzip'd.
    static std::string Build(const nlohmann::json& contents);

    ~AssetBundle();
    const std::string& name() const { return name_; }
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view path) const;
    // A resource of the bundle by path, null when it has none.
    std::shared_ptr<const Resource> LoadAsset(std::string_view path) const;
    // Removes its scenes from the scene list; objects already built from it stay.
    void Unload();
    bool isLoaded() const { return loaded_; }

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

  private:
    AssetBundle() = default;
    std::string name_;
    nlohmann::json scenes_;
    nlohmann::json resources_;
    bool loaded_ = false;
};

}  // namespace Engine
