/*
 * Turns resource paths into shared, immutable Resource objects and object templates into live
 * objects. Load checks the path, looks in a cache guarded by a mutex, then searches the content
 * roots and stores what it finds. LoadText and Instantiate both go through Load, while FromJson
 * builds a resource from memory and leaves the cache alone.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/ObjectBuilder.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {

struct Cache {
    std::mutex mutex;
    // The transparent comparison lets Load look up a string_view without building a string first.
    std::map<std::string, std::shared_ptr<const Resource>, std::less<>> loaded;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Resource paths come from data files and code; they must stay inside the resource folders.
bool PlainRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Running up to and including the size catches a trailing slash: for "a/" the second round
    // starts at 2, finds an empty part and refuses the path.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

bool Resource::IsTemplate() const {
    return json_ && json_->is_object() &&
           (json_->contains("components") || json_->contains("children") || json_->contains("name"));
}

std::shared_ptr<const Resource> Resources::Load(std::string_view path) {
    if (!PlainRelativePath(path)) {
        Log::Warning("Resources.Load: refused path '" + std::string(path) + "'");
        return nullptr;
    }
    Cache& cache = TheCache();
    {
        // The lock covers the lookup only, so disk reads don't block other threads. Two threads
        // may then read the same file; the later one replaces the cache entry, and the earlier
        // copy lives on with its holders.
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.loaded.find(path); it != cache.loaded.end()) return it->second;
    }
    static const char* const kExtensions[] = {"",     ".json", ".txt", ".bytes", ".png",
                                              ".jpg", ".wav",  ".ogg", ".mp3"};
    // The root is the outer loop, so an earlier root wins with any extension over a later root
    // with the bare name.
    for (const auto& root : Application::contentRoots()) {
        for (const char* ext : kExtensions) {
            const auto file = root / "resources" / (std::string(path) + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::ifstream in(file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            auto resource = std::make_shared<Resource>();
            resource->path_ = std::string(path);
            resource->text_ = bytes.str();
            const bool binary = std::string_view(ext) == ".png" || std::string_view(ext) == ".jpg" ||
                                std::string_view(ext) == ".wav" || std::string_view(ext) == ".ogg" ||
                                std::string_view(ext) == ".mp3";
            if (!binary) {
                // With exceptions turned off, text that isn't JSON yields a discarded value. The
                // resource is still returned, just without json().
                auto parsed = nlohmann::ordered_json::parse(resource->text_, nullptr, false);
                if (!parsed.is_discarded()) resource->json_ = std::move(parsed);
            }
            std::lock_guard lock(cache.mutex);
            cache.loaded[std::string(path)] = resource;
            return resource;
        }
    }
    // A miss isn't cached, so a file that appears later can still be found.
    return nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto resource = Load(path);
    if (!resource) return std::nullopt;
    return resource->text();
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    auto resource = Load(path);
    if (!resource || !resource->IsTemplate()) {
        Log::Warning("Resources: no object template at '" + std::string(path) + "'");
        return nullptr;
    }
    if (parent && World::IsDying(*parent)) {
        Log::Error("Instantiate: the parent is being destroyed");
        return nullptr;
    }
    auto tree = detail::BuildTreeFrom(*resource->json(), resource->path());
    if (!tree) return nullptr;
    return World::Get().Adopt(std::move(tree), parent);
}

std::shared_ptr<const Resource> Resources::FromJson(std::string path, const nlohmann::ordered_json& content) {
    auto resource = std::make_shared<Resource>();
    resource->path_ = std::move(path);
    // A string is taken as file text and may itself hold JSON: the string {"name":"A"} becomes a
    // template. Other values keep their structure, and their text is the dump.
    if (content.is_string()) {
        resource->text_ = content.get<std::string>();
        auto parsed = nlohmann::ordered_json::parse(resource->text_, nullptr, false);
        if (!parsed.is_discarded()) resource->json_ = std::move(parsed);
    } else {
        resource->text_ = content.dump();
        resource->json_ = content;
    }
    return resource;
}

void Resources::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // Resources that callers still hold stay valid, since the cache drops only its own references.
    cache.loaded.clear();
}

}  // namespace Engine
