#include "social/GameAchievement.h"

#include "core/runtime/GameSingleton.h"
#include "core/util/JsonValue.h"
#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(GameAchievement);

GameAchievement* GameAchievement::Instance() {
    return GameSingleton::GetInstance<GameAchievement>("GameAchievement");
}

void GameAchievement::InitUserAchieves(const Json* achieves) {
    userAchieves_.clear();
    if (achieves == nullptr || !achieves->is_array()) return;
    for (const Json& item : *achieves) {
        const Json* id = JsonValue::Member(item, "achid");
        const std::optional<std::int32_t> achid = id ? JsonValue::ToInt32(*id) : std::nullopt;
        if (!achid || userAchieves_.contains(*achid)) continue;
        const auto read32 = [&](const char* key) {
            const Json* v = JsonValue::Member(item, key);
            return v ? JsonValue::ToInt32(*v).value_or(0) : 0;
        };
        const Json* value = JsonValue::Member(item, "value");
        userAchieves_[*achid] = {read32("status"), read32("star"),
                                 value ? JsonValue::ToInt64(*value).value_or(0) : 0};
    }
}
