/*
 * Turns game reports into achievement progress and stars. Awake subscribes to the two report
 * events, loads the stored table and asks the server once for a newer one, which is stored and
 * loaded again. A report passes through ReportToItems, which updates existing progress items of
 * its type; if there are none, the handler starts one for each matching table entry. Both ways end
 * in UpdateAchStar, which compares the count with the entry's thresholds and asks for the pop-up.
 * Progress is kept only once the player's list exists, and changed items are marked for the
 * periodic sync.
 */
#include "social/GameAchievement.h"

#include <charconv>

#include "core/runtime/GameSingleton.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/JsonValue.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "social/AchievementKinds.h"

REGISTER_COMPONENT(GameAchievement);

namespace {

// Accepts only text that is a whole 32-bit number from first to last character: "12" gives 12,
// while "", "12a", " 12" and an overflowing number give none.
std::optional<std::int32_t> ParseId(const std::string& text) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Table values may be JSON strings or numbers; both end as plain text, so 500 and "500" are equal
// here.
std::string TextOf(const Json& v) {
    return v.is_string() ? v.get<std::string>() : JsonText::Dump(v);
}

}  // namespace

GameAchievement* GameAchievement::Instance() {
    return GameSingleton::GetInstance<GameAchievement>("GameAchievement");
}

void GameAchievement::Awake() {
    AddMessageListener();
    UpdateAchievement();
}

void GameAchievement::OnDestroy() {
    Events::Messenger::RemoveListener(ACH_KEY_CALL_BACK, listener_);
    Events::Messenger::RemoveListener(ACH_KEY_CALL_BACK_WITH_SLOT, slotListener_);
}

bool GameAchievement::IsAdditionalType(std::int32_t type) {
    return AchievementKinds::IsAdditionalType(type);
}

// The table is emptied first and filled entry by entry, so an error stops the reading with the
// entries before it still in place, and a missing conf leaves the table empty. The key "ver" holds
// the version instead of a group.
void GameAchievement::Init() {
    _allAchItems.clear();
    const std::optional<std::string> text = LocalStorageHelper::GetConf(ACH_FILE_NAME);
    if (!text) return;
    const Json table = JsonText::Parse(*text);
    if (!table.is_object()) {
        Engine::Log::Error("achievement table: not a JSON object");
        return;
    }
    for (const auto& [group, entries] : table.items()) {
        if (group == "ver") {
            version_ = TextOf(entries);
            continue;
        }
        if (!entries.is_object()) {
            Engine::Log::Error("achievement table: group " + group + " is not an object");
            return;
        }
        for (const auto& [key, e] : entries.items()) {
            const std::optional<std::int32_t> id = ParseId(key);
            if (!id) {
                Engine::Log::Error("achievement table: id " + key + " is not an integer");
                return;
            }
            // Ids must be unique across the groups, not just within one. The parsed number is
            // compared, so "7" and "07" also count as a repeat.
            if (_allAchItems.contains(*id)) {
                Engine::Log::Error("achievement table: id " + key + " repeated");
                return;
            }
            AchivementItem item;
            const std::pair<const char*, std::string*> fields[] = {
                {"slot", &item.slotID}, {"name", &item.name},  {"desc", &item.desc}, {"cid", &item.cond_id},
                {"conds", &item.conds}, {"coin", &item.coins}, {"free", &item.free}};
            for (const auto& [name, out] : fields) {
                const Json* v = JsonValue::Member(e, name);
                if (v == nullptr) {
                    Engine::Log::Error("achievement table: entry " + key + " has no " + name);
                    return;
                }
                *out = TextOf(*v);
            }
            _allAchItems.emplace(*id, std::move(item));
        }
    }
}

void GameAchievement::UpdateAchievement() {
    // Init has to come first, because it reads the version_ that is sent to the server below.
    Init();
    if (refreshed_) return;
    // Set before the request, so a later call only reloads the stored table, even when the request
    // failed.
    refreshed_ = true;
    WebServiceClient* web = WebServiceClient::Instance();
    if (web == nullptr) return;
    web->UpdateAchieve(version_, [self = Engine::ComponentRef<GameAchievement>(this)](
                                     bool ok, const std::optional<std::string>& text) {
        GameAchievement* ach = self.get();
        if (ach == nullptr || !ok || !text) return;
        std::int32_t code = 0;
        std::optional<std::string> message;
        std::optional<Json> data;
        WebServiceClient::parseAPIResult(*text, code, message, data);
        if (!data) return;
        const std::string table = JsonText::Dump(*data);
        // An empty object brings no entries, so the stored table is left as it is.
        if (table == "{}") return;
        LocalStorageHelper::UpdateConfToFile(ACH_FILE_NAME, table);
        // Reloading through the stored conf sends the new table through the same checks as at
        // start-up.
        ach->Init();
    });
}

void GameAchievement::AddMessageListener() {
    // Old listeners are removed first, so calling this again does not count each report twice. The
    // sync loop has its own flag for the same reason.
    Events::Messenger::RemoveListener(ACH_KEY_CALL_BACK, listener_);
    Events::Messenger::RemoveListener(ACH_KEY_CALL_BACK_WITH_SLOT, slotListener_);
    const Engine::ComponentRef<GameAchievement> self(this);
    listener_ = Events::Messenger::AddListener<std::int32_t, std::int64_t>(
        ACH_KEY_CALL_BACK, [self](std::int32_t type, std::int64_t value) {
            if (GameAchievement* ach = self.get()) ach->OnAchieveItemTtriger(type, value);
        });
    slotListener_ = Events::Messenger::AddListener<std::int32_t, std::int32_t, std::string>(
        ACH_KEY_CALL_BACK_WITH_SLOT, [self](std::int32_t type, std::int32_t lines, const std::string& slot) {
            if (GameAchievement* ach = self.get()) ach->OnAchieveItemTtrigerWithSlot(type, lines, slot);
        });
    if (!scheduleStarted_) {
        scheduleStarted_ = true;
        StartCoroutine(SyncSchedule());
    }
}

Engine::Routine GameAchievement::SyncSchedule() {
    co_await Engine::WaitForSeconds(FIRST_SYNC_DELAY);
    while (true) {
        SyncAchStatusItemList();
        co_await Engine::WaitForSeconds(static_cast<float>(_syncAchInterval));
    }
}

// Returns whether any progress item belongs to the report, not whether one changed. Finished items
// with 3 stars and items whose update refused the value still count as found; otherwise the caller
// would try to start them anew.
bool GameAchievement::ReportToItems(std::int32_t type,
                                    const std::function<bool(const AchivementItem&)>& belongs,
                                    const std::function<bool(AchieveStatusItem&)>& update) {
    bool found = false;
    if (_userAchieveList) {
        for (auto& [id, item] : *_userAchieveList) {
            const auto entry = _allAchItems.find(id);
            if (entry == _allAchItems.end() || !belongs(entry->second)) continue;
            found = true;
            if (item.star >= 3) continue;
            if (!update(item)) continue;
            item.isChanged = true;
            UpdateAchStar(entry->second, item);
        }
    }
    if (found) return true;
    // No item of the type yet: every entry of it starts one.
    (void)type;
    return false;
}

void GameAchievement::OnAchieveItemTtriger(std::int32_t type, std::int64_t value) {
    // Reports before the table is loaded are dropped, and so are reports raised while this handler
    // runs, for instance from the star step. The flag is cleared on the last line, so an early
    // return added in between would block all later reports of this kind.
    if (_allAchItems.empty() || isEnterTypehandler) return;
    isEnterTypehandler = true;
    // An entry whose cid is no whole number parses to none and so matches no type.
    const auto belongs = [type](const AchivementItem& e) { return ParseId(e.cond_id) == type; };
    const AchievementKinds::Kind kind = AchievementKinds::KindOf(type);
    const bool found = ReportToItems(type, belongs, [&](AchieveStatusItem& item) {
        // With a count of 10 and a report of 4, an Adds type goes to 14, a Raises type stays at 10
        // and the remaining kinds take 4. A false return means no change, so the item is neither
        // marked nor tested for stars.
        if (kind == AchievementKinds::Kind::Adds) {
            item.numer += value;
            return true;
        }
        if (value == item.numer) return false;
        if (kind == AchievementKinds::Kind::Raises && value <= item.numer) return false;
        item.numer = value;
        return true;
    });
    if (!found) {
        for (const auto& [id, entry] : _allAchItems) {
            if (!belongs(entry)) continue;
            // A new item starts at the reported value whatever the kind, and is marked changed
            // from the start.
            AchieveStatusItem item{id, 0, 0, value, true};
            UpdateAchStar(entry, item);
            if (_userAchieveList && !_userAchieveList->contains(id)) _userAchieveList->emplace(id, item);
        }
    }
    isEnterTypehandler = false;
}

// Like the handler above, but an entry must also name the same machine, and the newest line count
// replaces the old one even when it is lower.
void GameAchievement::OnAchieveItemTtrigerWithSlot(std::int32_t type, std::int32_t lineNum,
                                                   const std::string& slotId) {
    const auto belongs = [&](const AchivementItem& e) {
        return ParseId(e.cond_id) == type && e.slotID == slotId;
    };
    const bool found = ReportToItems(type, belongs, [lineNum](AchieveStatusItem& item) {
        if (item.numer == lineNum) return false;
        item.numer = lineNum;
        return true;
    });
    if (found) return;
    for (const auto& [id, entry] : _allAchItems) {
        if (!belongs(entry)) continue;
        AchieveStatusItem item{id, 0, 0, lineNum, true};
        UpdateAchStar(entry, item);
        if (_userAchieveList && !_userAchieveList->contains(id)) _userAchieveList->emplace(id, item);
    }
}

// Gives the highest star reached in one step. With conds "10,50,100", a count of 60 and no star
// yet, 100 is missed and 50 is met, so the item goes straight to star 2 with a single pop-up.
bool GameAchievement::UpdateAchStar(const AchivementItem& entry, AchieveStatusItem& item) {
    std::vector<std::int64_t> thresholds;
    std::size_t start = 0;
    // All thresholds are parsed before the item is touched, so a bad one, such as the empty part
    // in "10,,50", leaves star and status unchanged.
    while (start <= entry.conds.size()) {
        const std::size_t comma = entry.conds.find(',', start);
        const std::string part =
            entry.conds.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::int64_t t = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), t);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) {
            Engine::Log::Error("achievement " + std::to_string(item.achieveID) + ": threshold '" + part +
                               "' is not a whole number");
            return false;
        }
        thresholds.push_back(t);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Counting down finds the highest threshold first, and stopping at item.star means a star
    // already held is neither given again nor lost when the count falls.
    for (int i = static_cast<int>(thresholds.size()) - 1; i >= item.star; --i) {
        if (item.numer >= thresholds[static_cast<std::size_t>(i)]) {
            item.star = i + 1;
            // Back to 0, since the claim mark belonged to the previous star and the new one has
            // not been claimed.
            item.status = 0;
            AchieveNotifyPlayer(entry, item);
            return true;
        }
    }
    return false;
}

// Counts items with an unclaimed star, not the stars themselves: an item at star 2 with status 0
// adds 1.
std::int32_t GameAchievement::GetPlayerAchStarCount() const {
    if (!_userAchieveList) return 0;
    std::int32_t n = 0;
    for (const auto& [id, item] : *_userAchieveList)
        if (item.status == 0 && item.star >= 1) ++n;
    return n;
}

// Sums the stars of all items, claimed or not: items at stars 3 and 1 give 4.
std::int32_t GameAchievement::GetPlayerAchCompleteStarCount() const {
    if (!_userAchieveList) return 0;
    std::int32_t n = 0;
    for (const auto& [id, item] : *_userAchieveList)
        n += item.star;
    return n;
}
