#include "social/MessageManager.h"

#include <ctime>

#include "core/runtime/GameSingleton.h"
#include "core/util/DateTime.h"
#include "core/util/JsonValue.h"
#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(MessageManager);

namespace {

std::string LocalText(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

std::string TextOf(const Json* v) {
    if (v == nullptr || v->is_null()) return "";
    return v->is_string() ? v->get<std::string>() : JsonText::Dump(*v);
}

}  // namespace

MessageManager* MessageManager::Instance() {
    return GameSingleton::GetInstance<MessageManager>("MessageManager");
}

void MessageManager::SetServerMessageList(const Json* list) {
    _listMessageData = list ? std::optional<Json>(*list) : std::nullopt;
}

void MessageManager::ProcessZephMessage(const Json& list, bool clear) {
    if (clear) serverMessages.clear();
    if (!list.is_array()) return;
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        ZephMessage m;
        m.id = TextOf(JsonValue::Member(item, "id"));
        m.message = TextOf(JsonValue::Member(item, "message"));
        const Json* created = JsonValue::Member(item, "created_time");
        const std::optional<DateTime> when = created ? DateTime::Parse(TextOf(created)) : std::nullopt;
        m.createdTime = LocalText(when ? when->ToUnixSeconds() : DateTime::UtcNow().ToUnixSeconds());
        if (const Json* type = JsonValue::Member(item, "rewards_type")) {
            const Json* amountValue = JsonValue::Member(item, "rewards_amount");
            const std::int64_t amount = amountValue ? JsonValue::ToInt64(*amountValue).value_or(0) : 0;
            const std::optional<std::int32_t> kind = JsonValue::ToInt32(*type);
            if (kind == 2) m.rewards = Json{{"f", amount}};
            if (kind == 1) m.rewards = Json{{"c", amount}};
        }
        serverMessages.push_back(std::move(m));
    }
}
