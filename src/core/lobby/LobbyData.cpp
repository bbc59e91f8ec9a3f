// The stored form of the lobby records.
#include "core/lobby/LobbyData.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/util/JsonHelper.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"

namespace {

// Writes missing text as an explicit null, so the key stays in the object. The tile and gift
// readers rely on this: they demand the keys "gameId" and "name" but accept null as their value.
Json TextOrNull(const std::optional<std::string>& text) {
    if (text) return *text;
    return nullptr;
}

// Null, a number or any other non-text value reads as no text, the counterpart of TextOrNull.
std::optional<std::string> TextMember(const Json& dict, std::string_view key) {
    const Json* value = JsonValue::Member(dict, key);
    if (value && value->is_string()) return value->get<std::string>();
    return std::nullopt;
}

// Leaves the field alone when no integer can be read, so whatever it held before acts as the
// default. A caller that may be reading into a used object has to reset the field first.
void ReadInt(const Json& dict, std::string_view key, std::int32_t& field) {
    if (auto v = Utilities::parseIntFromJsonDict(dict, key)) field = *v;
}

// "true" in any letter case, or a JSON true.
bool ReadTrueText(const Json& dict, std::string_view key) {
    const Json* value = JsonValue::Member(dict, key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (!value->is_string()) return false;
    std::string text = value->get<std::string>();
    // tolower is undefined for negative values, hence the cast to unsigned char. "True" and "TRUE"
    // both end as "true"; the text "1" gives false.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

// Absent, null or not a list: no list (true). A bad element: false.
bool ReadIntList(const Json& dict, std::string_view key, std::optional<std::vector<std::int32_t>>& field) {
    const Json* value = JsonValue::Member(dict, key);
    // The field is not cleared here, so a list from an earlier read survives when the member is
    // missing.
    if (!value || !value->is_array()) return true;
    auto list = Utilities::parseIntList(*value);
    if (!list) return false;
    field = std::move(list);
    return true;
}

}  // namespace

// "s7" and "s12" pass; "s", "S7" and "s123" do not. The length is tested first so that id[0]
// exists.
bool IsMachineId(std::string_view id) {
    if (id.size() < 2 || id.size() > 3 || id[0] != 's') return false;
    for (std::size_t i = 1; i < id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i]))) return false;
    return true;
}

// --- FreeChipsConf ---------------------------------------------------------------------------

Json FreeChipsConf::ToJSONObj() const {
    Json out = Json::object();
    out["intervalMin"] = intervalMin;
    out["amount"] = amount;
    return out;
}

// Both numbers are read before either is stored, so a refused object leaves the record as it was.
bool FreeChipsConf::LoadFromJSONObj(const Json& objDict) {
    const auto interval = Utilities::parseIntFromJsonDict(objDict, "intervalMin");
    const auto chips = Utilities::parseIntFromJsonDict(objDict, "amount");
    if (!interval || !chips) return false;
    intervalMin = *interval;
    amount = *chips;
    return true;
}

// --- LobbyItemData ---------------------------------------------------------------------------

Json LobbyItemData::ToJSONObj() const {
    Json out = Json::object();
    out["type"] = type;
    out["gameId"] = TextOrNull(gameId);
    out["unlockLevel"] = unlockLevel;
    out["sceneVersion"] = sceneVersion;
    out["dataVersion"] = dataVersion;
    out["minBet"] = minBet;
    out["panelURL"] = TextOrNull(panelURL);
    out["downloadURL"] = TextOrNull(downloadURL);
    out["position"] = position;
    out["size"] = size;
    out["flag"] = flag;
    out["jackpotPool"] = jackpotPool;
    return out;
}

// Needs the five integers and the key "gameId", though that value may be null. Everything required
// is read into locals first, so a refusal changes nothing in the record.
bool LobbyItemData::LoadFromJSONObj(const Json& objDict) {
    if (!objDict.is_object() || !objDict.contains("gameId")) return false;
    const auto t = Utilities::parseIntFromJsonDict(objDict, "type");
    const auto unlock = Utilities::parseIntFromJsonDict(objDict, "unlockLevel");
    const auto scene = Utilities::parseIntFromJsonDict(objDict, "sceneVersion");
    const auto data = Utilities::parseIntFromJsonDict(objDict, "dataVersion");
    const auto bet = Utilities::parseIntFromJsonDict(objDict, "minBet");
    if (!t || !unlock || !scene || !data || !bet) return false;
    type = *t;
    gameId = TextMember(objDict, "gameId");
    unlockLevel = *unlock;
    sceneVersion = *scene;
    dataVersion = *data;
    minBet = *bet;
    panelURL = TextMember(objDict, "panelURL");
    downloadURL = TextMember(objDict, "downloadURL");
    // ReadInt keeps the old value when a member is missing, so the optional fields are set to
    // their defaults first. Without this, a reused record would carry over values from its
    // previous content.
    position = 0;
    size = DEFAULT_SIZE;
    flag = 0;
    jackpotPool = 0;
    ReadInt(objDict, "position", position);
    ReadInt(objDict, "size", size);
    ReadInt(objDict, "flag", flag);
    ReadInt(objDict, "jackpotPool", jackpotPool);
    return true;
}

// --- LobbyGameConf ---------------------------------------------------------------------------

Json LobbyGameConf::ToJSONObj() const {
    Json out = Json::object();
    out["bet_multiple"] = betMultiple;
    out["promo_less_chips"] = promoLessChips;
    out["promo_amount_mul"] = promoAmountMul;
    out["promo_less_chips_2"] = promoLessChips2;
    out["max_Multiple"] = maxMultiple;
    out["new_user_free_spin"] = newUserFreeSpin;
    out["novice_less_chips"] = noviceLessChips;
    out["novice_more_chips"] = noviceMoreChips;
    out["free_spins"] = freeSpins;
    out["vip_free_spins"] = vipFreeSpins;
    return out;
}

// A missing member keeps the value the object holds now, which is the class default just on a
// fresh object. LobbyData therefore creates a new one before each read.
bool LobbyGameConf::LoadFromJSONObj(const Json& objDict) {
    ReadInt(objDict, "bet_multiple", betMultiple);
    ReadInt(objDict, "promo_less_chips", promoLessChips);
    ReadInt(objDict, "promo_less_chips_2", promoLessChips2);
    ReadInt(objDict, "promo_amount_mul", promoAmountMul);
    ReadInt(objDict, "max_Multiple", maxMultiple);
    ReadInt(objDict, "new_user_free_spin", newUserFreeSpin);
    ReadInt(objDict, "novice_less_chips", noviceLessChips);
    ReadInt(objDict, "novice_more_chips", noviceMoreChips);
    ReadInt(objDict, "free_spins", freeSpins);
    ReadInt(objDict, "vip_free_spins", vipFreeSpins);
    return true;
}

// --- ShieldInfoConf --------------------------------------------------------------------------

Json ShieldInfoConf::ToJSONObj() const {
    Json out = Json::object();
    out["rookie"] = _rookie;
    // A list that is not set is left out rather than written as null; reading treats both as no
    // list.
    if (_rookieDataList) out["rookieShield"] = *_rookieDataList;
    out["customer"] = _customer;
    if (_customerDataList) out["customerShield"] = *_customerDataList;
    out["multiAmount"] = _multiAmount;
    out["shieldMinute"] = _shieldMinute;
    return out;
}

// The two flags are overwritten on each call and become false when missing, while the two numbers
// keep their old values. A false result can leave the object partly updated, because these fields
// are stored before the lists are checked.
bool ShieldInfoConf::LoadFromJSONObj(const Json& objDict) {
    ReadInt(objDict, "multiAmount", _multiAmount);
    ReadInt(objDict, "shieldMinute", _shieldMinute);
    _rookie = ReadTrueText(objDict, "rookie");
    _customer = ReadTrueText(objDict, "customer");
    // A bad "rookieShield" ends the read here, and "customerShield" is then not looked at.
    return ReadIntList(objDict, "rookieShield", _rookieDataList) &&
           ReadIntList(objDict, "customerShield", _customerDataList);
}

// --- GiftItemData ----------------------------------------------------------------------------

Json GiftItemData::ToJSONObj() const {
    // downLoadOK is not written, so it does not survive storing and reading back.
    Json out = Json::object();
    out["id"] = id;
    out["name"] = TextOrNull(name);
    out["sku"] = TextOrNull(sku);
    out["tip"] = TextOrNull(tip);
    out["image"] = TextOrNull(image);
    out["startTime"] = startTime;
    out["endTime"] = endTime;
    out["bonus"] = bonusList ? Json(*bonusList) : Json(nullptr);
    out["color"] = color;
    out["maxBuy"] = maxBuy;
    out["debug"] = debug;
    out["icon"] = icon;
    out["countDown"] = countDown;
    return out;
}

bool GiftItemData::LoadFromJSONObj(const Json& objDict) {
    // "name" must exist as a key but may be null, whereas "sku" has to be real text, as the next
    // check shows.
    if (!objDict.is_object() || !objDict.contains("id") || !objDict.contains("name")) return false;
    const auto readId = Utilities::parseIntFromJsonDict(objDict, "id");
    const auto readSku = TextMember(objDict, "sku");
    if (!readId || !readSku) return false;
    id = *readId;
    name = TextMember(objDict, "name");
    sku = readSku;
    tip = TextMember(objDict, "tip");
    image = TextMember(objDict, "image");
    // The times are plain strings with no absent state, so a missing or non-text time becomes an
    // empty string.
    startTime = TextMember(objDict, "startTime").value_or("");
    endTime = TextMember(objDict, "endTime").value_or("");
    // A missing or null bonus leaves bonusList untouched. A list that cannot be parsed sets it to
    // none, and the gift itself is still accepted.
    if (const Json* bonus = JsonValue::Member(objDict, "bonus"); bonus && bonus->is_array())
        bonusList = Utilities::parseInt64List(*bonus);
    // Read as 64 bits because colors such as DEFAULT_COLOR, 4294902015, lie above the 32-bit
    // signed maximum of 2147483647.
    if (auto v = Utilities::parseInt64FromJsonDict(objDict, "color")) color = *v;
    ReadInt(objDict, "maxBuy", maxBuy);
    ReadInt(objDict, "debug", debug);
    ReadInt(objDict, "icon", icon);
    ReadInt(objDict, "countDown", countDown);
    return true;
}

// --- LobbyData -------------------------------------------------------------------------------

Json LobbyData::ToJSONObj() const {
    Json out = Json::object();
    out["bgURL"] = TextOrNull(bgURL);
    out["freeChipsConf"] = freeChipsConf.ToJSONObj();
    out["socialConnectConf"] = socialConnectConf.ToJSONObj();
    out["items"] = JsonHelper::ToListOfObjs(items);
    out["dontSortItems"] = dontSortItems;
    // The optional parts are left out when unset, so that reading the stored form brings them back
    // as unset.
    if (levelConfig) out["levelConfig"] = *levelConfig;
    if (shieldInfoConf) out["shieldInfo"] = shieldInfoConf->ToJSONObj();
    if (lobbyGameConf) out["game_config"] = lobbyGameConf->ToJSONObj();
    // A gifts configuration without a list is written as an empty array, not omitted, so the
    // reader creates giftsConf again instead of taking it as absent.
    if (giftsConf) {
        out["gifts_config"] =
            giftsConf->items ? JsonHelper::ToListOfObjs(giftsConf->items) : Json(Json::array());
    }
    return out;
}

// Fields are stored as the read goes on, so after a false result the object may mix new and old
// values and should not be used. "freeChipsConf" and "socialConnectConf" are required; the
// remaining members may be missing.
bool LobbyData::LoadFromJSONObj(const Json& objDict) {
    if (!objDict.is_object()) return false;
    bgURL = TextMember(objDict, "bgURL");

    const Json* freeChips = JsonValue::Member(objDict, "freeChipsConf");
    if (!freeChips || !freeChips->is_object() || !freeChipsConf.LoadFromJSONObj(*freeChips)) return false;
    const Json* social = JsonValue::Member(objDict, "socialConnectConf");
    if (!social || !social->is_object() || !socialConnectConf.LoadFromJSONObj(*social)) return false;

    // A bad entry drops only itself (logged): one unreadable tile must not empty the lobby. A
    // stored lobby without a list reads back with an empty one.
    items.emplace();
    if (const Json* list = JsonValue::Member(objDict, "items"); list && list->is_array()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // A new entry for each element, so no tile inherits fields from the one before it.
            LobbyItemData entry;
            if ((*list)[i].is_object() && entry.LoadFromJSONObj((*list)[i])) {
                items->push_back(std::move(entry));
            } else {
                Engine::Log::Warning("drop stored lobby entry " + std::to_string(i) + ": " +
                                     JsonText::Dump((*list)[i]));
            }
        }
    } else if (list && !list->is_null()) {
        Engine::Log::Warning("stored lobby entries are not a list; the lobby has none");
    }

    dontSortItems = 0;
    ReadInt(objDict, "dontSortItems", dontSortItems);

    // Stricter than the tiles: one unreadable row fails the whole load, while a "levelConfig" that
    // is not an array simply leaves none. Rows are collected in a local first, so levelConfig is
    // never left half filled.
    levelConfig.reset();
    if (const Json* levels = JsonValue::Member(objDict, "levelConfig"); levels && levels->is_array()) {
        std::vector<std::vector<std::int64_t>> rows;
        for (const Json& row : *levels) {
            auto values = Utilities::parseInt64List(row);
            if (!values) return false;
            rows.push_back(std::move(*values));
        }
        levelConfig = std::move(rows);
    }

    shieldInfoConf.reset();
    if (const Json* shield = JsonValue::Member(objDict, "shieldInfo")) {
        // The configuration exists as soon as the member is found, so a value that is not an
        // object gives one with default values. An object with a bad threshold list fails the
        // whole load.
        shieldInfoConf.emplace();
        if (shield->is_object() && !shieldInfoConf->LoadFromJSONObj(*shield)) return false;
    }
    lobbyGameConf.reset();
    if (const Json* game = JsonValue::Member(objDict, "game_config")) {
        // Created fresh so that members missing from the stored object fall back to the class
        // defaults, not to values from an earlier load. The result of the read can be ignored
        // because it is always true.
        lobbyGameConf.emplace();
        if (game->is_object()) lobbyGameConf->LoadFromJSONObj(*game);
    }
    giftsConf.reset();
    if (const Json* gifts = JsonValue::Member(objDict, "gifts_config")) {
        // Unlike the two members above, a value of the wrong kind fails the load here.
        if (!gifts->is_array()) return false;
        giftsConf.emplace();
        giftsConf->items = JsonHelper::LoadFromListOfObjs<GiftItemData>(*gifts);
    }
    return true;
}

// Does nothing until Init has set the keys. A listed key without a pool gets one starting at 0,
// and a key listed twice grows twice.
void JackpotModel::Update(std::uint32_t random) {
    if (!keys) return;
    for (const std::string& key : *keys) {
        // Saturates rather than wrapping into negative pools.
        const std::int64_t grown = static_cast<std::int64_t>(pools[key]) + 100 + random % 100;
        // The sum is made in 64 bits so it can pass the limit before it is cut: 2147483600 plus
        // 150 is 2147483750, stored as 2147483647.
        pools[key] = static_cast<std::int32_t>(std::min<std::int64_t>(grown, INT32_MAX));
        // Derives a new number for the next key, so one argument serves the whole list without
        // equal steps. Starting from 0, the first pool gains 100; the next number is 12345, so the
        // second gains 145. The unsigned product wraps by definition, which is harmless here.
        random = random * 1103515245u + 12345u;
    }
}
