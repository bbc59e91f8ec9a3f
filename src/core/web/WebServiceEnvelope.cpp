#include "core/web/WebServiceEnvelope.h"

#include <ctime>

#include "core/util/Utilities.h"

namespace WebServiceEnvelope {
namespace {

// Stand-ins so that the scrambling never runs on nothing; no caller passes an empty line or key.
constexpr std::string_view kEmptyLine = "-";
constexpr std::string_view kEmptyKey = "marzelle";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool parseAPIResult(std::string_view text, std::int32_t& retcode, std::optional<std::string>& message,
                    std::optional<Json>& dataObj) {
    retcode = -1;
    message.reset();
    dataObj.reset();
    const Json reply = JsonText::Parse(text);
    if (reply.is_discarded() || !reply.is_object()) return false;
    const std::optional<std::int32_t> code = Utilities::parseIntFromJsonDict(reply, "code");
    if (!code) return false;
    retcode = *code;
    if (*code != 0) {
        const auto it = reply.find("message");
        if (it != reply.end() && it->is_string()) message = it->get<std::string>();
    } else {
        const auto it = reply.find("data");
        if (it != reply.end() && !it->is_null()) dataObj = *it;
    }
    return true;
}

HeaderMap ParseCookies(const std::vector<std::string>& setCookieValues) {
    HeaderMap cookies;
    for (const std::string& value : setCookieValues) {
        std::string_view pair(value);
        pair = Trim(pair.substr(0, pair.find(';')));
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = Trim(pair.substr(0, eq));
        if (name.empty()) continue;
        cookies[std::string(name)] = std::string(pair.substr(eq + 1));
    }
    return cookies;
}

std::string CookieHeader(std::string_view uid, std::string_view skey) {
    return "uid=" + std::string(uid) + "; skey=" + std::string(skey);
}

std::string encUpdateData(std::string_view plain, std::string_view key) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (plain.empty()) plain = kEmptyLine;
    if (key.empty()) key = kEmptyKey;
    std::string out;
    out.reserve(plain.size() * 2);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto b = static_cast<unsigned char>(plain[i] ^ key[i % key.size()]);
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0F]);
    }
    return out;
}

std::optional<std::string> decUpdateData(std::string_view hex, std::string_view key) {
    if (hex.size() % 2 != 0 || key.empty()) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(
            static_cast<char>((hi << 4 | lo) ^ static_cast<unsigned char>(key[out.size() % key.size()])));
    }
    return out;
}

std::string FormatUtcOffset(std::int64_t offsetSeconds) {
    const bool behind = offsetSeconds < 0;
    std::int64_t s = behind ? -offsetSeconds : offsetSeconds;
    const auto two = [](std::int64_t v) {
        std::string t = std::to_string(v);
        return t.size() < 2 ? "0" + t : t;
    };
    const std::int64_t h = s / 3600;
    s %= 3600;
    return (behind ? "-" : "") + two(h) + ":" + two(s / 60) + ":" + two(s % 60);
}

std::int64_t LocalUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace WebServiceEnvelope
