/*
 * Turns bytes into checked AssetBundle objects and keeps track of which of them are loaded. Read
 * validates header, compression, JSON shape and names in that order and yields an unloaded bundle;
 * Load then hands its scenes to SceneLoads and enters it in the list behind Loaded(). Unload
 * reverses both steps and also runs from the destructor. Asynchronous requests wait in Pending()
 * until SceneLoads::FinishBundleRequests puts them through the same LoadFromMemory path.
 */
#include "platform/engine/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/compress/Gzip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/SceneLoads.h"

namespace Engine {

namespace {

// Four magic bytes plus the format byte; the gzip data starts right after.
constexpr std::size_t kHeaderSize = 5;

// Weak pointers, so being listed does not keep a bundle alive: when the last outside owner lets
// go, the destructor unloads it.
std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::weak_ptr<AssetBundle>> loaded;
    return loaded;
}

// Shared ownership, so a request is still carried out when the caller drops its own pointer.
std::vector<std::shared_ptr<AssetBundle::Request>>& Pending() {
    static std::vector<std::shared_ptr<AssetBundle::Request>> pending;
    return pending;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A view on the same memory, not a copy; the bytes must outlive its use.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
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
    // The "<=" is what catches a trailing slash. For "a/" the first segment ends at 1 and start
    // becomes 2, equal to the size, so one more round finds an empty segment and refuses the path.
    // For "a" start becomes 2, past the size of 1, and the loop ends.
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

std::optional<std::int32_t> Int32Of(const nlohmann::ordered_json& value) {
    // Unsigned values come first because the JSON library also reports them as integers, and a
    // huge one read as int64 would wrap to a negative number. 2147483648 is refused here, one
    // above the largest int32.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace

// A bundle under construction is held only by the local pointer, so each early return discards it
// whole. Nothing global changes here: loaded_ stays false, and the destructor's Unload then
// returns at once.
std::shared_ptr<AssetBundle> AssetBundle::Read(std::string_view bytes, std::string* error) {
    // The size test must come first: it makes both the comparison and the read of bytes[4] stay
    // inside the input.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), MAGIC, 4) != 0) {
        SetError(error, "no asset bundle header");
        return nullptr;
    }
    const auto format = static_cast<std::uint8_t>(bytes[4]);
    if (format != FORMAT_VERSION) {
        SetError(error, "asset bundle format " + std::to_string(format) + " unknown");
        return nullptr;
    }
    const auto text = Compress::Gunzip(bytes.substr(kHeaderSize), MAX_CONTENT_BYTES);
    if (!text) {
        SetError(error, "asset bundle content does not inflate");
        return nullptr;
    }
    // With exceptions off, bad JSON gives a discarded value that is not an object. Each member
    // lookup then returns null and the shape check below reports it.
    const auto content = nlohmann::ordered_json::parse(*text, nullptr, false);
    const auto member = [&content](const char* key) -> const nlohmann::ordered_json* {
        if (!content.is_object()) return nullptr;
        const auto it = content.find(key);
        return it == content.end() ? nullptr : &*it;
    };
    const nlohmann::ordered_json* id = member("id");
    const nlohmann::ordered_json* version = member("version");
    const nlohmann::ordered_json* scenes = member("scenes");
    const nlohmann::ordered_json* resources = member("resources");
    if (!id || !id->is_string() || !version || !version->is_number_integer() || !scenes ||
        !scenes->is_object()) {
        SetError(error, "asset bundle content is not {id, version, scenes}");
        return nullptr;
    }
    const auto ver = Int32Of(*version);
    if (!ver) {
        SetError(error, "asset bundle version out of range");
        return nullptr;
    }
    // The constructor is private, which std::make_shared cannot reach.
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->gameId_ = id->get<std::string>();
    bundle->version_ = *ver;
    for (const auto& [name, scene] : scenes->items()) {
        if (!PlainSceneName(name) || !scene.is_object() || !scene.contains("objects") ||
            !scene["objects"].is_array()) {
            SetError(error, "asset bundle scene '" + name + "' refused");
            return nullptr;
        }
    }
    bundle->scenes_ = *scenes;
    // Resources are optional: without the key the bundle keeps its empty object.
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
        }
        bundle->resources_ = *resources;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Read(std::span<const std::uint8_t> bytes, std::string* error) {
    return Read(AsText(bytes), error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string* error) {
    std::string reason;
    auto bundle = Read(bytes, &reason);
    // Failure to read and failure to load, such as a duplicate id, both end as a null bundle with
    // the cause in reason.
    if (bundle && !bundle->Load(&reason)) bundle.reset();
    if (!bundle) {
        Log::Error("AssetBundle: " + reason);
        SetError(error, std::move(reason));
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                         std::string* error) {
    return LoadFromMemory(AsText(bytes), error);
}

bool AssetBundle::Load(std::string* error) {
    if (loaded_) return true;
    // Ids are compared among loaded bundles only, so several bundles with the same id may exist as
    // long as one at most is loaded.
    for (const auto& bundle : GetAllLoadedAssetBundles()) {
        if (bundle->gameId() == gameId_) {
            SetError(error, "'" + gameId_ + "' is already loaded");
            return false;
        }
    }
    loaded_ = true;
    // Each scene is copied into its own shared JSON, and this is passed along as the key by which
    // Unload removes the scenes again.
    for (const auto& [scene, content] : scenes_.items())
        SceneLoads::AddBundleScene(scene, std::make_shared<const nlohmann::ordered_json>(content), this);
    Loaded().push_back(weak_from_this());
    return true;
}

std::shared_ptr<AssetBundle::Request> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
    auto request = std::make_shared<Request>();
    request->bytes_ = std::move(bytes);
    Pending().push_back(request);
    return request;
}

void SceneLoads::FinishBundleRequests() {
    // The queue is emptied before any work starts, so the loop runs over a list of its own that
    // new requests cannot alter.
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& request : pending) {
        // No error string is passed, so a failed request shows as done with a null bundle and its
        // reason goes to the log only.
        request->bundle_ = AssetBundle::LoadFromMemory(request->bytes_);
        request->bytes_.clear();
        request->done_ = true;
    }
}

std::vector<std::uint8_t> AssetBundle::Pack(std::string_view gameId, std::int32_t version,
                                            const nlohmann::ordered_json& scenes, const nlohmann::ordered_json& resources) {
    nlohmann::ordered_json content = nlohmann::ordered_json::object();
    content["id"] = std::string(gameId);
    content["version"] = version;
    content["scenes"] = scenes;
    content["resources"] = resources;
    // MAGIC is a five-element array; taking four leaves out the terminating zero.
    std::vector<std::uint8_t> out(MAGIC, MAGIC + 4);
    out.push_back(FORMAT_VERSION);
    // Compact output without indentation. Invalid UTF-8 in a string is replaced instead of making
    // dump throw.
    const std::string packed =
        Compress::Gzip(content.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

AssetBundle::~AssetBundle() {
    Unload();
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& [scene, content] : scenes_.items())
        out.push_back(scene);
    return out;
}

bool AssetBundle::Contains(std::string_view path) const {
    return resources_.contains(path) || scenes_.contains(path);
}

// Looks only in the bundle's own data and does not ask whether it is loaded, so it also works on a
// bundle that was merely read.
std::shared_ptr<const Resource> AssetBundle::LoadAsset(std::string_view path) const {
    auto it = resources_.find(path);
    if (it == resources_.end()) return nullptr;
    return Resources::FromJson(std::string(path), *it);
}

// Scenes and resources stay in the object, so Load can be called again afterwards.
void AssetBundle::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    SceneLoads::RemoveBundleScenes(this);
    std::erase_if(Loaded(), [this](const std::weak_ptr<AssetBundle>& w) {
        // When called from the destructor, the weak pointer to this bundle has already expired and
        // lock gives null. Testing for null as well as for this removes the entry in both cases,
        // along with any other dead ones.
        auto b = w.lock();
        return !b || b.get() == this;
    });
}

// The result owns its bundles, so they stay alive while the caller goes through them.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& w : Loaded()) {
        if (auto b = w.lock(); b && b->loaded_) out.push_back(b);
    }
    return out;
}

void SceneLoads::ResetBundles() {
    Pending().clear();
    // Works on a copy of the list, since Unload erases from Loaded() during the loop.
    for (auto& b : AssetBundle::GetAllLoadedAssetBundles())
        b->Unload();
}

}  // namespace Engine
