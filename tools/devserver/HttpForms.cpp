/*
 * Turns raw HTTP requests into checked form fields and writes the replies. A route made by Post
 * collects the body under the size limit, parses its fields, checks their JSON depth and only then
 * calls the handler, which typically asks Session for the player and reads fields with the small
 * parsers. Replies and refusals go out through Send. Nothing is kept between requests.
 */
#include "devserver/HttpForms.h"

#include <httplib.h>

#include <charconv>

#include "core/util/DateTime.h"
#include "core/util/JsonDepth.h"
#include "devserver/ApiReply.h"
#include "platform/engine/Log.h"

namespace Devserver::HttpForms {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

std::string Trim(std::string_view text) {
    const size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = text.find_last_not_of(" \t");
    return std::string(text.substr(b, e - b + 1));
}

}  // namespace

// The HTTP status is 200 for refusals too; the outcome is told by the envelope in the body.
void Send(httplib::Response& res, const std::string& body) {
    res.status = 200;
    res.set_content(body, kJson);
}

// The first cookie of that name wins. Each part is split at its first '=', so "uid=7; skey=a=b"
// gives "a=b" for skey. An absent cookie and an empty one both give an empty string.
std::string CookieValue(const httplib::Request& req, std::string_view name) {
    const std::string header = req.get_header_value("Cookie");
    std::string_view rest = header;
    while (!rest.empty()) {
        const size_t semi = rest.find(';');
        const std::string part = Trim(rest.substr(0, semi));
        const size_t eq = part.find('=');
        if (eq != std::string::npos && Trim(std::string_view(part).substr(0, eq)) == name)
            return Trim(std::string_view(part).substr(eq + 1));
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return {};
}

// An empty result means the refusal is already written to res, so the caller just returns.
std::optional<Player> Session(PlayerStore& store, const httplib::Request& req, httplib::Response& res) {
    auto player = store.CheckSession(CookieValue(req, "uid"), CookieValue(req, "skey"));
    if (!player) {
        Engine::Log::Warning("refused " + req.path + ": no valid session cookie");
        Send(res, ErrorReply(ApiCode::kBadSession, "invalid session"));
    }
    return player;
}

void SendRecordStatus(httplib::Response& res, RecordStatus status) {
    switch (status) {
        case RecordStatus::Stored:
        case RecordStatus::AlreadyStored:  // the same record again: kept once, confirmed
            Send(res, OkReply());
            return;
        case RecordStatus::OverLimit:
            Send(res, ErrorReply(ApiCode::kTooEarly, "daily limit of stored records reached"));
            return;
        case RecordStatus::UnknownPlayer:
            Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
            return;
        case RecordStatus::StorageError:
            Send(res, ErrorReply(ApiCode::kStorage, "could not be stored"));
            return;
    }
}

// The end pointer must reach the end of the text, so "12a" fails, as do " 12", "+12" and a number
// too large for 64 bits. "-5" passes, so callers check the range themselves.
std::optional<int64_t> ParseInt(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string Iso8601(int64_t utcSeconds) {
    return DateTime::FromUnixSeconds(utcSeconds).ToRoundTripString();
}

// For "  ab\n" the first kept position is 2 and the last is 3, which gives a length of 2.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The library holds url-encoded form bodies to a small built-in size and answers a larger one with a
// bare 413. Form requests are read here instead, up to the stated limit, and a larger body gets the
// refusal envelope.
void Post(httplib::Server& server, const std::string& path,
          std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    server.Post(path, [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                     const httplib::ContentReader& content) {
        // The request is const and its body has not been read yet, so the handler gets a copy that
        // is filled in here.
        httplib::Request form = req;
        bool tooLarge = false;
        const bool read = content([&](const char* data, size_t n) {
            // Checked before appending, so the copy never grows past the limit: a body of exactly
            // 1048576 bytes passes, one more byte stops the reading.
            if (form.body.size() + n > kMaxFormBytes) {
                tooLarge = true;
                return false;
            }
            form.body.append(data, n);
            return true;
        });
        if (!read || tooLarge) {
            Engine::Log::Warning("refused " + req.path + ": body larger than " +
                                 std::to_string(kMaxFormBytes) + " bytes or cut short");
            Send(res, ErrorReply(ApiCode::kBadRequest, "request body too large"));
            // Part of the body may still be unread on the connection, where it would be taken for
            // the start of the next request.
            res.set_header("Connection", "close");
            return;
        }
        // A prefix match, so a type followed by "; charset=utf-8" is parsed as well.
        if (form.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
            httplib::detail::parse_query_text(form.body, form.params);
        // Fields carry JSON (purchases, reports, configuration): none is taken nested beyond the
        // limit, whichever handler would read it.
        for (const auto& [name, value] : form.params) {
            if (JsonText::WithinDepth(value)) continue;
            Engine::Log::Warning("refused " + req.path + ": field " + name.substr(0, 64) + ": " +
                                 JsonText::kTooDeepMessage);
            Send(res, ErrorReply(ApiCode::kBadRequest, JsonText::kTooDeepMessage));
            return;
        }
        // A body of another type yields no fields above, so the raw text is checked too.
        if (!JsonText::WithinDepth(form.body)) {
            Engine::Log::Warning("refused " + req.path + ": body: " + std::string(JsonText::kTooDeepMessage));
            Send(res, ErrorReply(ApiCode::kBadRequest, JsonText::kTooDeepMessage));
            return;
        }
        handler(form, res);
    });
}

}  // namespace Devserver::HttpForms
