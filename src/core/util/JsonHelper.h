#pragma once
// JSON conversions of whole record lists, the silent value readers, the integer list readers and
// the pretty-printer.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/IJSONObj.h"
#include "core/util/Json.h"

template <class T>
concept JsonRecord = std::derived_from<T, IJSONObj> && std::default_initializable<T>;

class JsonHelper {
  public:
    static constexpr const char* INDENT_STRING = "    ";

    // Each record's ToJSONObj, in order; no list stays no list (JSON null).
    template <JsonRecord T>
    static Json ToListOfObjs(const std::optional<std::vector<T>>& list) {
        if (!list) return nullptr;
        Json out = Json::array();
        for (const T& item : *list)
            out.push_back(item.ToJSONObj());
        return out;
    }

    // A fresh record per element, loaded in order. One element that is not an object, or does
    // not load, makes the whole result empty: no partial lists.
    template <JsonRecord T>
    static std::optional<std::vector<T>> LoadFromListOfObjs(const Json& listObj) {
        if (!listObj.is_array()) return std::nullopt;
        std::vector<T> out;
        out.reserve(listObj.size());
        for (const Json& element : listObj) {
            if (!element.is_object()) return std::nullopt;
            T record{};
            if (!record.LoadFromJSONObj(element)) return std::nullopt;
            out.push_back(std::move(record));
        }
        return out;
    }

    // The value under `key` through its text form; missing or unreadable gives none, silently.
    static std::optional<std::int32_t> parseIntFromJsonDict(const Json& dict, std::string_view key);
    static std::optional<std::int64_t> parseInt64FromJsonDict(const Json& dict, std::string_view key);
    static std::optional<float> parseFloatFromJsonDict(const Json& dict, std::string_view key);
    static std::optional<bool> parseBoolFromJsonDict(const Json& dict, std::string_view key);

    // Every element's text form as a decimal integer; one that does not parse fails the call.
    static std::optional<std::vector<std::int32_t>> parseIntList(const Json& objectList);
    static std::optional<std::vector<std::int64_t>> parseInt64List(const Json& objectList);

    // `key` of the JSON object in `data`; 0 when the text is no object or the value is unusable.
    static std::int32_t ParseIntFromStringData(std::string_view data, std::string_view key);

    // Re-indents JSON text for reading; brackets, commas and colons inside texts are left alone.
    static std::string FormatJson(std::string_view str);
};
