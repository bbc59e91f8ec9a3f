// The data agent's picture cache: pictures by the MD5 of their address, as PNG bytes, kept for
// the local store's cache lifetime; the player's own avatar under "head".
#include <algorithm>
#include <memory>

#include "core/store/DataStoreAgent.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"

namespace {
constexpr const char* kHeadKey = "head";
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}  // namespace

bool DataStoreAgent::IsPng(const Bytes& bytes) {
    return bytes.size() > sizeof(kPngSignature) &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

bool DataStoreAgent::CachePicture(std::string_view key, const Bytes& png) {
    if (!IsPng(png)) return false;
    return LocalStorageHelper::UpdateCache(key, png);
}

std::optional<Bytes> DataStoreAgent::GetCachedPicture(std::string_view key) {
    auto bytes = LocalStorageHelper::GetCache(key);
    if (!bytes) return std::nullopt;
    if (!IsPng(*bytes)) {
        Engine::Log::Warning("load texture from cache failed " + std::string(key));
        return std::nullopt;
    }
    return bytes;
}

void DataStoreAgent::FetchPictureWithCache(std::string url,
                                           std::function<void(const std::optional<Bytes>&)> callback) {
    StartCoroutine(PictureRoutine(std::move(url), std::move(callback)));
}

Engine::Routine DataStoreAgent::PictureRoutine(std::string url,
                                               std::function<void(const std::optional<Bytes>&)> callback) {
    const std::string key = Utilities::MD5SUM(url);
    if (auto cached = GetCachedPicture(key)) {
        if (callback) callback(cached);
        co_return;
    }
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        if (callback) callback(std::nullopt);
        co_return;
    }
    // Shared with the completion: it may outlive this routine (the agent destroyed meanwhile).
    struct Outcome {
        bool done = false;
        std::optional<Bytes> picture;
        std::string failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    web->StartCoroutine(web->GetBinary(URLs::getFullURL(url), std::nullopt, std::nullopt,
                                       WebServiceClient::HTTP_TIMEOUT, nullptr,
                                       [outcome](const std::string& error, const std::optional<Bytes>& bytes,
                                                 const std::optional<HeaderMap>&) {
                                           if (error.empty() && bytes && IsPng(*bytes))
                                               outcome->picture = bytes;
                                           outcome->failure = error.empty() ? "not a picture" : error;
                                           outcome->done = true;
                                       }));
    auto finished = [outcome] { return outcome->done; };
    co_await Engine::WaitUntil(finished);
    if (!outcome->picture) {
        Engine::Log::Warning(url + " " + outcome->failure);
        if (callback) callback(std::nullopt);
        co_return;
    }
    const Bytes picture = *outcome->picture;
    if (!CachePicture(key, picture)) Engine::Log::Warning("update cache err for key " + key);
    if (callback) callback(picture);
}

std::optional<Bytes> DataStoreAgent::getMyHead() {
    if (!_head) _head = GetCachedPicture(kHeadKey);
    return _head;
}

void DataStoreAgent::UpdateMyHead(const Bytes& png) {
    _head = png;
    CachePicture(kHeadKey, png);
}
