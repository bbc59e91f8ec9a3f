/*
 * Reads typed values out of JSON by pairing the lookup and converters of JsonValue with two local
 * templates, one for a dictionary member and one for a whole list. Both drop the reason for a
 * failure, so callers see only an empty result. The pretty-printer stands apart: it works on raw
 * characters and never parses.
 */
#include "core/util/JsonHelper.h"

#include "core/util/JsonValue.h"

namespace {

template <class T, class F>
std::optional<T> Read(const Json& dict, std::string_view key, F convert) {
    // A missing key and a dictionary that is no object both end here as null; a member holding
    // JSON null goes on to the converter, which refuses it.
    const Json* value = JsonValue::Member(dict, key);
    if (!value) return std::nullopt;
    return convert(*value, nullptr);
}

// All or nothing: [1,"2",3] gives three integers, while [1,"x",3] gives none. An empty array gives
// an empty vector, which differs from none.
template <class T, class F>
std::optional<std::vector<T>> ReadList(const Json& list, F convert) {
    if (!list.is_array()) return std::nullopt;
    std::vector<T> out;
    out.reserve(list.size());
    for (const Json& element : list) {
        const auto v = convert(element, nullptr);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

}  // namespace

std::optional<std::int32_t> JsonHelper::parseIntFromJsonDict(const Json& dict, std::string_view key) {
    return Read<std::int32_t>(dict, key, JsonValue::ToInt32);
}

std::optional<std::int64_t> JsonHelper::parseInt64FromJsonDict(const Json& dict, std::string_view key) {
    return Read<std::int64_t>(dict, key, JsonValue::ToInt64);
}

std::optional<float> JsonHelper::parseFloatFromJsonDict(const Json& dict, std::string_view key) {
    return Read<float>(dict, key, JsonValue::ToFloat);
}

std::optional<bool> JsonHelper::parseBoolFromJsonDict(const Json& dict, std::string_view key) {
    return Read<bool>(dict, key, JsonValue::ToBool);
}

std::optional<std::vector<std::int32_t>> JsonHelper::parseIntList(const Json& objectList) {
    return ReadList<std::int32_t>(objectList, JsonValue::ToInt32);
}

std::optional<std::vector<std::int64_t>> JsonHelper::parseInt64List(const Json& objectList) {
    return ReadList<std::int64_t>(objectList, JsonValue::ToInt64);
}

std::int32_t JsonHelper::ParseIntFromStringData(std::string_view data, std::string_view key) {
    const Json parsed = JsonText::Parse(data);
    // Malformed text arrives as a discarded value, which is no object either, so it also gives 0.
    // A caller cannot tell this from a stored 0.
    if (!parsed.is_object()) return 0;
    return parseIntFromJsonDict(parsed, key).value_or(0);
}

// One pass with two pieces of state, the depth and whether the scan is inside a string. Blanks
// already in the text are copied as they are, and an empty {} still spans three lines.
std::string JsonHelper::FormatJson(std::string_view str) {
    std::string out;
    out.reserve(str.size() * 2);
    int depth = 0;
    bool inText = false;
    auto newLine = [&] {
        out += '\n';
        for (int i = 0; i < depth; ++i)
            out += INDENT_STRING;
    };
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        switch (c) {
            case '{':
            case '[':
                out += c;
                if (!inText) {
                    ++depth;
                    newLine();
                }
                break;
            case '}':
            case ']':
                // The depth drops before the line break, so the closer lines up with the line that
                // opened it.
                if (!inText) {
                    // Unbalanced closers never take the depth below zero.
                    if (depth > 0) --depth;
                    newLine();
                }
                out += c;
                break;
            case '"': {
                out += c;
                std::size_t backslashes = 0;
                // Counts the backslashes directly before the quote: an odd number escapes it, an
                // even number is made of escaped backslashes. So \" stays inside the text, while
                // \\" ends it.
                for (std::size_t k = i; k > 0 && str[k - 1] == '\\'; --k)
                    ++backslashes;
                if (backslashes % 2 == 0) inText = !inText;
                break;
            }
            case ',':
                out += c;
                if (!inText) newLine();
                break;
            case ':':
                out += c;
                if (!inText) out += ' ';
                break;
            default:
                out += c;
        }
    }
    return out;
}
