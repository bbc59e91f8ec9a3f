// The logging JSON value readers of Utilities.
#include "core/util/JsonHelper.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {

// A missing key and a value that fails conversion both return none, but only the second is logged.
// Callers may therefore probe for optional keys without filling the log. The converter reports its
// reason through the string it is handed, and the prefix goes in front to tell which reader
// failed.
template <class T, class F>
std::optional<T> ReadLogged(const Json& dict, std::string_view key, F convert, std::string_view prefix) {
    const Json* value = JsonValue::Member(dict, key);
    if (!value) return std::nullopt;
    std::string error;
    auto out = convert(*value, &error);
    if (!out) Engine::Log::Error(std::string(prefix) + error);
    return out;
}

}  // namespace

// T is spelled out in the call because it appears only in the return type, where it cannot be
// deduced.
std::optional<std::int32_t> Utilities::parseIntFromJsonDict(const Json& dict, std::string_view key) {
    return ReadLogged<std::int32_t>(dict, key, JsonValue::ToInt32, "parse int err ");
}

std::optional<std::int64_t> Utilities::parseInt64FromJsonDict(const Json& dict, std::string_view key) {
    return ReadLogged<std::int64_t>(dict, key, JsonValue::ToInt64, "parse int64 err ");
}

std::optional<float> Utilities::parseFloatFromJsonDict(const Json& dict, std::string_view key) {
    return ReadLogged<float>(dict, key, JsonValue::ToFloat, "parse float err ");
}

std::optional<bool> Utilities::parseBoolFromJsonDict(const Json& dict, std::string_view key) {
    return ReadLogged<bool>(dict, key, JsonValue::ToBool, "");
}

// Takes the list itself, not a dictionary and key, so ReadLogged plays no part here.
std::optional<std::vector<std::int32_t>> Utilities::parseIntList(const Json& objectList) {
    return JsonHelper::parseIntList(objectList);
}

std::optional<std::vector<std::int64_t>> Utilities::parseInt64List(const Json& objectList) {
    return JsonHelper::parseInt64List(objectList);
}
