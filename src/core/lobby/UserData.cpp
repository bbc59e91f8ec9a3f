/*
 * Writes the player record to JSON and reads it back. Loading fills a separate record and moves it
 * over this one as the last step, so a failed return leaves the current values untouched. Because
 * the whole record is replaced, optional fields absent from the input go back to their defaults
 * instead of keeping earlier values.
 */
#include "core/lobby/UserData.h"

#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {

std::optional<DateTime> ParseDate(const Json* value, std::string_view key, std::string& error) {
    if (!value) {
        error = "The given key '" + std::string(key) + "' was not present in the dictionary.";
        return std::nullopt;
    }
    if (!value->is_string()) {
        error = "The value of '" + std::string(key) + "' is not a date text.";
        return std::nullopt;
    }
    return DateTime::Parse(value->get_ref<const std::string&>(), &error);
}

}  // namespace

Json UserData::ToJSONObj() const {
    Json out = Json::object();
    out["id"] = id ? Json(*id) : Json(nullptr);
    out["shortId"] = shortId;
    out["chips"] = chips;
    out["exp"] = exp;
    out["nick"] = nick ? Json(*nick) : Json(nullptr);
    out["lastClaimFreeTime"] = lastClaimFreeTime.ToRoundTripString();
    if (shieldTime) out["shieldTime"] = shieldTime->ToRoundTripString();
    out["extraConf"] = extraConf ? *extraConf : Json(nullptr);
    return out;
}

bool UserData::LoadFromJSONObj(const Json& objDict) {
    const Json* idValue = JsonValue::Member(objDict, "id");
    if (!idValue) return false;
    UserData loaded;
    // The key has to exist, but its value may be something other than text: {"id": 7} loads with
    // id empty, and ToJSONObj then writes null.
    if (idValue->is_string()) loaded.id = idValue->get<std::string>();
    if (const Json* v = JsonValue::Member(objDict, "shortId"); v && v->is_string())
        loaded.shortId = v->get<std::string>();
    const auto chipsValue = Utilities::parseInt64FromJsonDict(objDict, "chips");
    if (!chipsValue) return false;
    const auto expValue = Utilities::parseInt64FromJsonDict(objDict, "exp");
    if (!expValue) return false;
    loaded.chips = *chipsValue;
    loaded.exp = *expValue;
    if (const Json* v = JsonValue::Member(objDict, "nick"); v && v->is_string())
        loaded.nick = v->get<std::string>();

    std::string error;
    const auto claimed =
        ParseDate(JsonValue::Member(objDict, "lastClaimFreeTime"), "lastClaimFreeTime", error);
    if (!claimed) {
        Engine::Log::Error("parse lastClaimFreeTime time failed " + error);
        return false;
    }
    loaded.lastClaimFreeTime = *claimed;

    // An absent or null shield time is normal and stays silent; a present value that cannot be
    // parsed is logged, and loading still goes on.
    if (const Json* v = JsonValue::Member(objDict, "shieldTime"); v && !v->is_null()) {
        loaded.shieldTime = ParseDate(v, "shieldTime", error);
        if (!loaded.shieldTime) Engine::Log::Error("parse shieldTime time failed " + error);
    }
    // Anything but a dictionary leaves extraConf empty, so a list or number found here comes out
    // as null on the next write.
    if (const Json* v = JsonValue::Member(objDict, "extraConf"); v && v->is_object()) loaded.extraConf = *v;
    *this = std::move(loaded);
    return true;
}
