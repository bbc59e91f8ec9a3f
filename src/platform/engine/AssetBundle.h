#pragma once
// Downloadable content: a machine's scenes and resources in one archive, data only (never code).
// The byte layout (written down in data/README.md) is the one the game server serves and the
// client stores:
//   "MZAB" (4 bytes), format version 1 (1 byte), then gzip of a UTF-8 JSON object
//   {"id": "s2", "version": 3, "scenes": {name: {"objects": [...]}}, "resources": {path: value}}.
// Bytes are checked whole before anything of them is used. While a bundle is loaded its scenes
// load by name through SceneManager like built-in ones, and its resources are reached through
// LoadAsset.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace Engine {

struct SceneLoads;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
  public:
    static constexpr char MAGIC[5] = "MZAB";
    static constexpr std::uint8_t FORMAT_VERSION = 1;
    // Downloaded bytes are outside input: larger content is refused rather than inflated.
    static constexpr std::size_t MAX_CONTENT_BYTES = std::size_t(64) << 20;

    // Reads and checks a bundle without loading it (its scenes stay out of the scene list).
    // Null, with the reason in `error`, for bytes that are not a bundle: wrong header, data that
    // does not inflate, JSON of another shape, a scene or resource name that is not plain.
    static std::shared_ptr<AssetBundle> Read(std::string_view bytes, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> Read(std::span<const std::uint8_t> bytes,
                                             std::string* error = nullptr);

    // Reads and loads. Null (logged, and in `error`) when the bytes are not a bundle, or a
    // loaded bundle has the same id.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                       std::string* error = nullptr);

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

    // The bytes of a bundle holding these scenes ({name: {"objects": [...]}}) and resources.
    static std::vector<std::uint8_t> Pack(std::string_view gameId, std::int32_t version,
                                          const nlohmann::ordered_json& scenes, const nlohmann::ordered_json& resources);

    // Loads a bundle that was read: its scenes join the scene list. False (with the reason) when
    // a loaded bundle has the same id; true when this one is loaded already.
    bool Load(std::string* error = nullptr);

    ~AssetBundle();
    const std::string& gameId() const { return gameId_; }
    std::int32_t version() const { return version_; }
    std::vector<std::string> GetAllScenePaths() const;
    bool HasScene(std::string_view name) const { return scenes_.contains(name); }
    // A scene or a resource of that path.
    bool Contains(std::string_view path) const;
    // A resource of the bundle by path, null when it has none.
    std::shared_ptr<const Resource> LoadAsset(std::string_view path) const;
    // Removes its scenes from the scene list; objects already built from it stay.
    void Unload();
    bool isLoaded() const { return loaded_; }

    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

  private:
    AssetBundle() = default;

    std::string gameId_;
    std::int32_t version_ = 0;
    nlohmann::ordered_json scenes_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json resources_ = nlohmann::ordered_json::object();
    bool loaded_ = false;
};

}  // namespace Engine
