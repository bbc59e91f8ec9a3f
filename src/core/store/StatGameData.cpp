/*
 * Keeps integer statistics in the player's extra configuration, reading and writing through the
 * data agent. Each change is a read of the current value followed by a write, and no total is held
 * in the component, so the agent's copy is the only one. Without an agent, writes do nothing and
 * reads give 0. Weekly counters also rely on a stored week key that tells whether the old value
 * still counts.
 */
#include "core/store/StatGameData.h"

#include <limits>

#include "core/store/DataStatKey.h"
#include "core/store/DataStoreAgent.h"
#include "core/util/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIRoot.h"

namespace {

Engine::ComponentRef<StatGameData> s_instance;

}  // namespace

StatGameData* StatGameData::Instance() {
    // A new holder is made only when the reference no longer yields a component; without a UI root
    // it is created with no parent.
    if (s_instance) return s_instance.get();
    Engine::GameObject* parent = nullptr;
    if (UI::UIRoot* root = UI::UIRoot::Current()) parent = root->gameObject();
    Engine::GameObject* holder = Engine::GameObject::Create("StatGameData", parent);
    s_instance = holder->AddComponent<StatGameData>();
    return s_instance.get();
}

DataStoreAgent* StatGameData::Agent() {
    return DataStoreAgent::Instance();
}

std::string StatGameData::CurrentWeekKey() {
    const DateTime now = DateTime::UtcNow();
    const std::int64_t days = now.Ticks() / DateTime::TicksPerDay;
    // 0001-01-01 was a Monday, so day number d falls on weekday (d + 1) % 7 counted from Sunday.
    const std::int64_t sinceSunday = (days + 1) % 7;
    // Wednesday 2024-01-03 has days % 7 == 2, so sinceSunday is 3 and the key is 2023-12-31.
    return now.AddDays(-sinceSunday).Format("yyyy-MM-dd");
}

void StatGameData::IncreaseWeeklyData(std::string_view key, std::int32_t data) {
    DataStoreAgent* agent = Agent();
    if (!agent) return;
    const auto stored = agent->GetUserExtraConfString(DataStatKey::DATA_KEY_ZEPH_WEEK_DAY);
    const std::string current = CurrentWeekKey();
    if (stored && *stored == current) {
        IncreaseData(key, data);
        return;
    }
    // A missing or different week key starts a new period: the key is stored and data replaces the
    // old value instead of being added to it.
    agent->SetUserExtraConfString(DataStatKey::DATA_KEY_ZEPH_WEEK_DAY, current);
    agent->SetUserExtraConf(key, data);
}

void StatGameData::IncreaseData(std::string_view key, std::int32_t data) {
    DataStoreAgent* agent = Agent();
    if (!agent) return;
    // Summed in 64 bits, since a 32-bit sum could overflow before the clamp: 2000000000 +
    // 2000000000 gives 4000000000, stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(getExtraData(key)) + data;
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t clamped = sum > Limits::max()   ? Limits::max()
                                 : sum < Limits::min() ? Limits::min()
                                                       : sum;
    agent->SetUserExtraConf(key, static_cast<std::int32_t>(clamped));
}

void StatGameData::UpdateMaxData(std::string_view key, std::int32_t data) {
    DataStoreAgent* agent = Agent();
    if (!agent) return;
    // A missing key compares as 0, so a first value of 0 or below is not stored.
    if (data > getExtraData(key)) agent->SetUserExtraConf(key, data);
}

std::int32_t StatGameData::getExtraData(std::string_view key) const {
    DataStoreAgent* agent = Agent();
    if (!agent) return 0;
    return agent->GetUserExtraConf(key).value_or(0);
}
