#pragma once
// Completion shapes shared by the endpoint operations of WebServiceClient: each turns the
// transport's (error, text, headers) into the callback an operation promises.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/Json.h"
#include "core/util/JsonValue.h"
#include "core/web/WebLocalData.h"
#include "core/web/WebServiceClient.h"
#include "core/web/WebServiceEnvelope.h"
#include "platform/engine/Log.h"

namespace WebServiceApiDetail {

enum class Channel { None, Warning, Error };

inline void LogOn(Channel channel, const std::string& line) {
    if (channel == Channel::Error) Engine::Log::Error(line);
    if (channel == Channel::Warning) Engine::Log::Warning(line);
}

inline HeaderMap CookieOf(std::string_view uid, std::string_view skey) {
    return {{"Cookie", WebServiceEnvelope::CookieHeader(uid, skey)}};
}

// The text of a JSON value as the server wrote it ("3" for 3 and for "3").
inline std::string TextOfValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return JsonText::Dump(value);
}

// The top-level "ver" of a JSON object text, as text.
inline std::optional<std::string> VersionOf(std::string_view text) {
    const Json parsed = JsonText::Parse(text);
    const Json* ver = JsonValue::Member(parsed, "ver");
    if (!ver || ver->is_null()) return std::nullopt;
    return TextOfValue(*ver);
}

// The refresh pattern: the "data" of an accepted reply (code 0) written back as JSON text; "{}"
// means the stored table is current. A refusal, a reply without data or with null data stores
// nothing, so a table is never replaced by an error. True when something was stored.
inline bool StoreRefreshedData(std::string_view replyText, WebTable table) {
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!WebServiceEnvelope::parseAPIResult(replyText, code, message, data)) return false;
    if (code != 0) {
        Engine::Log::Warning("refresh " + std::string(WebLocalData().Name(table)) + " refused code " +
                             std::to_string(code));
        return false;
    }
    if (!data) return false;
    const std::string text = JsonText::Dump(*data);
    if (text == "{}") return false;
    return WebLocalData().Store(table, text);
}

// Flag: true once the server answered, whatever it said.
inline WebServiceClient::TextCallback FlagReply(std::string errorPrefix, Channel channel,
                                                WebServiceClient::FlagCallback callback) {
    return [errorPrefix = std::move(errorPrefix), channel, cb = std::move(callback)](
               const std::string& error, const std::optional<std::string>&, const std::optional<HeaderMap>&) {
        if (!error.empty()) LogOn(channel, errorPrefix + error);
        if (cb) cb(error.empty());
    };
}

// Flag and text: (true, reply) or (false, error text); (false, none) where errorText is off.
inline WebServiceClient::TextCallback FlagTextReply(std::string errorPrefix, Channel channel,
                                                    WebServiceClient::FlagTextCallback callback,
                                                    bool errorText = true) {
    return [errorPrefix = std::move(errorPrefix), channel, errorText, cb = std::move(callback)](
               const std::string& error, const std::optional<std::string>& text,
               const std::optional<HeaderMap>&) {
        if (!error.empty()) {
            LogOn(channel, errorPrefix + error);
            if (cb) cb(false, errorText ? std::optional<std::string>(error) : std::nullopt);
            return;
        }
        if (cb) cb(true, text.value_or(""));
    };
}

// A record: a transport error is logged and gives none; a reply goes through the parser.
template <class Record>
WebServiceClient::TextCallback RecordReply(std::string errorPrefix,
                                           std::function<void(std::optional<Record>)> callback,
                                           std::optional<Record> (*parse)(std::string_view)) {
    return [errorPrefix = std::move(errorPrefix), cb = std::move(callback), parse](
               const std::string& error, const std::optional<std::string>& text,
               const std::optional<HeaderMap>&) {
        if (!error.empty() || !text) {
            Engine::Log::Error(errorPrefix + error);
            if (cb) cb(std::nullopt);
            return;
        }
        if (cb) cb(parse(*text));
    };
}

// Rank lists: (true, none) for "data" {}, (true, the data as JSON text) otherwise, (false, none)
// for a reply without "data", (false, error) after a transport error.
inline WebServiceClient::TextCallback RankReply(std::string errorPrefix, std::optional<WebTable> storeKey,
                                                WebServiceClient::FlagTextCallback callback) {
    return [errorPrefix = std::move(errorPrefix), storeKey = std::move(storeKey), cb = std::move(callback)](
               const std::string& error, const std::optional<std::string>& text,
               const std::optional<HeaderMap>&) {
        if (!error.empty() || !text) {
            Engine::Log::Warning(errorPrefix + error);
            if (cb) cb(false, error);
            return;
        }
        const Json reply = JsonText::Parse(*text);
        const Json* data = JsonValue::Member(reply, "data");
        if (!data) {
            if (cb) cb(false, std::nullopt);
            return;
        }
        const std::string dataText = JsonText::Dump(*data);
        if (dataText == "{}") {
            if (cb) cb(true, std::nullopt);
            return;
        }
        if (storeKey) WebLocalData().Store(*storeKey, dataText);
        if (cb) cb(true, dataText);
    };
}

}  // namespace WebServiceApiDetail
