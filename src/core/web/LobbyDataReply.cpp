// The reader of the "/api/lobby" reply, whose member names are the server's own.
#include <exception>

#include "core/lobby/LobbyData.h"
#include "core/util/JsonDepth.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"

namespace {

// A missing member and one of another type look the same to the caller, and neither is logged.
std::optional<std::string> TextMember(const Json& dict, std::string_view key) {
    const Json* value = JsonValue::Member(dict, key);
    if (value && value->is_string()) return value->get<std::string>();
    return std::nullopt;
}

// None for an entry that is left out of the tile list.
std::optional<LobbyItemData> ReadLayoutEntry(const Json& entry) {
    const Json* id = JsonValue::Member(entry, "id");
    // No id at all drops the entry, while an id of an unexpected kind still takes a place in the
    // list as a default item.
    if (!id) return std::nullopt;
    LobbyItemData item;
    if (!id->is_string()) return item;  // a tile of type 0
    const std::string text = id->get<std::string>();
    if (text == "FB_CONNECT") {
        item.type = LobbyItemType::Social;
        return item;
    }
    if (text == "FREE_CHIPS") {
        item.type = LobbyItemType::Collect;
        return item;
    }
    // Other ids are kept as default items. Testing for empty first is what makes reading text[0]
    // meaningful.
    if (text.empty() || text[0] != 's') return item;
    // The id names the machine's files and scene later on: only the machine id form passes.
    if (!IsMachineId(text)) {
        Engine::Log::Error("drop lobby entry with bad machine id " + text);
        return std::nullopt;
    }
    // All four numbers are required for a machine tile. They are read before the check, so each
    // value that fails to convert gets its own log line; one that is merely absent drops the entry
    // without a log.
    const auto scene = Utilities::parseIntFromJsonDict(entry, "scene_version");
    const auto data = Utilities::parseIntFromJsonDict(entry, "data_version");
    const auto level = Utilities::parseIntFromJsonDict(entry, "level");
    const auto bet = Utilities::parseIntFromJsonDict(entry, "minBet");
    if (!scene || !data || !level || !bet) return std::nullopt;
    item.type = LobbyItemType::Slot;
    item.gameId = text;
    item.sceneVersion = *scene;
    item.dataVersion = *data;
    item.unlockLevel = *level;
    item.minBet = *bet;
    // From here on members are optional: a missing or unusable one leaves the field none or at its
    // default, and the tile is still listed.
    item.panelURL = TextMember(entry, "panel");
    item.downloadURL = TextMember(entry, "downloadURL");
    if (auto v = Utilities::parseIntFromJsonDict(entry, "flag")) item.flag = *v;
    if (auto v = Utilities::parseIntFromJsonDict(entry, "jackpotPool")) item.jackpotPool = *v;
    return item;
}

}  // namespace

// Returns none unless the reply has code 0, a "data" object, and readable free-chip and
// social-connect settings. The remaining sections are lenient: bad entries are left out and the
// lobby is still returned. A caller therefore gets either the required settings complete or
// nothing at all.
std::optional<LobbyData> WebServiceClient::parseLobbyData(std::string_view text) {
    Json reply;
    // Must come before Json::parse, so that text nested too deeply never reaches the parser.
    if (!JsonText::WithinDepth(text)) {
        Engine::Log::Error(std::string("lobby reply: ") + JsonText::kTooDeepMessage);
        return std::nullopt;
    }
    // The parser reports bad syntax by throwing; catching it here turns that into the same none as
    // other failures.
    try {
        reply = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return std::nullopt;
    }
    if (!reply.is_object()) return std::nullopt;
    const Json* code = JsonValue::Member(reply, "code");
    if (!code) return std::nullopt;
    const auto codeValue = JsonValue::ToInt32(*code);
    // A code that is not a number is treated like a refusal, and neither is logged here.
    if (!codeValue || *codeValue != 0) return std::nullopt;
    const Json* data = JsonValue::Member(reply, "data");
    if (!data || !data->is_object()) return std::nullopt;

    LobbyData lobby;
    lobby.bgURL = TextMember(*data, "bg");

    const Json* freeChips = JsonValue::Member(*data, "free_chip_conf");
    if (!freeChips) {
        Engine::Log::Error("not free chip conf in web lobby data");
        return std::nullopt;
    }
    const auto interval = Utilities::parseIntFromJsonDict(*freeChips, "interval_min");
    // The amount is read only once the interval is known, so a bad interval does not bring a
    // second reader's message with it.
    const auto amount = interval ? Utilities::parseIntFromJsonDict(*freeChips, "amount") : std::nullopt;
    if (!interval || !amount) {
        Engine::Log::Error("parse free chips conf from web lobby data failed");
        return std::nullopt;
    }
    lobby.freeChipsConf.intervalMin = *interval;
    lobby.freeChipsConf.amount = *amount;

    const Json* social = JsonValue::Member(*data, "social_connect_conf");
    if (!social) {
        Engine::Log::Error("not social connect conf in web lobby data");
        return std::nullopt;
    }
    // The section fills itself in place. If it fails, the half-filled lobby is dropped with the
    // return.
    if (!lobby.socialConnectConf.LoadFromJSONObj(*social)) {
        Engine::Log::Error("parse social connect conf from web lobby data failed");
        return std::nullopt;
    }

    // Created before the layout is looked at: a missing or malformed layout gives an empty list,
    // not an absent one.
    lobby.items.emplace();
    if (const Json* layout = JsonValue::Member(*data, "layout"); layout && layout->is_array()) {
        for (const Json& entry : *layout) {
            if (!entry.is_object()) continue;
            // Entries keep the server's order, with dropped ones leaving no gap.
            if (auto item = ReadLayoutEntry(entry)) lobby.items->push_back(std::move(*item));
        }
    }

    // Presence of the member alone creates the section. If it is not an object the defaults stand,
    // and the loader's result is not checked, so a problem here does not reject the lobby.
    if (const Json* shield = JsonValue::Member(*data, "shieldInfo")) {
        lobby.shieldInfoConf.emplace();
        if (shield->is_object()) lobby.shieldInfoConf->LoadFromJSONObj(*shield);
    }
    if (const Json* game = JsonValue::Member(*data, "game_config")) {
        lobby.lobbyGameConf.emplace();
        if (game->is_object()) lobby.lobbyGameConf->LoadFromJSONObj(*game);
    }
    if (const Json* gifts = JsonValue::Member(*data, "gifts_config")) {
        lobby.giftsConf.emplace();
        // As with the tiles, the list exists even when "gifts_config" is not an array.
        lobby.giftsConf->items.emplace();
        if (gifts->is_array()) {
            for (const Json& entry : *gifts) {
                GiftItemData gift;
                // A gift that does not load is skipped, and the others are still taken.
                if (gift.LoadFromJSONObj(entry)) lobby.giftsConf->items->push_back(std::move(gift));
            }
        }
    }
    return lobby;
}
