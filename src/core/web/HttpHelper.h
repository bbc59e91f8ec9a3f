#pragma once
// Stand-alone HTTP routines: a form POST through the worker-thread client with cookie capture,
// a form POST and a text GET, each with a time-out on the network clock (steady real time). Each routine ends
// after exactly one callback. Start them on a component of the caller's.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/web/URLs.h"
#include "core/web/WebServiceEnvelope.h"
#include "platform/engine/Routine.h"

namespace Zeph::Starmoor {

class HttpHelper {
  public:
    // (error text or none, reply text or none, headers or cookie map or none)
    using Callback =
        std::function<void(const std::optional<std::string>& error, const std::optional<std::string>& text,
                           const std::optional<HeaderMap>& headers)>;

    static Engine::Routine HttpPostTextEx(std::string url, FormFields paramDict,
                                          std::optional<HeaderMap> reqHeaders, float timeout,
                                          Callback callback);
    static Engine::Routine HttpPostText(std::string url, FormFields paramDict,
                                        std::optional<HeaderMap> reqHeaders, float timeout,
                                        Callback callback);
    static Engine::Routine GetForText(std::string baseURL, std::optional<FormFields> paramDict,
                                      std::optional<HeaderMap> reqHeaders, float timeout, Callback callback);

    // The base URL, then "?" and "&key=value" per entry, unescaped; the base alone for none.
    static std::string BuildHttpGetURL(std::string_view baseURL, const std::optional<FormFields>& paramDict);
    // "Set-Cookie" values to a map: the part before the first ";", trimmed, split at "=";
    // only name=value pairs of exactly two parts enter; a later name wins.
    static HeaderMap CookiesFromSetCookie(const std::vector<std::string>& values);
};

}  // namespace Zeph::Starmoor
