#include "core/web/HttpHelper.h"
#include "core/web/WebServiceEnvelope.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/http/Client.h"
#include "platform/http/NetworkClock.h"

namespace Zeph::Starmoor {
namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

Http::Client& TheClient() {
    static Http::Client client;
    return client;
}

Http::Headers ToHeaders(const std::optional<HeaderMap>& map) {
    Http::Headers headers;
    if (map)
        for (const auto& [name, value] : *map)
            headers.push_back({name, value});
    return headers;
}

HeaderMap ToHeaderMap(const Http::Headers& headers) {
    HeaderMap map;
    for (const Http::Header& h : headers)
        map[h.name] = h.value;
    return map;
}

// The transport's own limit, the same as the routine's deadline on the network clock.
std::chrono::milliseconds RealTimeLimit(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000.0)));
}

Http::Request FormPostRequest(std::string url, const FormFields& fields, float timeout) {
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = std::move(url);
    request.body = Http::FormEncode(fields);
    request.contentType = kFormContentType;
    request.timeout = RealTimeLimit(timeout);
    return request;
}

// Waits until the transfer is done or the time-out has passed on the network clock; the
// transfer's handle is dropped by the caller afterwards, which abandons a late exchange.
struct Waiter {
    std::shared_ptr<Http::Transfer> transfer;
    double deadline;
    bool Pending() const {
        TheClient().Poll();
        return !transfer->IsDone() && Http::NetworkClock::Now() < deadline;
    }
};

// The one ending of the text requests: "timedout", the transport's error text, or the reply.
// A failed POST still hands over the body it got; a failed GET hands over nothing.
void ReplyText(const Waiter& wait, const HttpHelper::Callback& callback, bool bodyOnError) {
    if (!wait.transfer->IsDone() || wait.transfer->GetResponse().timedOut) {
        callback("timedout", std::nullopt, std::nullopt);
        return;
    }
    const Http::Response& res = wait.transfer->GetResponse();
    const std::string error = res.ErrorText();
    if (error.empty())
        callback(std::nullopt, res.body, ToHeaderMap(res.headers));
    else
        callback(error, bodyOnError ? std::optional<std::string>(res.body) : std::nullopt, std::nullopt);
}

}  // namespace

std::string HttpHelper::BuildHttpGetURL(std::string_view baseURL,
                                        const std::optional<FormFields>& paramDict) {
    return URLs::buildHTTPGetURL(baseURL, paramDict);
}

HeaderMap HttpHelper::CookiesFromSetCookie(const std::vector<std::string>& values) {
    // One reader for cookies: name and value split at the first "=" only, so a Base64 value
    // keeps its padding.
    return WebServiceEnvelope::ParseCookies(values);
}

Engine::Routine HttpHelper::HttpPostTextEx(std::string url, FormFields paramDict,
                                           std::optional<HeaderMap> reqHeaders, float timeout,
                                           Callback callback) {
    (void)reqHeaders;  // not sent: this request carries only the form
    Http::Request request = FormPostRequest(std::move(url), paramDict, timeout);
    const Waiter wait{TheClient().StartOnWorker(std::move(request)), Http::NetworkClock::Now() + timeout};
    while (wait.Pending())
        co_await Engine::NextFrame();
    if (!wait.transfer->IsDone() || wait.transfer->GetResponse().timedOut) {
        callback("post timedout", std::nullopt, std::nullopt);
        co_return;
    }
    const Http::Response& res = wait.transfer->GetResponse();
    if (!res.HasResponse()) {
        Engine::Log::Warning("httpException" + res.error);
        callback("null res", std::nullopt, std::nullopt);
        co_return;
    }
    if (res.status == 200) {
        callback(std::nullopt, res.body, CookiesFromSetCookie(res.HeaderValues("Set-Cookie")));
        co_return;
    }
    Engine::Log::Warning("loginFetch status " + std::to_string(res.status) + " : " + res.statusMessage +
                         " text: " + res.body);
    callback("bad status " + res.statusMessage, res.body, std::nullopt);
}

Engine::Routine HttpHelper::HttpPostText(std::string url, FormFields paramDict,
                                         std::optional<HeaderMap> reqHeaders, float timeout,
                                         Callback callback) {
    Http::Request request = FormPostRequest(std::move(url), paramDict, timeout);
    request.headers = ToHeaders(reqHeaders);
    const Waiter wait{TheClient().Start(std::move(request)), Http::NetworkClock::Now() + timeout};
    while (wait.Pending())
        co_await Engine::NextFrame();
    ReplyText(wait, callback, true);
}

Engine::Routine HttpHelper::GetForText(std::string baseURL, std::optional<FormFields> paramDict,
                                       std::optional<HeaderMap> reqHeaders, float timeout,
                                       Callback callback) {
    Http::Request request;
    request.url = BuildHttpGetURL(baseURL, paramDict);
    request.headers = ToHeaders(reqHeaders);
    request.timeout = RealTimeLimit(timeout);
    const Waiter wait{TheClient().Start(std::move(request)), Http::NetworkClock::Now() + timeout};
    while (wait.Pending())
        co_await Engine::NextFrame();
    ReplyText(wait, callback, false);
}

}  // namespace Zeph::Starmoor
