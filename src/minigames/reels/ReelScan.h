#pragma once
// Window scans and tile placement shared by the machines' pick and fly games.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "minigames/reels/MachineReels.h"

namespace Zeph::MiniGame {

// The first visible position of every reel (positions below it are above-window spares).
inline constexpr std::int32_t kFirstWindowPosition = 2;

// A visible tile with its reel and array position.
struct WindowTile {
    Engine::GameObject* tile = nullptr;
    std::int32_t reel = 0;
    std::int32_t position = 0;
};

// Scans reels left to right and, on each, `rows[reel]` positions from the first visible one up;
// each reel's first tile whose type matches is taken, a later reel replacing an earlier one. So
// the answer is the first match of the right-most reel that shows one; none when none does.
std::optional<WindowTile> LastReelFirstTile(const IMachineReels& reels, std::span<const std::int32_t> rows,
                                            const std::function<bool(std::int32_t type)>& match);

// The centre of the visible tile of `reel` at `position` (2 to 4): point reel + 1 of pay-line
// list position mod 3. None when the lists are too short for it.
std::optional<Engine::Vector3> TileCentre(const IMachineReels& reels, std::int32_t reel,
                                          std::int32_t position);

// Over every visible tile of `type`: the tile lights as chosen for half a second and a copy of
// `prefab` is put at its centre under `parent` (at 0.6 scale, shown or not), as a scatter's entry
// animation starts. The copies in reel order.
std::vector<Engine::GameObject*> CopiesOverTiles(IMachineReels& reels, std::int32_t type,
                                                 const Engine::GameObject* prefab, Engine::GameObject* parent,
                                                 bool shown);

}  // namespace Zeph::MiniGame
