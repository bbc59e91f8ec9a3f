/*
 * Turns a Request into a configured libcurl easy handle and turns what libcurl delivers back into
 * a Response. The constructor sets the options and registers the static callbacks with this object
 * as their context; while a client drives the handle, OnHeader and OnBody fill response_ and
 * OnProgress updates the Transfer. Complete then adds the status or the error and hands the
 * response over. The Transfer is held weakly, so the caller's dropping it is what marks the
 * exchange as abandoned. libcurl keeps pointers into this object, so it must stay at one address
 * while the handle lives.
 */
#include "platform/http/Exchange.h"

#include <mutex>
#include <string_view>

#include "platform/engine/Log.h"

namespace Http::Detail {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // Header lines arrive with their CR LF still attached, so line ends are cut here as well as
    // blanks.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Exchange::Exchange(Request request, std::weak_ptr<Transfer> transfer)
    : request_(std::move(request)), transfer_(std::move(transfer)) {
    EnsureCurlInitialised();
    easy_ = curl_easy_init();
    // Handle() then returns null; the client checks for that and calls Complete, which reports the
    // failure.
    if (easy_ == nullptr) return;

    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which do not suit exchanges running on
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Secure addresses are checked against the system's certificate store, host name included.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are not followed: the session cookie must only ever reach the configured server.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    // The local server is never reached through a proxy taken from the environment.
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // libcurl writes its detailed failure text here, and Complete reads it; the buffer must live
    // as long as the handle.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    if (request_.timeout.count() > 0) {
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    }
    if (request_.acceptGzip) curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "gzip");

    if (request_.method == Method::Post) {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // libcurl keeps this pointer and makes no copy, so request_.body must not change while the
        // handle is in use. The explicit size below lets the body contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        if (!request_.contentType.empty() && !HasLineBreak(request_.contentType)) {
            const std::string line = "Content-Type: " + request_.contentType;
            headerList_ = curl_slist_append(headerList_, line.c_str());
        }
        // No "100 Continue" round trip before the body.
        headerList_ = curl_slist_append(headerList_, "Expect:");
    } else {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    }
    for (const Header& h : request_.headers) {
        // A line break would let a value smuggle further header lines into the request.
        if (h.name.empty() || HasLineBreak(h.name) || HasLineBreak(h.value)) {
            Engine::Log::Warning("http header dropped: " + h.name);
            continue;
        }
        // libcurl sends a header with an empty value only when it is written as "Name;". Written
        // as "Name:" it would instead remove the header.
        const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (headerList_ != nullptr) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);

    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // Progress reports are off by default; without this line OnProgress would not be called and
    // could not abort an abandoned exchange.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &Exchange::OnProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
}

Exchange::~Exchange() {
    // The handle still refers to the header list, so it is freed first. Freeing a null list does
    // nothing.
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    curl_slist_free_all(headerList_);
}

size_t Exchange::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* ex = static_cast<Exchange*>(self);
    // A body can arrive in many pieces, so each is appended. Returning any count but the one
    // received would make libcurl fail the transfer.
    ex->response_.body.append(data, size * count);
    return size * count;
}

size_t Exchange::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* ex = static_cast<Exchange*>(self);
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        // A new status line starts a new response (after "100 Continue" or similar): only the
        // headers of the final one are kept.
        ex->response_.headers.clear();
        ex->response_.statusMessage.clear();
        // "HTTP/1.1 404 Not Found" leaves rest as "404 Not Found" and the message as "Not Found".
        // "HTTP/2 200" has no second space, so its message stays empty.
        const auto codeStart = line.find(' ');
        if (codeStart != std::string_view::npos) {
            const std::string_view rest = line.substr(codeStart + 1);
            const auto reasonStart = rest.find(' ');
            if (reasonStart != std::string_view::npos) {
                ex->response_.statusMessage = std::string(Trim(rest.substr(reasonStart + 1)));
            }
        }
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        // The split is at the first colon, so "X-Time: 10:30" gives "X-Time" and "10:30". The
        // blank line that ends the headers has no colon and is skipped.
        ex->response_.headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

int Exchange::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* ex = static_cast<Exchange*>(self);
    const std::shared_ptr<Transfer> transfer = ex->transfer_.lock();
    if (!transfer) return 1;  // abandoned: abort the exchange
    // The total is 0 while the size is unknown, and progress then stays as it was. With 300 of
    // 1200 bytes it becomes 0.25.
    if (dlTotal > 0) {
        const double p = static_cast<double>(dlNow) / static_cast<double>(dlTotal);
        transfer->SetProgress(static_cast<float>(p > 1.0 ? 1.0 : p));
    }
    return 0;
}

// Call this once per exchange, since it moves response_ away. On a failure the status stays 0,
// while headers and body received so far are still passed on beside the error.
void Exchange::Complete(CURLcode code) {
    Response response = std::move(response_);
    if (easy_ == nullptr) {
        response.error = "failed to create the request";
    } else if (code != CURLE_OK) {
        // The buffer's text is more specific than the general one for the code, but libcurl does
        // not fill it for every failure.
        response.error = errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : curl_easy_strerror(code);
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    } else {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
    }
    if (const std::shared_ptr<Transfer> transfer = transfer_.lock()) transfer->Finish(std::move(response));
}

}  // namespace Http::Detail
