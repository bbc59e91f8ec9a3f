// The achievement progress between client and server: the login's list, the pending list that
// keeps an unconfirmed upload across a restart, the periodic upload of changed items and the
// claims, whose coins are what the server's reply says it paid.
#include <algorithm>

#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/JsonValue.h"
#include "core/web/WebServiceClient.h"
#include "lobby/LobbyManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "social/GameAchievement.h"

namespace {

// Writes the keys that InitUserAchieves and SyncLocalAch read back, so a key changed here must
// change there too. The numer field travels under "value"; isChanged is local bookkeeping and
// stays out of the record.
Json RecordOf(const GameAchievement::AchieveStatusItem& item) {
    return Json{
        {"achid", item.achieveID}, {"status", item.status}, {"star", item.star}, {"value", item.numer}};
}

// Gives nullopt both for a missing key and for a value that does not convert, which leaves the
// choice to the caller: InitUserAchieves falls back to 0, SyncLocalAch keeps what it has.
std::optional<std::int32_t> Int32Of(const Json& record, const char* key) {
    const Json* v = JsonValue::Member(record, key);
    return v ? JsonValue::ToInt32(*v) : std::nullopt;
}

// Progress values travel as 64-bit numbers (the balance type outgrows 32 bits).
std::optional<std::int64_t> Int64Of(const Json& record, const char* key) {
    const Json* v = JsonValue::Member(record, key);
    return v ? JsonValue::ToInt64(*v) : std::nullopt;
}

}  // namespace

// Rebuilds the progress from the login's list. A null or non-array argument still leaves a present
// but empty list, and the other methods tell that apart from progress that was never loaded.
void GameAchievement::InitUserAchieves(const Json* achieves) {
    if (!_userAchieveList) _userAchieveList.emplace();
    _userAchieveList->clear();
    if (achieves != nullptr && achieves->is_array()) {
        for (const Json& record : *achieves) {
            // A record needs its id; a missing or unreadable count reads as 0.
            const auto id = Int32Of(record, "achid");
            // With a repeated id the first record wins and later ones are dropped.
            if (!id || _userAchieveList->contains(*id)) continue;
            _userAchieveList->emplace(*id, AchieveStatusItem{*id, Int32Of(record, "status").value_or(0),
                                                             Int32Of(record, "star").value_or(0),
                                                             Int64Of(record, "value").value_or(0), false});
        }
    }
    // Runs last because the pending list only overlays entries that the loop above has created.
    SyncLocalAch();
}

// Lays the stored pending list over the server's progress, field by field. If the server says star
// 1 and the pending record says star 2, the item ends at star 2; a field the record lacks keeps
// the server's value. Ids unknown to the login's list are skipped, never added.
void GameAchievement::SyncLocalAch() {
    const std::optional<std::string> text = LocalStorageHelper::GetMiscStringConf(PENDING_LIST);
    if (!text || text->empty() || !_userAchieveList) return;
    const Json list = JsonText::Parse(*text);
    if (!list.is_array()) return;
    for (const Json& record : list) {
        if (!record.is_object()) continue;
        const auto id = Int32Of(record, "achid");
        if (!id) continue;
        const auto it = _userAchieveList->find(*id);
        if (it == _userAchieveList->end()) continue;
        if (const auto star = Int32Of(record, "star")) it->second.star = *star;
        if (const auto status = Int32Of(record, "status")) it->second.status = *status;
        if (const auto value = Int64Of(record, "value")) it->second.numer = *value;
    }
}

// Gathers the changed items into one batch, stores it as the pending list and uploads it. With
// nothing changed it returns before touching storage, so an earlier pending list survives.
void GameAchievement::SyncAchStatusItemList() {
    _itemSyncIds.clear();
    if (!_userAchieveList) return;
    Json list = Json::array();
    for (auto& [id, item] : *_userAchieveList) {
        if (!item.isChanged) continue;
        list.push_back(RecordOf(item));
        _itemSyncIds.push_back(id);
        // Cleared when the item joins the batch, not when the reply comes: a change made while the
        // request is under way can set the flag again and goes out with the next batch.
        item.isChanged = false;
    }
    if (_itemSyncIds.empty()) return;
    _syncAchList = JsonText::Dump(list);
    // Stored before the request is sent, so that a restart before the reply still finds these
    // records at the next login.
    LocalStorageHelper::UpdateMiscStringConf(PENDING_LIST, _syncAchList);
    UploadAchievement(_syncAchList);
}

// Sends the batch that _itemSyncIds names; the caller must have filled that list to match
// jsonList.
void GameAchievement::UploadAchievement(const std::string& jsonList) {
    WebServiceClient* web = WebServiceClient::Instance();
    // The request carries its own copy of the ids, since the next SyncAchStatusItemList clears and
    // refills _itemSyncIds, possibly before this reply arrives.
    std::vector<std::int32_t> ids = _itemSyncIds;
    // Having no web client counts as a refused upload: the reply handler flags the items as
    // changed again.
    if (web == nullptr) {
        HandleUploadReply(false, std::nullopt, std::move(ids), true, {});
        return;
    }
    web->PostHttpRequest({{"newAchieve", jsonList}}, UPLOAD_PATH,
                         [self = Engine::ComponentRef<GameAchievement>(this), ids = std::move(ids)](
                             bool ok, const std::optional<std::string>& text) mutable {
                             if (GameAchievement* ach = self.get())
                                 ach->HandleUploadReply(ok, text, std::move(ids), true, {});
                         });
}

// Flags the items of the latest batch as changed again, so the next SyncAchStatusItemList picks
// them up. Ids no longer in the list are passed over.
void GameAchievement::SyncError() {
    if (!_userAchieveList) return;
    for (const std::int32_t id : _itemSyncIds)
        if (const auto it = _userAchieveList->find(id); it != _userAchieveList->end())
            it->second.isChanged = true;
}

// Common end of periodic uploads and claims. A refusal flags the ids for another upload and
// reports zeros to done; an acceptance trims the pending list, credits the paid coins and then
// reports the amounts.
void GameAchievement::HandleUploadReply(bool ok, const std::optional<std::string>& text,
                                        std::vector<std::int32_t> ids, bool periodic,
                                        std::function<void(std::int64_t, std::int64_t)> done) {
    // Starts as a refusal: only a delivered reply that parses to code 0 counts as accepted, so a
    // failed request or an absent text takes the branch below.
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (ok && text) WebServiceClient::parseAPIResult(*text, code, message, data);
    if (code != 0) {
        // Not accepted: the items go out again with the next periodic upload, at their values then.
        Engine::Log::Warning("achievement upload not accepted (code " + std::to_string(code) +
                             "); sent again later");
        if (_userAchieveList)
            for (const std::int32_t id : ids)
                if (const auto it = _userAchieveList->find(id); it != _userAchieveList->end())
                    it->second.isChanged = true;
        if (done) done(0, 0);
        return;
    }
    if (periodic) {
        LocalStorageHelper::UpdateMiscStringConf(PENDING_LIST, std::string());
    } else {
        // A claim confirms its own record only: the rest of the pending list stays until the
        // periodic upload that carries it is accepted.
        const std::optional<std::string> pending = LocalStorageHelper::GetMiscStringConf(PENDING_LIST);
        Json list = pending && !pending->empty() ? JsonText::Parse(*pending) : Json::array();
        if (list.is_array()) {
            Json kept = Json::array();
            for (const Json& r : list) {
                const auto id = r.is_object() ? Int32Of(r, "achid") : std::nullopt;
                // Drops just the claimed ids: with 3, 5 and 7 pending and a claim for 5, records 3
                // and 7 are written back. A record without a readable id matches nothing and is
                // kept.
                if (!id || std::find(ids.begin(), ids.end(), *id) == ids.end()) kept.push_back(r);
            }
            LocalStorageHelper::UpdateMiscStringConf(PENDING_LIST,
                                                     kept.empty() ? std::string() : JsonText::Dump(kept));
        }
    }
    std::int64_t coins = 0, free = 0;
    if (data && data->is_object()) {
        if (const Json* p = JsonValue::Member(*data, "paid")) coins = JsonValue::ToInt64(*p).value_or(0);
        if (const Json* f = JsonValue::Member(*data, "free")) free = JsonValue::ToInt64(*f).value_or(0);
    }
    // Negative amounts become 0, so a reply can never lower the balance through CreditPaid.
    if (coins < 0) coins = 0;
    if (free < 0) free = 0;
    // Credited before done runs, so a callback that reads the balance finds the coins already
    // booked. This holds for periodic replies as well as for claims.
    if (coins > 0) CreditPaid(coins);
    if (done) done(coins, free);
}

// Books the coins and then starts the animation that fits the scene: the lobby's header counts up,
// elsewhere a broadcast carries the amount. Without a data store there is neither booking nor
// animation.
void GameAchievement::CreditPaid(std::int64_t coins) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (agent == nullptr) return;
    agent->modifyUserChip(coins, true);
    if (Engine::SceneManager::activeSceneName() == "Lobby") {
        if (LobbyManager* header = LobbyManager::Instance()) header->TweenMyChip();
    } else {
        Events::Messenger::Broadcast<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION, coins);
    }
}

// Uploads one record by itself, apart from the periodic batch. It leaves the progress list and the
// pending list alone; HandleUploadReply works on both once the answer is in, with periodic false
// so that only this id is confirmed.
void GameAchievement::updateAchieveItemStatus(std::int32_t achieveID, std::int32_t status, std::int32_t star,
                                              std::int64_t value,
                                              std::function<void(std::int64_t, std::int64_t)> done) {
    AchieveStatusItem record{achieveID, status, star, value, false};
    const std::string list = "[" + JsonText::Dump(RecordOf(record)) + "]";
    WebServiceClient* web = WebServiceClient::Instance();
    std::vector<std::int32_t> ids{achieveID};
    if (web == nullptr) {
        HandleUploadReply(false, std::nullopt, std::move(ids), false, std::move(done));
        return;
    }
    web->PostHttpRequest({{"newAchieve", list}}, UPLOAD_PATH,
                         [self = Engine::ComponentRef<GameAchievement>(this), ids = std::move(ids),
                          done = std::move(done)](bool ok, const std::optional<std::string>& text) mutable {
                             // If the component is gone when the reply comes, done is still
                             // called, with zeros, so the caller is not left waiting.
                             if (GameAchievement* ach = self.get())
                                 ach->HandleUploadReply(ok, text, std::move(ids), false, std::move(done));
                             else if (done)
                                 done(0, 0);
                         });
}

// Claims an achievement that has reached at least one star and is still at status 0. In any other
// case it returns without calling paid, so a caller cannot count on the callback.
void GameAchievement::ClaimStar(std::int32_t achieveID, ClaimFrom from,
                                std::function<void(std::int64_t)> paid) {
    if (!_userAchieveList) return;
    const auto it = _userAchieveList->find(achieveID);
    if (it == _userAchieveList->end() || it->second.status != 0 || it->second.star < 1) return;
    AchieveStatusItem& item = it->second;
    // Set before the request goes out, which makes a second tap fail the status check above while
    // the first is under way. After a refusal the status stays 1 and the item is flagged as
    // changed, so the periodic upload carries the claim.
    item.status = 1;
    updateAchieveItemStatus(achieveID, 1, item.star, item.numer,
                            [from, paid = std::move(paid)](std::int64_t coins, std::int64_t free) {
                                if (from == ClaimFrom::Board) {
                                    Events::Messenger::Broadcast(STAR_COUNT_EVENT);
                                    // Free spins are added to the stored count only for claims
                                    // made from the board: 2 stored and 3 granted gives 5. A count
                                    // never stored reads as 0.
                                    if (free > 0) {
                                        const std::int32_t have =
                                            LocalStorageHelper::GetMiscIntConf(PRESENT_SPINS).value_or(0);
                                        LocalStorageHelper::UpdateMiscIntConf(
                                            PRESENT_SPINS, have + static_cast<std::int32_t>(free));
                                    }
                                }
                                // Runs after a refusal too, with 0 coins.
                                if (paid) paid(coins);
                            });
}
