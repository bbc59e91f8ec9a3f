/*
 * Reads single counters out of the persisted text of the held record. The text is fetched and
 * parsed again on each call, so nothing here goes stale when the record changes.
 */
#include "minigames/reels/PersistedCounters.h"

#include "core/util/JsonHelper.h"
#include "net/SlotProtoHandler.h"

namespace Zeph::MiniGame {

std::optional<std::string> HeldPersistData() {
    const auto ack = Net::SlotProtoHandler::_getDataAck();
    if (!ack) return std::nullopt;
    return ack->persistdata();
}

std::optional<std::int32_t> PersistedCounter(std::string_view key) {
    const std::optional<std::string> data = HeldPersistData();
    if (!data) return std::nullopt;
    return JsonHelper::ParseIntFromStringData(*data, key);
}

}  // namespace Zeph::MiniGame
