// The data agent's picture cache: pictures by the MD5 of their address, as PNG bytes (a JPEG download
// is turned into PNG), kept for the local store's cache lifetime; the player's own avatar under "head";
// built-in pictures by resource path.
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

// Serves pictures to the agent's callers from the picture cache, the network or the built-in
// resources. A fetch starts a coroutine that looks the address up in PictureCache, downloads on a
// miss, converts the bytes to PNG, stores them and hands them to the callback, or hands it nullopt
// on failure. The player's avatar is held by pictures_, apart from that path. UpdateUserPic joins
// the two sources for a widget: the avatar first, then a built-in picture chosen by number.
bool DataStoreAgent::IsPng(const Bytes& bytes) {
    return PictureCache::IsPng(bytes);
}

bool DataStoreAgent::CachePicture(std::string_view key, const Bytes& png) {
    return PictureCache::Put(key, png);
}

std::optional<Bytes> DataStoreAgent::GetCachedPicture(std::string_view key) {
    return PictureCache::Get(key);
}

void DataStoreAgent::FetchPictureWithCache(std::string url,
                                           std::function<void(const std::optional<Bytes>&)> callback) {
    StartCoroutine(PictureRoutine(std::move(url), std::move(callback)));
}

Engine::Routine DataStoreAgent::PictureRoutine(std::string url,
                                               std::function<void(const std::optional<Bytes>&)> callback) {
    // The key is the MD5 of the address as the caller gave it, before getFullURL completes it, so
    // callers must use the same spelling to hit the same entry.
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
    // The request runs as a coroutine of the web service, not of the agent, so this routine can
    // only learn the result through the shared outcome.
    web->StartCoroutine(web->GetBinary(URLs::getFullURL(url), std::nullopt, std::nullopt,
                                       WebServiceClient::HTTP_TIMEOUT, nullptr,
                                       [outcome](const std::string& error, const std::optional<Bytes>& bytes,
                                                 const std::optional<HeaderMap>&) {
                                           if (error.empty() && bytes)
                                               outcome->picture = Image::ToPng(*bytes);
                                           // Also filled in on success, but read only when picture
                                           // is empty. An empty error then means that bytes were
                                           // missing or could not be turned into PNG.
                                           outcome->failure = error.empty() ? "not a picture" : error;
                                           // Set last, since the waiting routine reads the other
                                           // fields once this is true.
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
    // A failed write costs only another download next time; the caller still gets the picture.
    if (!CachePicture(key, picture)) Engine::Log::Warning("update cache err for key " + key);
    if (callback) callback(picture);
}

std::optional<Bytes> DataStoreAgent::getMyHead() {
    return pictures_.MyHead();
}

void DataStoreAgent::UpdateMyHead(const Bytes& png) {
    pictures_.UpdateMyHead(png);
}

std::optional<Bytes> DataStoreAgent::LoadTexture2D(std::string_view path) {
    const auto resource = Engine::Resources::Load(path);
    if (!resource) return std::nullopt;
    const auto& text = resource->text();
    // The resource's text is taken as raw image bytes: the cast changes the view of the data, not
    // its content.
    return Image::ToPng(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void DataStoreAgent::UpdateUserPic(Engine::GameObject* widgetObject, std::int32_t userPicID) {
    auto* widget = widgetObject ? widgetObject->GetComponent<UI::UITexture>() : nullptr;
    if (!widget) {
        Engine::Log::Warning("myHead null");
        return;
    }
    if (const auto head = getMyHead()) {
        // The widget takes the PNG bytes in a shared string, named by the key they belong to.
        widget->SetTexture(PictureCache::kHeadKey,
                           std::make_shared<const std::string>(head->begin(), head->end()));
        return;
    }
    // Without an avatar, a zero or negative number names no built-in picture, and the widget keeps
    // what it shows.
    if (userPicID <= 0) return;
    const std::string path =
        std::string("Lobby/PersonInfo/") + StoreKeys::prefixBuiltInPic + std::to_string(userPicID);
    if (const auto picture = LoadTexture2D(path))
        widget->SetTexture(path, std::make_shared<const std::string>(picture->begin(), picture->end()));
}
