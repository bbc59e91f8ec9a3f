/*
 * Looks up response headers without regard to case, words a response's failure, and writes form
 * fields in URL-encoded form. FormEncode builds on FormEscape, and both header lookups share
 * SameName.
 */
#include "platform/http/HttpTypes.h"

#include <algorithm>
#include <cctype>

namespace Http {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::vector<std::string> Response::HeaderValues(std::string_view name) const {
    std::vector<std::string> values;
    for (const Header& h : headers) {
        if (SameName(h.name, name)) values.push_back(h.value);
    }
    return values;
}

std::optional<std::string> Response::HeaderValue(std::string_view name) const {
    // Searching from the back makes the last of several headers with the same name win.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        if (SameName(it->name, name)) return it->value;
    }
    return std::nullopt;
}

std::string Response::ErrorText() const {
    // A transport failure comes first, since its status is 0 as well and would otherwise read "no
    // response".
    if (!error.empty()) return error;
    if (status == 0) return "no response";
    if (IsSuccessStatus()) return "";
    std::string text = "HTTP " + std::to_string(status);
    if (!statusMessage.empty()) text += " " + statusMessage;
    return text;
}

std::string FormEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
            c == '.' || c == '_' || c == '*') {
            out.push_back(ch);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            // Each byte is escaped by itself, high half first: "&" is 0x26 and becomes "%26", and
            // a two-byte UTF-8 character becomes two such groups.
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After one field the text holds at least "=", so this test works even for an empty name.
        // The fields q="a b" and n="" give "q=a+b&n=".
        if (!out.empty()) out.push_back('&');
        out += FormEscape(name);
        out.push_back('=');
        out += FormEscape(value);
    }
    return out;
}

}  // namespace Http
