#pragma once
// Conversions of one JSON value through its text form, shared by the readers of JsonHelper and
// Utilities: a text is parsed as written; a number must fit the target (a whole-valued 5.0 is
// 5, 2.5 is no integer). On failure `error` receives the reason and the result is empty.
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/Json.h"

namespace JsonValue {

std::optional<std::int32_t> ToInt32(const Json& value, std::string* error = nullptr);
std::optional<std::int64_t> ToInt64(const Json& value, std::string* error = nullptr);
std::optional<float> ToFloat(const Json& value, std::string* error = nullptr);
std::optional<bool> ToBool(const Json& value, std::string* error = nullptr);

// The member `key` of `dict`, or null when `dict` is no object or lacks the key.
const Json* Member(const Json& dict, std::string_view key);

}  // namespace JsonValue
