// The data agent's picture cache: pictures by the MD5 of their address, as PNG bytes (a JPEG download
// is turned into PNG), kept for the local store's cache lifetime; the player's own avatar under "head";
// built-in pictures by resource path.
#include <algorithm>
#include <memory>

#include "core/store/DataStoreAgent.h"
#include "core/store/StoreKeys.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/image/Picture.h"
#include "platform/ui/UITexture.h"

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
                                           if (error.empty() && bytes)
                                               outcome->picture = Image::ToPng(*bytes);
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

std::optional<Bytes> DataStoreAgent::LoadTexture2D(std::string_view path) {
    const auto resource = Engine::Resources::Load(path);
    if (!resource) return std::nullopt;
    const auto& text = resource->text();
    return Image::ToPng(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void DataStoreAgent::UpdateUserPic(Engine::GameObject* widgetObject, std::int32_t userPicID) {
    auto* widget = widgetObject ? widgetObject->GetComponent<UI::UITexture>() : nullptr;
    if (!widget) {
        Engine::Log::Warning("myHead null");
        return;
    }
    if (const auto head = getMyHead()) {
        widget->SetTexture(kHeadKey, std::make_shared<const std::string>(head->begin(), head->end()));
        return;
    }
    if (userPicID <= 0) return;
    const std::string path =
        std::string("Lobby/PersonInfo/") + StoreKeys::prefixBuiltInPic + std::to_string(userPicID);
    if (const auto picture = LoadTexture2D(path))
        widget->SetTexture(path, std::make_shared<const std::string>(picture->begin(), picture->end()));
}
