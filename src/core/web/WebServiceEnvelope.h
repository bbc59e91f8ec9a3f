#pragma once
// The pieces of the web client that need no engine: the reply envelope, the login's cookie map,
// the scrambling of the update line, and the login's UTC offset text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Json.h"

using HeaderMap = std::map<std::string, std::string>;

namespace WebServiceEnvelope {

// The code of a reply that refused the request's session cookie (missing, stale or for another
// player): the request itself was not judged.
inline constexpr std::int32_t SESSION_REFUSED = 401;

// Reads {"code": int, "message": text, "data": any}. False for anything but a JSON object with an
// integer "code" (0 and "0" alike). message is set only for a non-zero code and a text "message";
// dataObj only for code 0 and a "data" that is present and not null.
bool parseAPIResult(std::string_view text, std::int32_t& retcode, std::optional<std::string>& message,
                    std::optional<Json>& dataObj);

// name -> value of each "Set-Cookie" value, in order: the text before the first ";", trimmed,
// split at its first "=" (so a value holding "=" survives); a pair without "=" or with an empty
// name is skipped; a later cookie of a name replaces an earlier one.
HeaderMap ParseCookies(const std::vector<std::string>& setCookieValues);

// "uid=" + uid + "; skey=" + skey.
std::string CookieHeader(std::string_view uid, std::string_view skey);

// Each UTF-8 byte of plain XOR the key's bytes (the key repeating from its first byte), written as
// two lower-case hexadecimal digits per byte.
std::string encUpdateData(std::string_view plain, std::string_view key);
// The inverse, for the server side; none for text that is not even-length hexadecimal.
std::optional<std::string> decUpdateData(std::string_view hex, std::string_view key);

// Offset of the local zone from UTC as [-]HH:MM:SS.
std::string FormatUtcOffset(std::int64_t offsetSeconds);
// The current local zone's offset at the current time.
std::int64_t LocalUtcOffsetSeconds();

}  // namespace WebServiceEnvelope
