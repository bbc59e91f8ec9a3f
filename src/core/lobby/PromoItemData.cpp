/*
 * Writes a promotion record to JSON and reads it back. Reading checks each member into a local and
 * stores them together at the end, so a refused object leaves the record unchanged. The expiry
 * time travels as round-trip text and is parsed again on reading.
 */
#include "core/lobby/PromoItemData.h"

#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

Json PromoItemData::ToJSONObj() const {
    Json out = Json::object();
    out["id"] = id;
    out["skuId"] = skuId;
    out["addChip"] = addChip;
    out["freePercent"] = freePercent;
    out["expireTime"] = expireTime.ToRoundTripString();
    return out;
}

bool PromoItemData::LoadFromJSONObj(const Json& objDict) {
    const Json* idValue = JsonValue::Member(objDict, "id");
    const Json* skuValue = JsonValue::Member(objDict, "skuId");
    // The percentage is held as text, so a JSON number here refuses the record.
    const Json* percentValue = JsonValue::Member(objDict, "freePercent");
    if (!idValue || !skuValue || !percentValue || !idValue->is_string() || !skuValue->is_string() ||
        !percentValue->is_string())
        return false;
    const auto chips = Utilities::parseIntFromJsonDict(objDict, "addChip");
    if (!chips) return false;
    const Json* expire = JsonValue::Member(objDict, "expireTime");
    // Stands as the reason when the member is missing; the branches below replace it for an
    // unreadable text or a value of another kind.
    std::string error = "The given key 'expireTime' was not present in the dictionary.";
    std::optional<DateTime> when;
    if (expire && expire->is_string()) {
        when = DateTime::Parse(expire->get_ref<const std::string&>(), &error);
    } else if (expire) {
        error = "expireTime is not a date text.";
    }
    if (!when) {
        // Just the expiry failure is logged; the earlier refusals return false silently.
        Engine::Log::Error("parse expireTime time failed " + error);
        return false;
    }
    id = idValue->get<std::string>();
    skuId = skuValue->get<std::string>();
    freePercent = percentValue->get<std::string>();
    addChip = *chips;
    expireTime = *when;
    return true;
}
