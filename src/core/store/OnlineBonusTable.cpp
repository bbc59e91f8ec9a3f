#include "core/store/OnlineBonusTable.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/util/JsonValue.h"
#include "platform/engine/Log.h"

namespace {

constexpr std::array<float, 6> kBuiltInSecondsPerCoin = {2.0f,        1.0f,         0.4f,
                                                         0.21739131f, 0.108695656f, 0.054054055f};
constexpr std::array<std::int32_t, 6> kBuiltInMaxBonus = {20000, 40000, 80000, 150000, 300000, 600000};
constexpr std::size_t kBuiltInRowsAtMost = 4;  // a table this short is not used
constexpr std::int32_t kTopVipLevel = 5;

std::optional<std::int32_t> IntOfText(const Json* value) {
    return value ? JsonValue::ToInt32(*value) : std::nullopt;
}

}  // namespace

void OnlineBonusTable::Load(const Json& cfg) {
    secondsPerCoin_.clear();
    stages_.clear();
    rows_.clear();
    if (const Json* stages = JsonValue::Member(cfg, "stg"); stages && stages->is_array()) {
        for (const Json& stage : *stages)
            if (auto v = JsonValue::ToInt32(stage)) stages_.push_back(*v);
    }
    const Json* rows = JsonValue::Member(cfg, "cfg");
    if (!rows || !rows->is_object()) return;
    for (const auto& [key, row] : rows->items()) {
        const auto level = JsonValue::ToInt32(Json(key));
        const auto vip = IntOfText(JsonValue::Member(row, "vipLevel"));
        const auto hours = IntOfText(JsonValue::Member(row, "maxHour"));
        const auto bonus = IntOfText(JsonValue::Member(row, "maxBonus"));
        if (!level || !vip || !hours || !bonus) {
            Engine::Log::Warning("online bonus row " + key + " unreadable");
            continue;
        }
        rows_[*level] = Row{*vip, *hours, *bonus};
        // A row without coins or hours would divide by zero: its entry is 0, which the readers
        // below take as "no idle coins" (the list stays indexed by VIP level).
        const bool usable = *hours > 0 && *bonus > 0;
        secondsPerCoin_.push_back(usable ? static_cast<float>(*hours) * 3600.0f / static_cast<float>(*bonus)
                                         : 0.0f);
    }
}

const std::vector<float>& OnlineBonusTable::CoinsDeltaTime() {
    if (secondsPerCoin_.size() <= kBuiltInRowsAtMost)
        secondsPerCoin_.assign(kBuiltInSecondsPerCoin.begin(), kBuiltInSecondsPerCoin.end());
    return secondsPerCoin_;
}

float OnlineBonusTable::CoinsSpeed(std::int32_t vipLevel) {
    if (const auto it = rows_.find(vipLevel); it != rows_.end()) {
        const Row& row = it->second;
        if (row.maxHour > 0 && row.maxBonus > 0)
            return static_cast<float>(row.maxBonus) / (static_cast<float>(row.maxHour) * 3600.0f);
    }
    const float seconds = BonusDeltaTime(vipLevel);
    return seconds > 0 ? 1.0f / seconds : 0.0f;
}

float OnlineBonusTable::BonusDeltaTime(std::int32_t vipLevel) {
    if (vipLevel < 0 || vipLevel > kTopVipLevel) return 0.0f;
    const auto& list = CoinsDeltaTime();
    if (static_cast<std::size_t>(vipLevel) >= list.size()) return 0.0f;
    return list[static_cast<std::size_t>(vipLevel)];
}

std::int32_t OnlineBonusTable::VipBonus(std::int32_t level) const {
    if (const auto it = rows_.find(level); it != rows_.end()) return it->second.maxBonus;
    if (level < 0 || level >= static_cast<std::int32_t>(kBuiltInMaxBonus.size())) return 0;
    return kBuiltInMaxBonus[static_cast<std::size_t>(level)];
}

std::int32_t OnlineBonusTable::VipStage(std::int32_t level, std::int64_t myCoins) const {
    const auto it = rows_.find(level);
    const std::int32_t maxBonus = it == rows_.end() ? 0 : it->second.maxBonus;
    // Without a cap any positive coin count passes every stage.
    const float ratio = maxBonus > 0 ? static_cast<float>(myCoins) * 100.0f / static_cast<float>(maxBonus)
                                     : (myCoins > 0 ? INFINITY : 0.0f);
    for (std::size_t i = stages_.size(); i-- > 0;)
        if (static_cast<float>(stages_[i]) < ratio) return static_cast<std::int32_t>(i);
    return 0;
}
