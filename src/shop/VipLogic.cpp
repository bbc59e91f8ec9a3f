/*
 * Keeps the VIP table, the player's points and the row those points reach. Init reads the table
 * from local storage; UpdateVipConfig asks the server for a newer one, stores it and loads it
 * again. UpdateVipIndex turns the points into vipIndex, which the GetCurrentLevel getters read
 * through Current, so it has to run after the points or the table change. Both searches go from
 * the last row back and take the first threshold reached, so rows must be stored with rising exp.
 */
#include "shop/VipLogic.h"

#include "core/runtime/GameSingleton.h"
#include "core/store/LocalStorageHelper.h"
#include "core/util/Json.h"
#include "core/util/JsonValue.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

VipLogic* VipLogic::Instance() {
    return GameSingleton::GetInstance<VipLogic>("VipLogic");
}

// Rows are appended in the order the document yields them and are not sorted. vipIndex is left
// alone, so a caller follows with UpdateVipIndex to match it to the new rows.
void VipLogic::Init() {
    _allVipItems.clear();
    const auto text = LocalStorageHelper::GetConf(VIP_FILE_NAME);
    const Json doc = text ? JsonText::Parse(*text) : Json();
    if (!doc.is_object()) {
        Engine::Log::Warning("vip table: no stored table");
        return;
    }
    for (const auto& [key, group] : doc.items()) {
        if (key == "ver") {
            // A version that is not a string is kept as its JSON text: the number 3 becomes "3".
            version_ = group.is_string() ? group.get<std::string>() : group.dump();
            continue;
        }
        if (!group.is_object()) {
            Engine::Log::Error("vip table: group " + key + " is no object");
            return;
        }
        for (const auto& [name, row] : group.items()) {
            const auto level = JsonValue::Member(row, "level"), exp = JsonValue::Member(row, "exp"),
                       mul = JsonValue::Member(row, "mul"), dfs = JsonValue::Member(row, "dfs"),
                       fcb = JsonValue::Member(row, "fcb"), evpr = JsonValue::Member(row, "evpr");
            const auto l = level ? JsonValue::ToInt32(*level) : std::nullopt;
            const auto e = exp ? JsonValue::ToInt32(*exp) : std::nullopt;
            const auto d = dfs ? JsonValue::ToInt32(*dfs) : std::nullopt;
            const auto f = fcb ? JsonValue::ToInt32(*fcb) : std::nullopt;
            const auto v = evpr ? JsonValue::ToInt32(*evpr) : std::nullopt;
            // One unreadable row ends the load; the rows before it stay in the table.
            if (!l || !e || !d || !f || !v || !mul || !mul->is_number()) {
                Engine::Log::Error("vip table: row " + name + " unreadable");
                return;
            }
            _allVipItems.push_back({*l, *e, mul->get<float>(), *d, *f, *v});
        }
    }
}

void VipLogic::UpdateVipConfig() {
    // Loads the stored table first, so the request carries its version_.
    Init();
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) return;
    // The reply may come after this component is gone; the reference lets the callback notice that
    // and stop.
    Engine::Ref<VipLogic> self(this);
    web->UpdateVipConfig(version_, [self](bool ok, const std::optional<std::string>& text) {
        VipLogic* vip = self.get();
        if (!vip || !ok || !text) return;
        const Json reply = JsonText::Parse(*text);
        const Json* data = reply.is_object() ? JsonValue::Member(reply, "data") : nullptr;
        if (!data) return;
        const std::string table = JsonText::Dump(*data);
        // An empty object brings no table, so the stored one is kept.
        if (table == "{}") return;
        LocalStorageHelper::UpdateConfToFile(VIP_FILE_NAME, table);
        vip->Init();
        vip->UpdateVipIndex();
    });
}

std::int32_t VipLogic::VipPoint() {
    UpdateVipIndex();
    return vipPoint;
}

void VipLogic::SetVipPoint(std::int32_t points) {
    vipPoint = points;
    UpdateVipIndex();
}

// Worked out from the points on each call, so it does not depend on an earlier UpdateVipIndex.
std::int32_t VipLogic::VipLevel() const {
    for (auto it = _allVipItems.rbegin(); it != _allVipItems.rend(); ++it)
        if (it->exp <= vipPoint) return it->level;
    return 0;
}

// With thresholds 500, 2000 and 5000, 2500 points pass over the last row and settle on index 1.
// Below 500 the index stays -1 and the getters return their fallbacks.
void VipLogic::UpdateVipIndex() {
    vipIndex = -1;
    for (int i = static_cast<int>(_allVipItems.size()) - 1; i >= 0; --i) {
        if (_allVipItems[i].exp > vipPoint) continue;
        vipIndex = i;
        if (_allVipItems[i].level != vipLevel) {
            // Stored before the broadcast, so a listener that reads the points, and so comes back
            // here, does not set off a second one. Level 0 is not announced.
            vipLevel = _allVipItems[i].level;
            if (vipLevel > 0)
                Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", VipLevelAchType,
                                                                         vipLevel);
        }
        return;
    }
}

const VipLogic::VipConfigItem* VipLogic::Current() const {
    if (vipIndex < 0 || vipIndex >= static_cast<int>(_allVipItems.size())) return nullptr;
    return &_allVipItems[vipIndex];
}

float VipLogic::GetCurrentLevelMul() const {
    return Current() ? Current()->mul : 0.0f;
}
std::int32_t VipLogic::GetCurrentLevelExp() const {
    // The fallback without a row differs by getter: 500 here, 1 for the coin collect and monthly
    // bonus, 0 for the others.
    return Current() ? Current()->exp : 500;
}
std::int32_t VipLogic::GetCurrentLevelDailyFreeSpin() const {
    return Current() ? Current()->dfs : 0;
}
std::int32_t VipLogic::GetCurrentLevelCollectCoin() const {
    return Current() ? Current()->fcb : 1;
}
std::int32_t VipLogic::GetCurrentLevelMonthlyVipBonus() const {
    return Current() ? Current()->evpr : 1;
}
// Takes a row index, not a level: if the first row is level 1, position 0 gives level 1's factor.
float VipLogic::GetVipMulByLevel(std::int32_t position) const {
    if (position < 0 || position >= static_cast<int>(_allVipItems.size())) return 0;
    return _allVipItems[position].mul;
}
