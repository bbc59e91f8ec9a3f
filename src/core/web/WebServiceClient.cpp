// Transport of WebServiceClient: the request routines and their completions.
#include "core/web/WebServiceClient.h"

#include <chrono>
#include <cmath>

#include "core/runtime/GameSingleton.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/http/Client.h"
#include "platform/http/NetworkClock.h"

namespace {

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

HeaderMap ToHeaderMap(const Http::Headers& headers) {
    HeaderMap map;
    for (const Http::Header& h : headers)
        map[h.name] = h.value;  // a repeated name keeps its last value
    return map;
}

Http::Headers ToHeaders(const std::optional<HeaderMap>& map) {
    Http::Headers headers;
    if (map) {
        for (const auto& [name, value] : *map)
            headers.push_back({name, value});
    }
    return headers;
}

// The transport's own limit, the same as the routine's deadline on the network clock.
std::chrono::milliseconds RealTimeLimit(float timeoutSeconds) {
    // Written as !(x > 0), the test also catches NaN; infinity is turned away too, since casting
    // it to an integer would be undefined. Rounding up keeps a tiny limit above zero: 0.0002 s is
    // 0.2 ms and becomes 1, while 12 s becomes 12000.
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds)) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(timeoutSeconds * 1000.0)));
}

}  // namespace

REGISTER_COMPONENT(WebServiceClient);

// The header only declares Http::Client, so constructor and destructor are defined here, where the
// unique_ptr can see the full type.
WebServiceClient::WebServiceClient() : http_(std::make_unique<Http::Client>()) {}

WebServiceClient::~WebServiceClient() {
    // If another client has woken since, _ins points to that one and must survive the end of this
    // one.
    if (_ins == this) _ins = nullptr;
}

void WebServiceClient::Awake() {
    _ins = this;
}

WebServiceClient* WebServiceClient::Current() {
    // A client already being destroyed counts as absent, although _ins still points to it until
    // its destructor runs.
    return _ins != nullptr && !_ins->IsDestroying() ? _ins : nullptr;
}

WebServiceClient* WebServiceClient::Instance() {
    if (_ins != nullptr && !_ins->IsDestroying()) return _ins;
    return GameSingleton::GetInstance<WebServiceClient>("WebServiceClient");
}

void WebServiceClient::Update() {
    http_->Poll();
}

// The text, binary and login requests all run through here. The parameters are taken by value
// because the coroutine goes on using them after its caller has returned. onDone is called once on
// either path, and the response it gets belongs to the transfer, so a callback must copy what it
// wants to keep.
Engine::Routine WebServiceClient::RunRequest(Http::Request request, bool onWorker, float timeout,
                                             ProgressCallback onProgress,
                                             std::function<void(const Http::Response*)> onDone) {
    request.timeout = RealTimeLimit(timeout);
    const std::shared_ptr<Http::Transfer> transfer =
        onWorker ? http_->StartOnWorker(std::move(request)) : http_->Start(std::move(request));
    const double deadline = Http::NetworkClock::Now() + timeout;
    // Completion is tested before the clock, so a transfer that finishes just as the deadline
    // passes still counts. With a 12 s time-out started at clock 100, the loop gives up on the
    // first frame at or after 112.
    while (!transfer->IsDone() && Http::NetworkClock::Now() < deadline) {
        // Progress is reported only while the transfer is unfinished, so a final value of 1 is not
        // promised here.
        if (onProgress) onProgress(transfer->Progress());
        co_await Engine::NextFrame();
    }
    // A late result is ignored: dropping the transfer abandons the exchange.
    if (!transfer->IsDone() || transfer->GetResponse().timedOut) {
        // The routine's deadline and the transport's own limit end the same way, so callers have
        // one time-out case to handle. GetResponse is read only once the transfer is done.
        onDone(nullptr);
        co_return;
    }
    onDone(&transfer->GetResponse());
}

// Sorts an outcome into three: null gives "timedout", an error text is passed on without the body,
// and success gives an empty error with body and headers. The callback is called unchecked, so it
// must not be empty.
void WebServiceClient::CompleteText(const Http::Response* response, const TextCallback& callback) {
    if (response == nullptr) {
        callback("timedout", std::nullopt, std::nullopt);
        return;
    }
    const std::string error = response->ErrorText();
    if (!error.empty()) {
        callback(error, std::nullopt, std::nullopt);
        return;
    }
    callback("", response->body, ToHeaderMap(response->headers));
}

// Not a coroutine itself: it fills in the request and returns RunRequest's routine, which the
// caller has to start. Without fields the body is empty but still labelled as a form.
Engine::Routine WebServiceClient::PostForText(std::string url, std::optional<FormFields> paramDict,
                                              std::optional<HeaderMap> reqHeaders, float timeout,
                                              TextCallback callback) {
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = std::move(url);
    request.body = paramDict ? Http::FormEncode(*paramDict) : std::string();
    request.contentType = kFormContentType;
    request.headers = ToHeaders(reqHeaders);
    return RunRequest(std::move(request), false, timeout, nullptr,
                      [cb = std::move(callback)](const Http::Response* r) { CompleteText(r, cb); });
}

Engine::Routine WebServiceClient::PostBinaryForText(std::string url, Bytes body,
                                                    std::optional<HeaderMap> reqHeaders, float timeout,
                                                    TextCallback callback) {
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = std::move(url);
    // Copied by range, so zero bytes inside the data do not cut the body short.
    request.body.assign(body.begin(), body.end());
    request.contentType = "application/octet-stream";
    request.headers = ToHeaders(reqHeaders);
    return RunRequest(std::move(request), false, timeout, nullptr,
                      [cb = std::move(callback)](const Http::Response* r) { CompleteText(r, cb); });
}

Engine::Routine WebServiceClient::GetForText(std::string baseURL, std::optional<FormFields> paramDict,
                                             std::optional<HeaderMap> reqHeaders, float timeout,
                                             TextCallback callback) {
    Http::Request request;
    // Without parameters the address stays as it is, which matters for paths that already end in
    // "?clientVer=" and a version.
    request.url = buildHTTPGetURL(baseURL, paramDict);
    request.headers = ToHeaders(reqHeaders);
    return RunRequest(std::move(request), false, timeout, nullptr,
                      [cb = std::move(callback)](const Http::Response* r) { CompleteText(r, cb); });
}

Engine::Routine WebServiceClient::GetBinary(std::string baseURL, std::optional<FormFields> paramDict,
                                            std::optional<HeaderMap> reqHeaders, float timeout,
                                            ProgressCallback onProgress, BinaryCallback onFinish) {
    Http::Request request;
    request.url = buildHTTPGetURL(baseURL, paramDict);
    request.headers = ToHeaders(reqHeaders);
    return RunRequest(std::move(request), false, timeout, std::move(onProgress),
                      [cb = std::move(onFinish)](const Http::Response* r) {
                          // Same three outcomes as CompleteText, but the body is copied out as
                          // bytes, because the response goes away with its transfer.
                          if (r == nullptr) {
                              cb("timedout", std::nullopt, std::nullopt);
                              return;
                          }
                          const std::string error = r->ErrorText();
                          if (!error.empty()) {
                              cb(error, std::nullopt, std::nullopt);
                              return;
                          }
                          cb("", Bytes(r->body.begin(), r->body.end()), ToHeaderMap(r->headers));
                      });
}

Engine::Routine WebServiceClient::PostForText_EX(std::string url, std::optional<FormFields> paramDict,
                                                 std::optional<HeaderMap> /*reqHeaders: never sent*/,
                                                 float timeout, TextCallback callback) {
    Http::Request request;
    request.method = Http::Method::Post;
    request.url = std::move(url);
    if (paramDict) {
        for (const auto& [name, value] : *paramDict) {
            // Each pair brings its own leading "&", so {a: 1} and {b: 2} give "&a=1&b=2". Names
            // and values are escaped, since a raw "&" or "=" in a token would split the field.
            request.body += "&" + Http::FormEscape(name) + "=" + Http::FormEscape(value);
        }
    }
    request.contentType = kFormContentType;
    request.acceptGzip = true;
    return RunRequest(
        std::move(request), true, timeout, nullptr, [cb = std::move(callback)](const Http::Response* r) {
            if (r == nullptr) {
                cb("timedout", std::nullopt, std::nullopt);
                return;
            }
            // No answer at all is kept apart from an answer with a bad status: the first has no
            // status or body to report.
            if (!r->HasResponse()) {
                Engine::Log::Warning("httpException" + r->error);
                cb("null res", std::nullopt, std::nullopt);
                return;
            }
            if (r->status == 200) {
                // The third argument is the cookie map parsed from the "Set-Cookie" lines, not the
                // headers. All values of that header are needed, and ToHeaderMap would keep only
                // the last.
                cb("", r->body, WebServiceEnvelope::ParseCookies(r->HeaderValues("Set-Cookie")));
                return;
            }
            Engine::Log::Warning("loginFetch status " + std::to_string(r->status) + " : " + r->statusMessage);
            Engine::Log::Warning("loginFetch content " + r->body);
            // Only status 200 is a success, so even a 204 ends here. The body goes along with the
            // error, unlike in CompleteText.
            cb("bad status " + r->statusMessage, r->body, std::nullopt);
        });
}

// The action is owned by the coroutine, so the caller's copy may be gone when the wait ends; what
// the action captures must still be alive then.
Engine::Routine WebServiceClient::DelayAction(float delaySeconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(delaySeconds);
    if (action) action();
}
