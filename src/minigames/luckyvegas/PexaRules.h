#pragma once
// The rules of the briefcase-and-banker game, pure: the game's own rules (shared with the server,
// which replays a game to pay it) and the texts it shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slotmath/minigame/PexaDeal.h"

namespace Zeph::MiniGame::Pexa {

inline constexpr std::int32_t kBigWinCheer = 200;      // a deal above this multiple is cheered
inline constexpr std::int32_t kAchievementDeal = 300;  // a deal of at least this is an achievement

// "n0": the number with thousands separators, no decimals.
std::string N0(std::int64_t value);
// "5 CARDS TO REMOVE", "1 CARD TO REMOVE".
std::string CasesToRemoveText(std::int32_t count);
// The offer panel's line for the next round.
std::string ContinueText(std::int32_t roundNo, std::int32_t casesToOpen);

}  // namespace Zeph::MiniGame::Pexa
