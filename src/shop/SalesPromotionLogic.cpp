/*
 * Holds the sales promotion's configuration and the player's progress, and answers questions about
 * tabs and days from them. The configuration goes from the server to local storage and is parsed
 * from there, so a stored copy works before the server answers. Progress comes as a list in which
 * the position is the tab; Update asks for it at intervals until a sync succeeds.
 * SetUserPaymentStatus moves progress forward locally, and UpdateCliamItem collects a day's bonus.
 * Web callbacks test a Ref to the model, since an answer can come after the model is gone.
 */
#include "shop/SalesPromotionLogic.h"

#include <cstdio>

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/Json.h"
#include "core/util/JsonValue.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "shop/SalesPromotionUI.h"

namespace {

Engine::ComponentRef<SalesPromotionLogic> instance_;

// The reply's "data" member; none when the reply is no envelope with one.
std::optional<Json> DataOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const Json reply = JsonText::Parse(*text);
    const Json* data = reply.is_object() ? JsonValue::Member(reply, "data") : nullptr;
    if (!data) return std::nullopt;
    return *data;
}

// Matches an empty object alone; an empty list dumps as "[]" and goes on to the parsers.
bool IsNothingNew(const Json& data) {
    return data.dump() == "{}";
}

std::string General(float v) {
    char buf[32];
    // Seven significant digits hide float noise: 4.99f prints as 4.99, not 4.98999977, and 10
    // prints without decimals.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

std::optional<DateTime> LocalTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return DateTime::Parse(text);
}

}  // namespace

std::string SalesPromotionAmountText(float dollars) {
    return General(dollars);
}

std::string SalesPromotionInfoText(std::int32_t dayNumber, float shown, float daily) {
    std::string text = SalesPromotionLogic::_InfoStr;
    const std::pair<const char*, std::string> fields[] = {
        {"{0}", std::to_string(dayNumber)}, {"{1}", General(shown)}, {"{2}", General(daily)}};
    // Replaces the first occurrence of each mark; 3 is the length of a mark such as "{0}". The
    // inserted numbers contain no marks, so they cannot be replaced in turn.
    for (const auto& [mark, value] : fields)
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

SalesPromotionLogic* SalesPromotionLogic::Instance() {
    if (SalesPromotionLogic* model = instance_.get()) return model;
    Engine::GameObject* go = Engine::GameObject::Create("SalesPromotionLogic");
    if (!go) return nullptr;
    // Keeps the object across scene changes, so the loaded progress survives them.
    Engine::DontDestroyOnLoad(go);
    SalesPromotionLogic* model = go->AddComponent<SalesPromotionLogic>();
    instance_ = Engine::ComponentRef<SalesPromotionLogic>(model);
    return model;
}

// The callback can run twice, first for the stored configuration and then for a new one from the
// server. It is never called with false: a failure or an empty answer is silent and leaves the
// stored copy in use.
void SalesPromotionLogic::GetPurchaseCfg(std::function<void(bool)> callback) {
    InitSalesCfg();
    if (IsInitSalesCfg() && callback) callback(true);
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    Engine::Ref<SalesPromotionLogic> self(this);
    web->GetPurchaseCfg([self, callback](bool ok, const std::optional<std::string>& text) {
        SalesPromotionLogic* model = self.get();
        const auto data = ok ? DataOf(text) : std::nullopt;
        if (!model || !data || IsNothingNew(*data)) return;
        // Stored first, because InitSalesCfg reads its text back from local storage.
        LocalStorageHelper::UpdateConf(kConfName, data->dump());
        model->InitSalesCfg();
        if (callback) callback(true);
    });
}

void SalesPromotionLogic::InitSalesCfg() {
    // Cleared before the read, so tabs of an earlier configuration do not outlive a change to one
    // with fewer; without a stored text the dictionary stays empty.
    _salesPromotItemDict.clear();
    const auto text = LocalStorageHelper::GetConf(kConfName);
    if (!text) {
        Engine::Log::Warning("sales promotion: no stored configuration");
        return;
    }
    ParsePurchaseCfgJson(*text);
}

// Expects an object with starttime, endtime and lists of tracks. A track
// {"cond_accu":10,"day":[{"bonus":100},{"bonus":200}]} at the head of a list becomes tab 0 with
// cond_accu 10 and coins 100 and 200. An unreadable member ends the parse, and the tabs stored
// before it stay.
void SalesPromotionLogic::ParsePurchaseCfgJson(const std::string& text) {
    const Json doc = JsonText::Parse(text);
    if (!doc.is_object()) {
        Engine::Log::Error("sales promotion: configuration is no object");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (key == "starttime" || key == "endtime") {
            (key == "starttime" ? _startTime : _endTime) =
                value.is_string() ? value.get<std::string>() : value.dump();
            continue;
        }
        if (!value.is_array()) {
            Engine::Log::Error("sales promotion: member " + key + " is no list");
            return;
        }
        std::int32_t tab = 0;
        for (const Json& track : value) {
            std::string error;
            const Json* cond = JsonValue::Member(track, "cond_accu");
            const Json* days = JsonValue::Member(track, "day");
            const auto amount = cond ? JsonValue::ToFloat(*cond, &error) : std::nullopt;
            if (!amount || !days || !days->is_array()) {
                Engine::Log::Error("sales promotion: track " + std::to_string(tab) + " unreadable " + error);
                return;
            }
            SalesPromotionItem item;
            item.cond_accu = *amount;
            for (const Json& day : *days) {
                const Json* bonus = JsonValue::Member(day, "bonus");
                const auto coins = bonus ? JsonValue::ToInt32(*bonus, &error) : std::nullopt;
                if (!coins) {
                    Engine::Log::Error("sales promotion: day bonus unreadable " + error);
                    return;
                }
                item.coins.push_back(*coins);
            }
            // Stored after all days of the track were read, so a tab never ends up with a
            // shortened coin list.
            _salesPromotItemDict[tab++] = std::move(item);
        }
    }
}

void SalesPromotionLogic::GetUserProgress(const std::string& uid, std::function<void(bool)> callback) {
    // Restarts the interval of Update, so a direct call also puts off the next automatic one.
    _startSyncTime = Engine::Time::realtimeSinceStartup();
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    Engine::Ref<SalesPromotionLogic> self(this);
    // The server counts the session's player; "uid" is sent as the interface has it.
    web->PostHttpRequest({{"uid", uid}}, URLs::TASK_PURCHASE_PROGRESS,
                         [self, callback](bool ok, const std::optional<std::string>& text) {
                             SalesPromotionLogic* model = self.get();
                             if (!model) return;
                             const auto data = ok ? DataOf(text) : std::nullopt;
                             if (data && !IsNothingNew(*data)) {
                                 model->ParseUserPurchaseProgress(data->dump());
                                 if (callback) callback(true);
                             }
                             // Reached after the callback too, so this value is the final one. A
                             // good answer with nothing new counts as synced without a callback; a
                             // failed one lets Update ask again.
                             model->isSyncSucess = ok;
                         });
}

void SalesPromotionLogic::ParseUserPurchaseProgress(const std::string& text) {
    const Json doc = JsonText::Parse(text);
    if (!doc.is_array()) {
        Engine::Log::Error("sales promotion: progress is no list");
        return;
    }
    // An empty list keeps the progress already held; a filled one replaces it.
    if (!doc.empty()) _dailyStatus.clear();
    for (const Json& track : doc) {
        std::string error;
        const Json* idx = JsonValue::Member(track, "cnt_idx");
        const Json* accu = JsonValue::Member(track, "cnt_accu");
        const Json* cond = JsonValue::Member(track, "cond_accu");
        const Json* days = JsonValue::Member(track, "day");
        const auto i = idx ? JsonValue::ToInt32(*idx, &error) : std::nullopt;
        const auto a = accu ? JsonValue::ToFloat(*accu, &error) : std::nullopt;
        const auto c = cond ? JsonValue::ToFloat(*cond, &error) : std::nullopt;
        if (!i || !a || !c || !days || !days->is_array()) {
            Engine::Log::Error("sales promotion: progress unreadable " + error);
            // Stops here instead of skipping the track: the position in _dailyStatus is the tab
            // number, and a gap would shift the later tabs.
            break;
        }
        SalesPromotionDailyStatus status{*i, *a, *c, {}, 0};
        bool readable = true;
        for (const Json& day : *days) {
            const Json* di = JsonValue::Member(day, "idx");
            const Json* st = JsonValue::Member(day, "st");
            const auto dayIndex = di ? JsonValue::ToInt32(*di, &error) : std::nullopt;
            const auto state = st ? JsonValue::ToInt32(*st, &error) : std::nullopt;
            if (!dayIndex || !state) {
                readable = false;
                break;
            }
            // Lookups take the position in this list as the day, not the idx sent with it.
            status.dailyStatus.push_back({*dayIndex, *state});
            if (*state == FINISHED) ++status.finishedItemCnt;
        }
        if (!readable) {
            Engine::Log::Error("sales promotion: day state unreadable " + error);
            break;
        }
        _dailyStatus.push_back(std::move(status));
    }
    if (!_dailyStatus.empty()) isSyncSucess = true;
}

// The callback gets the bonus coins and runs only after the server confirms a payout. After a
// failed request, or without a positive bonus, nothing changes and it is not called.
void SalesPromotionLogic::UpdateCliamItem(std::int32_t tab, std::int32_t day,
                                          std::function<void(std::int32_t)> callback) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    Json ids = Json::array();
    ids.push_back({{"class_idx", tab}, {"day_idx", day}});
    Engine::Ref<SalesPromotionLogic> self(this);
    web->PostHttpRequest({{"task_ids", ids.dump()}}, URLs::TASK_PURCHASE_RECV,
                         [self, tab, day, callback](bool ok, const std::optional<std::string>& text) {
                             Engine::Log::Info("UpdateCliamItem isSucess " +
                                               std::string(ok ? "true" : "false") + " result " +
                                               text.value_or(""));
                             SalesPromotionLogic* model = self.get();
                             const auto data = ok ? DataOf(text) : std::nullopt;
                             if (!model || !data || !data->is_object() || IsNothingNew(*data)) return;
                             const Json* bonus = JsonValue::Member(*data, "bonus");
                             const auto coins = bonus ? JsonValue::ToInt32(*bonus) : std::nullopt;
                             if (!coins || *coins <= 0) return;
                             // The server paid the day onto its balance: take that balance (with the changes
                             // it has not seen yet) instead of adding the reward a second time.
                             const Json* chips = JsonValue::Member(*data, "chips");
                             const auto balance = chips ? JsonValue::ToInt64(*chips) : std::nullopt;
                             if (DataStoreAgent* agent = DataStoreAgent::Instance(); agent && balance)
                                 agent->SetUserChip(*balance + agent->UnsentChips());
                             // Set before the callback, so a caller that reads the day's state
                             // from there gets CLAIMED.
                             model->SetItemStatus(tab, day, CLAIMED);
                             if (callback) callback(*coins);
                         });
}

// Null for a tab outside the list. The pointer leads into _dailyStatus and goes stale when new
// progress is parsed, so it must not be kept.
const SalesPromotionLogic::SalesPromotionDailyStatus* SalesPromotionLogic::Progress(std::int32_t tab) const {
    if (tab < 0 || static_cast<size_t>(tab) >= _dailyStatus.size()) return nullptr;
    return &_dailyStatus[static_cast<size_t>(tab)];
}

std::int32_t SalesPromotionLogic::GetItemStatus(std::int32_t tab, std::int32_t day) const {
    const auto* p = Progress(tab);
    if (!p || day < 0 || static_cast<size_t>(day) >= p->dailyStatus.size()) return WAITTING;
    const std::int32_t stored = p->dailyStatus[static_cast<size_t>(day)].status;
    if (stored != UNFINISHED) return stored;
    // The current day decides how a stored UNFINISHED is reported: with cnt_idx 2, day 2 stays
    // UNFINISHED while day 3 shows as WAITTING.
    return day == p->cnt_idx ? UNFINISHED : WAITTING;
}

float SalesPromotionLogic::GetItemProgress(std::int32_t tab, std::int32_t day) const {
    const auto* p = Progress(tab);
    if (!p || day < 0 || static_cast<size_t>(day) >= p->dailyStatus.size()) return 0;
    // With cond_accu 10, cnt_accu 4 and cnt_idx 2, a FINISHED day 1 gives 10, an unfinished day 2
    // gives 4 and an unfinished day 3 gives 0.
    if (p->dailyStatus[static_cast<size_t>(day)].status != UNFINISHED) return p->cond_accu;
    return day > p->cnt_idx ? 0 : p->cnt_accu;
}

float SalesPromotionLogic::GetItemFinishCondition(std::int32_t tab) const {
    const auto* p = Progress(tab);
    return p ? p->cond_accu : 0;
}

// Reads the configuration, whereas GetItemFinishCondition reads the amount from the progress, so
// one can be 0 while the other is known.
float SalesPromotionLogic::GetTabDailyAmount(std::int32_t tab) const {
    const auto it = _salesPromotItemDict.find(tab);
    return it == _salesPromotItemDict.end() ? 0 : it->second.cond_accu;
}

bool SalesPromotionLogic::HasClaimableDay() const {
    for (const auto& p : _dailyStatus)
        if (p.finishedItemCnt > 0) return true;
    return false;
}

// An unknown tab or day gives 0, which a caller cannot tell from a configured bonus of 0.
std::int32_t SalesPromotionLogic::GetSalesItemBonusCoins(std::int32_t tab, std::int32_t day) const {
    const auto it = _salesPromotItemDict.find(tab);
    if (it == _salesPromotItemDict.end() || day < 0 || static_cast<size_t>(day) >= it->second.coins.size())
        return 0;
    return it->second.coins[static_cast<size_t>(day)];
}

std::int32_t SalesPromotionLogic::GetFinishedItemCount(std::int32_t tab) const {
    const auto* p = Progress(tab);
    if (!p) {
        Engine::Log::Error("sales promotion: no progress for tab " + std::to_string(tab));
        return 0;
    }
    return p->finishedItemCnt;
}

std::optional<DateTime> SalesPromotionLogic::StartTime() const {
    return LocalTime(_startTime);
}
std::optional<DateTime> SalesPromotionLogic::EndTime() const {
    return LocalTime(_endTime);
}

bool SalesPromotionLogic::GetSalesPromotionStatus() const {
    const auto start = StartTime(), end = EndTime();
    if (!IsInitSalesCfg() || !start || !end) return false;
    const std::int64_t now = DateTime::Now().Ticks();
    // The start belongs to the period and the end does not: one from 10:00 to 12:00 is on at 10:00
    // and off at 12:00.
    return now >= start->Ticks() && now < end->Ticks();
}

// Indexes outside the lists are ignored. The finished count is not touched here;
// UpdateFinishedItemCount recounts it.
void SalesPromotionLogic::SetItemStatus(std::int32_t tab, std::int32_t day, std::int32_t status) {
    if (tab < 0 || static_cast<size_t>(tab) >= _dailyStatus.size()) return;
    auto& days = _dailyStatus[static_cast<size_t>(tab)].dailyStatus;
    if (day < 0 || static_cast<size_t>(day) >= days.size()) return;
    days[static_cast<size_t>(day)].status = status;
}

void SalesPromotionLogic::UpdateFinishedItemCount(std::int32_t tab) {
    if (tab < 0 || static_cast<size_t>(tab) >= _dailyStatus.size()) return;
    auto& p = _dailyStatus[static_cast<size_t>(tab)];
    p.finishedItemCnt = 0;
    for (const auto& d : p.dailyStatus)
        if (d.status == FINISHED) ++p.finishedItemCnt;
}

// Adds the amount to every track, as each has its own target. With cnt_accu 6, cond_accu 10 and
// money 5 the sum is 11, so the current day becomes FINISHED; cnt_idx stays as it was and the 11
// is kept.
void SalesPromotionLogic::SetUserPaymentStatus(float money) {
    for (size_t t = 0; t < _dailyStatus.size(); ++t) {
        auto& p = _dailyStatus[t];
        p.cnt_accu += money;
        if (p.cnt_accu >= p.cond_accu) {
            // The state is set before the recount, because the recount reads the states.
            SetItemStatus(static_cast<std::int32_t>(t), p.cnt_idx, FINISHED);
            UpdateFinishedItemCount(static_cast<std::int32_t>(t));
        }
    }
}

void SalesPromotionLogic::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (now - _startSyncTime <= SYNC_TIME) return;
    // The timer restarts before the checks below, so a round that asks nothing still waits a full
    // SYNC_TIME for the next.
    _startSyncTime = now;
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    // Nothing to ask before a player has logged in.
    if (isSyncSucess || !agent || agent->Uid.empty()) return;
    Engine::Ref<SalesPromotionLogic> self(this);
    GetUserProgress(agent->Uid, [self](bool answer) {
        SalesPromotionLogic* model = self.get();
        if (!model) return;
        model->isSyncSucess = answer;
        if (answer && SalesPromotionUI::hasInstance()) SalesPromotionUI::Instance()->SetDirtyValue(true);
    });
}
