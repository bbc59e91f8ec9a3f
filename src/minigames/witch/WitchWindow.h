#pragma once
// The Witch window as its bonus games read it: reels 0 to 4 show 3, 4, 5, 4 and 3 rows, each
// reel's visible tiles at positions 2 to rows + 1 of its array, bottom row first; a cell the
// server names is (row << 16) | reel, the row counted from the top.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "minigames/reels/MachineReels.h"
#include "minigames/zerirev/ZerirevRoses.h"

namespace Zeph::MiniGame::Witch {

inline constexpr std::array<std::int32_t, 5> kWindowRows{3, 4, 5, 4, 3};
inline constexpr std::int32_t kFirstPosition = 2;
inline constexpr std::int32_t kGhostType = 9;   // the scatter
inline constexpr std::int32_t kBonusType = 10;  // the bonus symbol
inline constexpr std::int32_t kWildType = 11;

// The effect camera, the render camera, the main camera and its "GameMain/projectRect": a
// tile's place in the effect layer is the diamond machines' (CopyPosition).
using ScenePlaces = Zerirev::ScenePlaces;

struct Cell {
    std::int32_t reel = 0;
    std::int32_t row = 0;  // from the top
};

// The cell a server code names; none when the reel or the row lies outside the window.
std::optional<Cell> DecodeCell(std::int32_t code);
// The array position of a cell's tile.
std::int32_t PositionOf(const Cell& cell);

// Per reel 0 to 4, the first visible tile of `type` from the bottom; reels without one give none.
std::vector<Engine::GameObject*> FirstTilePerReel(const IMachineReels& reels, std::int32_t type);

// The point halfway from `start` to `end`, raised by 0.05 of their distance: the middle of a
// flight's bent path.
Engine::Vector3 RaisedMiddle(Engine::Vector3 start, Engine::Vector3 end);

}  // namespace Zeph::MiniGame::Witch
