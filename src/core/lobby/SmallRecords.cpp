/*
 * Converts three small lobby records to or from JSON. The two loaders parse into a local value and
 * assign the member only after success, so a failed load leaves the object as it was. The currency
 * reader builds a fresh value instead and returns none when the required name is absent.
 */
#include "core/lobby/SmallRecords.h"

#include "core/util/JsonHelper.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"

Json SocialConnectConf::ToJSONObj() const {
    Json out = Json::object();
    out["reward"] = reward;
    return out;
}

bool SocialConnectConf::LoadFromJSONObj(const Json& objDict) {
    const auto value = Utilities::parseIntFromJsonDict(objDict, "reward");
    if (!value) return false;
    reward = *value;
    return true;
}

Json AvailablePromos::ToJSONObj() const {
    Json out = Json::object();
    out["items"] = JsonHelper::ToListOfObjs(items);
    return out;
}

bool AvailablePromos::LoadFromJSONObj(const Json& objDict) {
    const Json* list = JsonValue::Member(objDict, "items");
    if (!list || !list->is_array()) return false;
    auto loaded = JsonHelper::LoadFromListOfObjs<PromoItemData>(*list);
    if (!loaded) return false;
    items = std::move(loaded);
    return true;
}

std::optional<CurrencyInfo> CurrencyInfo::FromJSONObj(const Json& obj) {
    const Json* currency = JsonValue::Member(obj, "currency");
    if (!currency || !currency->is_object()) return std::nullopt;
    const Json* name = JsonValue::Member(*currency, "user_currency");
    if (!name || !name->is_string()) return std::nullopt;
    CurrencyInfo info;
    info.name = name->get<std::string>();
    // The rate is optional: a missing or non-numeric one leaves usd_rate empty and the record
    // still loads, so callers must test it before use.
    if (const Json* rate = JsonValue::Member(*currency, "usd_exchange_inverse"); rate && rate->is_number())
        info.usd_rate = rate->get<float>();
    return info;
}
