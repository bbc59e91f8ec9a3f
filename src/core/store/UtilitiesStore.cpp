// The two Utilities values kept in the local file store.
#include <cstdio>

#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/JsonValue.h"
#include "core/util/Utilities.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

// Uniform over [0, bound] with both ends possible, like a float drawn from [0, 1] scaled; from
// the engine's random, so a seeded run draws the same.
std::int64_t DrawUpTo(std::int64_t bound) {
    return Engine::Random::Range(0, static_cast<int>(bound + 1));
}

}  // namespace

std::string Utilities::getRandSeqNo() {
    std::optional<std::int64_t> previous;
    if (const auto stored = LocalStorageHelper::GetConf(RANDOM_SEED_KEY))
        previous = JsonValue::ToInt64(Json(*stored));
    // floor(r * 100000) for r in [0, 1]: 0 .. 100000, where 100000 then wraps to 0 below.
    const std::int64_t last = previous ? *previous : DrawUpTo(MAX_SEQ_NO);
    const std::int64_t next = last < MAX_SEQ_NO - 1 && last >= -1 ? last + 1 : 0;
    const std::string text = std::to_string(next);
    if (!LocalStorageHelper::UpdateConf(RANDOM_SEED_KEY, text)) Engine::Log::Error("update random seed err");
    return text;
}

std::string Utilities::getGuestName() {
    if (auto stored = LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_GUEST_NAME)) return *stored;
    char buf[16];
    std::snprintf(buf, sizeof buf, "Guest%05d", static_cast<int>(DrawUpTo(9999)));
    std::string name = buf;
    LocalStorageHelper::UpdateMiscStringConf(StoreKeys::MISC_KEY_GUEST_NAME, name);
    return name;
}
