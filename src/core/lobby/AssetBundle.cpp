/*
 * Turns downloaded bytes into a bundle of scenes and resources, packs such bytes, and offers the
 * scenes to the engine by name. Reading checks the header, the gzip data, the JSON shape and then
 * the names, and the first failed check ends it with null, so a caller never holds a half-read
 * bundle. Scene callbacks look up their objects when they run, through a weak reference, so a
 * bundle can be unloaded or released while its scene names are still registered.
 */
#include "core/lobby/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/util/JsonValue.h"
#include "platform/compress/Gzip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace {

// Four magic bytes plus the format byte, so the gzip data starts at index 5.
constexpr std::size_t kHeaderSize = 5;

// A null `error` means the caller does not want the reason.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A scene name: letters, digits and "_" only, so that it can never point into a folder.
bool PlainSceneName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// A resource path: relative, "/"-separated segments of letters, digits, "_", "-" and ".",
// never "." or "..".
bool PlainResourcePath(std::string_view path) {
    if (path.empty() || path.size() > 200) return false;
    std::size_t start = 0;
    // The bound is `<=` so that a trailing slash is seen: "a/" has size 2, the second round starts
    // at 2 and finds an empty segment, which is refused. For "a/b" the second segment ends at 3,
    // start becomes 4 and the loop stops.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
                return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const Bytes& bytes, std::string* error) {
    // The size test must come first: memcmp reads four bytes and the format check below reads
    // bytes[4].
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), MAGIC, 4) != 0) {
        SetError(error, "no asset bundle header");
        return nullptr;
    }
    if (bytes[4] != FORMAT_VERSION) {
        SetError(error, "asset bundle format " + std::to_string(bytes[4]) + " unknown");
        return nullptr;
    }
    const auto text =
        Compress::Gunzip(std::string_view(reinterpret_cast<const char*>(bytes.data()) + kHeaderSize,
                                          bytes.size() - kHeaderSize),
                         AssetBundle::MAX_CONTENT_BYTES);
    if (!text) {
        SetError(error, "asset bundle content does not inflate");
        return nullptr;
    }
    const Json content = JsonText::Parse(*text);
    const Json* id = JsonValue::Member(content, "id");
    const Json* version = JsonValue::Member(content, "version");
    const Json* scenes = JsonValue::Member(content, "scenes");
    const Json* resources = JsonValue::Member(content, "resources");
    if (!id || !id->is_string() || !version || !version->is_number_integer() || !scenes ||
        !scenes->is_object()) {
        SetError(error, "asset bundle content is not {id, version, scenes}");
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->gameId_ = id->get<std::string>();
    // A JSON integer can be wider than 32 bits, so the integer test above is not enough;
    // 2147483648 would not fit version_.
    const auto ver = JsonValue::ToInt32(*version);
    if (!ver) {
        SetError(error, "asset bundle version out of range");
        return nullptr;
    }
    bundle->version_ = *ver;
    // Keeps just the "objects" array of a scene; other members of the scene are dropped. One bad
    // scene refuses the whole bundle.
    for (const auto& [name, scene] : scenes->items()) {
        const Json* objects = JsonValue::Member(scene, "objects");
        if (!PlainSceneName(name) || !objects || !objects->is_array()) {
            SetError(error, "asset bundle scene '" + name + "' refused");
            return nullptr;
        }
        bundle->scenes_.emplace(name, *objects);
    }
    // Unlike "scenes", this member may be missing; the bundle then has no resources.
    if (resources) {
        if (!resources->is_object()) {
            SetError(error, "asset bundle resources are no object");
            return nullptr;
        }
        for (const auto& [path, value] : resources->items()) {
            if (!PlainResourcePath(path)) {
                SetError(error, "asset bundle resource '" + path + "' refused");
                return nullptr;
            }
            bundle->resources_.emplace(path, value);
        }
    }
    return bundle;
}

// Names and shapes are not checked here, so the caller must pass what LoadFromMemory accepts, or
// the packed bytes will be refused when read.
Bytes AssetBundle::Pack(std::string_view gameId, std::int32_t version, const Json& scenes,
                        const Json& resources) {
    Json content = Json::object();
    content["id"] = std::string(gameId);
    content["version"] = version;
    content["scenes"] = scenes;
    content["resources"] = resources;
    // MAGIC is a five-character array with a closing zero; copying four leaves that zero out, and
    // the format byte takes index 4.
    Bytes out(MAGIC, MAGIC + 4);
    out.push_back(FORMAT_VERSION);
    const std::string packed = Compress::Gzip(JsonText::Dump(content));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

// The pointer leads into the bundle's own map, so it must not be used after Unload or after the
// bundle is destroyed.
const Json* AssetBundle::LoadAsset(std::string_view path) const {
    const auto it = resources_.find(path);
    return it == resources_.end() ? nullptr : &it->second;
}

void AssetBundle::RegisterScenes(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle) return;
    for (const auto& [name, objects] : bundle->scenes_) {
        // A shared pointer in the callback would keep the bundle alive for as long as the scene
        // stays registered.
        std::weak_ptr<AssetBundle> weak = bundle;
        Engine::SceneManager::RegisterScene(name, [weak, sceneName = name] {
            // Holding the locked pointer keeps the bundle from being destroyed while its objects
            // are instantiated.
            const auto live = weak.lock();
            const auto it = live ? live->scenes_.find(sceneName) : decltype(live->scenes_.end()){};
            // Covers both ways to lose a scene: the bundle was released (no `live`), or Unload
            // emptied its map. `live` is tested first because without it the iterator belongs to
            // no map and must not be compared.
            if (!live || it == live->scenes_.end()) {
                Engine::Log::Error("scene " + sceneName + " of an unloaded asset bundle");
                return;
            }
            for (const Json& node : it->second)
                Engine::Instantiate(nlohmann::json(node));  // the engine's JSON type, copied value for value
        });
    }
}

// The game id and version stay readable. Scenes already registered remain known to the engine, but
// their callbacks now log an error and build nothing.
void AssetBundle::Unload() {
    scenes_.clear();
    resources_.clear();
}
