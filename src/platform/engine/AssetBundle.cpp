#include "platform/engine/AssetBundle.h"

#include <algorithm>

#include "platform/compress/Gzip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/SceneLoads.h"

namespace Engine {

namespace {

// Downloaded bytes are outside input: a small archive must not inflate without bound.
constexpr std::size_t kMaxInflated = 256 * Compress::kMiB;

std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::weak_ptr<AssetBundle>> loaded;
    return loaded;
}

std::vector<std::shared_ptr<AssetBundle::Request>>& Pending() {
    static std::vector<std::shared_ptr<AssetBundle::Request>> pending;
    return pending;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
    // The download layout's header ("MZAB" and its format byte) comes before the gzip stream.
    if (bytes.size() >= 5 && bytes.substr(0, 4) == "MZAB") {
        if (bytes[4] != 1) {
            Log::Error("AssetBundle: unknown bundle format");
            return nullptr;
        }
        bytes.remove_prefix(5);
    }
    std::optional<std::string> inflated;
    if (Compress::IsGzip(bytes)) {
        inflated = Compress::Gunzip(bytes, kMaxInflated);
        if (!inflated) {
            Log::Error("AssetBundle: the archive is damaged");
            return nullptr;
        }
        bytes = *inflated;
    }
    auto data = nlohmann::json::parse(bytes, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("name") || !data["name"].is_string()) {
        Log::Error("AssetBundle: the bytes are not a bundle");
        return nullptr;
    }
    const auto scenes = data.value("scenes", nlohmann::json::object());
    const auto resources = data.value("resources", nlohmann::json::object());
    if (!scenes.is_object() || !resources.is_object()) {
        Log::Error("AssetBundle: \"scenes\" and \"resources\" must be objects");
        return nullptr;
    }
    for (const auto& [scene, content] : scenes.items()) {
        if (!content.is_object() || !content.contains("objects") || !content["objects"].is_array()) {
            Log::Error("AssetBundle: scene '" + scene + "' is not a scene ({\"objects\": [...]})");
            return nullptr;
        }
    }
    const std::string name = data["name"].get<std::string>();
    for (const auto& bundle : GetAllLoadedAssetBundles()) {
        if (bundle->name() == name) {
            Log::Error("AssetBundle: '" + name + "' is already loaded");
            return nullptr;
        }
    }
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    bundle->name_ = name;
    bundle->scenes_ = scenes;
    bundle->resources_ = resources;
    bundle->loaded_ = true;
    for (const auto& [scene, content] : scenes.items())
        SceneLoads::AddBundleScene(scene, std::make_shared<const nlohmann::json>(content), bundle.get());
    Loaded().push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle::Request> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
    auto request = std::make_shared<Request>();
    request->bytes_ = std::move(bytes);
    Pending().push_back(request);
    return request;
}

void SceneLoads::FinishBundleRequests() {
    auto pending = std::move(Pending());
    Pending().clear();
    for (auto& request : pending) {
        request->bundle_ = AssetBundle::LoadFromMemory(request->bytes_);
        request->bytes_.clear();
        request->done_ = true;
    }
}

std::string AssetBundle::Build(const nlohmann::json& contents) {
    return Compress::Gzip(contents.dump());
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

std::shared_ptr<const Resource> AssetBundle::LoadAsset(std::string_view path) const {
    auto it = resources_.find(path);
    if (it == resources_.end()) return nullptr;
    return Resources::FromJson(std::string(path), *it);
}

void AssetBundle::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    SceneLoads::RemoveBundleScenes(this);
    auto& loaded = Loaded();
    std::erase_if(loaded, [this](const std::weak_ptr<AssetBundle>& w) {
        auto b = w.lock();
        return !b || b.get() == this;
    });
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& w : Loaded()) {
        if (auto b = w.lock(); b && b->loaded_) out.push_back(b);
    }
    return out;
}

void SceneLoads::ResetBundles() {
    Pending().clear();
    for (auto& b : AssetBundle::GetAllLoadedAssetBundles())
        b->Unload();
}

}  // namespace Engine
