// What the game server sends back: reply envelopes, version-check, login and update replies,
// "Set-Cookie" values. None may crash the client, whatever its bytes; and the update line's
// scrambling must always undo itself with the same key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetSink([](Engine::Log::Channel, std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::int32_t code = 0;
    std::optional<std::string> message;
    std::optional<Json> dataObj;
    (void)WebServiceClient::parseAPIResult(text, code, message, dataObj);
    (void)WebServiceClient::parseVerCheckResFromHTTPResponse(text);
    (void)WebServiceClient::parseUpdateResFromHTTPResponse(text);
    // Without cookies the login parser stops before it reaches any service.
    (void)WebServiceClient::parseLoginResFromHTTPResponse(std::string(text), std::nullopt);

    std::vector<std::string> cookies;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        cookies.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    (void)WebServiceEnvelope::ParseCookies(cookies);

    const std::size_t cut = size / 3;
    const std::string_view key = text.substr(0, cut);
    const std::string_view line = text.substr(cut);
    if (!key.empty() && !line.empty()) {
        const auto back =
            WebServiceEnvelope::decUpdateData(WebServiceEnvelope::encUpdateData(line, key), key);
        if (!back || *back != line) __builtin_trap();
    }
    (void)WebServiceEnvelope::decUpdateData(text, "k");
    return 0;
}
