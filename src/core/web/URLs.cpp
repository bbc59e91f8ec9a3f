/*
 * Builds the full URLs for server calls, faces and game files from one prefix. The prefix comes
 * from process-wide state: an explicit one if SetUrlPrefix stored it, otherwise the server and
 * port from SetServer or the defaults. It is worked out anew on each call, so a change affects
 * URLs built afterwards but not strings already handed out.
 */
#include "core/web/URLs.h"

namespace {

std::string_view WithoutTrailingSlashes(std::string_view s) {
    while (!s.empty() && s.back() == '/')
        s.remove_suffix(1);
    return s;
}

struct ServerAddress {
    std::string server = URLs::kDefaultServer;
    int httpPort = URLs::kDefaultHttpPort;
};

ServerAddress& Server() {
    static ServerAddress address;
    return address;
}

// Held in a function so that it is constructed on first use, even when that happens during static
// initialization.
std::optional<std::string>& ExplicitPrefix() {
    static std::optional<std::string> prefix;
    return prefix;
}

}  // namespace

std::string URLs::URL_PREFIX() {
    if (ExplicitPrefix()) return *ExplicitPrefix();
    const std::string_view server = WithoutTrailingSlashes(Server().server);
    const std::string port = ":" + std::to_string(Server().httpPort);
    // A server that brings its own scheme keeps it, and the port is still appended.
    if (IsFullAddress(server)) return std::string(server) + port;
    // A colon in a bare server name marks an IPv6 address, which needs brackets to keep its colons
    // apart from the port's.
    const bool ipv6 = server.find(':') != std::string_view::npos;
    return "http://" + (ipv6 ? "[" + std::string(server) + "]" : std::string(server)) + port;
}

void URLs::SetServer(std::string_view server, int httpPort) {
    Server() = {std::string(server), httpPort};
}

void URLs::SetUrlPrefix(std::string_view prefix) {
    prefix = WithoutTrailingSlashes(prefix);
    // An empty prefix, or one of slashes only, clears the override and returns to the SetServer
    // address.
    if (prefix.empty()) {
        ExplicitPrefix().reset();
    } else {
        ExplicitPrefix() = std::string(prefix);
    }
}

bool URLs::IsFullAddress(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

// Nothing is put between prefix and path, so a relative path must bring its own leading slash.
std::string URLs::getFullURL(std::string_view path) {
    if (IsFullAddress(path)) return std::string(path);
    return URL_PREFIX() + std::string(path);
}

std::string URLs::getFullFaceURL(std::string_view fileName) {
    if (IsFullAddress(fileName)) return std::string(fileName);
    // A name that already includes the face path gets the prefix alone, so the path is not
    // doubled.
    if (fileName.starts_with(FACE_PATH)) return getFullURL(fileName);
    return URL_PREFIX() + FACE_PATH + std::string(fileName);
}

std::string URLs::getGameDataURL(std::string_view gameId, std::int32_t ver) {
    return URL_PREFIX() + GAME_DATA_PATH + std::string(gameId) + "_" + std::to_string(ver);
}

std::string URLs::getGameAssetBundleURL(std::string_view gameId, std::int32_t ver) {
    return URL_PREFIX() + GAME_ASSET_BUNDLE_PATH + std::string(gameId) + "_" + std::to_string(ver) +
           ASSET_BUNDLE_EXTENSION;
}

std::string URLs::buildHTTPGetURL(std::string_view baseURL, const std::optional<FormFields>& paramDict) {
    std::string url(baseURL);
    // No map leaves the base untouched, but an empty map still adds the "?". One entry a=1 gives
    // the base followed by "?&a=1".
    if (!paramDict) return url;
    url += "?";
    for (const auto& [name, value] : *paramDict)
        url += "&" + name + "=" + value;
    return url;
}
