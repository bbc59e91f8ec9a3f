#pragma once
// The one JSON type of the client: nlohmann's ordered variant, so that records keep their key
// order in stored and sent text.
#include <nlohmann/json.hpp>
#include <string>

#include "core/util/JsonDepth.h"
#include "platform/engine/Log.h"

using Json = nlohmann::ordered_json;

namespace JsonText {

// Parses text; malformed text, or text nested deeper than kMaxDepth (logged), gives a discarded
// value (is_discarded()), never an exception.
inline Json Parse(std::string_view text) {
    if (!WithinDepth(text)) {
        Engine::Log::Warning(std::string(kTooDeepMessage) + "; refused");
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// Compact text; malformed UTF-8 inside texts is replaced instead of throwing.
inline std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace JsonText
