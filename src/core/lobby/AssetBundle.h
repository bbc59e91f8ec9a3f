#pragma once
// A machine's downloadable content: its scene and resources, data only (never code). The byte
// layout is written down in data/README.md:
//   "MZAB" (4 bytes), format version 1 (1 byte), then gzip of a UTF-8 JSON object
//   {"id": "s2", "version": 3, "scenes": {name: {"objects": [...]}}, "resources": {path: value}}.
// A bundle is read from bytes and checked whole before anything of it is used.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/Bytes.h"
#include "core/util/Json.h"

class AssetBundle {
  public:
    static constexpr char MAGIC[5] = "MZAB";
    static constexpr std::uint8_t FORMAT_VERSION = 1;
    // Larger content is refused rather than inflated without end.
    static constexpr std::size_t MAX_CONTENT_BYTES = 64u << 20;

    // None (with the reason in `error`) for bytes that are not a bundle: wrong header, data
    // that does not inflate, JSON of another shape, a scene or resource name that is not plain.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const Bytes& bytes, std::string* error = nullptr);
    // The bytes of a bundle holding these scenes ({name: {"objects": [...]}}) and resources.
    static Bytes Pack(std::string_view gameId, std::int32_t version, const Json& scenes,
                      const Json& resources);

    const std::string& gameId() const { return gameId_; }
    std::int32_t version() const { return version_; }
    bool HasScene(std::string_view name) const { return scenes_.contains(std::string(name)); }
    // A resource by its relative path; null when the bundle has none.
    const Json* LoadAsset(std::string_view path) const;

    // Makes the bundle's scenes loadable by name through the engine's scene manager. The scenes
    // build nothing once the bundle is gone (Unload or its last owner released).
    static void RegisterScenes(const std::shared_ptr<AssetBundle>& bundle);
    // Drops the bundle's scenes and resources.
    void Unload();

  private:
    std::string gameId_;
    std::int32_t version_ = 0;
    std::map<std::string, Json, std::less<>> scenes_;
    std::map<std::string, Json, std::less<>> resources_;
};
