#pragma once
// The machine's bonus counters kept by the server: the persistData JSON text of the machine data
// record the table protocol holds, read once when a game starts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zeph::MiniGame {

// The persistData text of the held machine data record; none when no record is held.
std::optional<std::string> HeldPersistData();
// The integer under `key` of the held record: none without a record, 0 for a missing key or a
// value that is not a number.
std::optional<std::int32_t> PersistedCounter(std::string_view key);

}  // namespace Zeph::MiniGame
