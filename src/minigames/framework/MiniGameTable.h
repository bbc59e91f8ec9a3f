#pragma once
// The table of bonus games: class, the result id it plays and the machine it belongs to.
// Ids of the games of one machine are distinct; 602 has no game.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Zeph::MiniGame {

struct MiniGameEntry {
    std::string_view className;
    std::int32_t resultId;
    std::string_view machineId;  // "" for the games every machine carries
};

std::span<const MiniGameEntry> MiniGameTable();
// The entry that plays `resultId` on machine `machineId` (the common games on every machine).
std::optional<MiniGameEntry> FindMiniGame(std::string_view machineId, std::int32_t resultId);

}  // namespace Zeph::MiniGame
