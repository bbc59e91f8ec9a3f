#pragma once
// What a machine's own bonus games read and change of its reels, beside IMachineScreen: the
// tiles (each reel's array, position 0 at the bottom), the tile template, the play area and the
// pay-line point lists (the result's matrix is IMachineScreen's). The machine screen implements
// both interfaces on one object; MachineReels() finds this one through the scene's controller.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Zeph::MiniGame {

class IMachineReels {
  public:
    virtual ~IMachineReels() = default;

    // The tile at array position `position` of reel `reel` (0 to 4); null when there is none.
    virtual Engine::GameObject* Tile(std::int32_t reel, std::int32_t position) const = 0;
    // Tile operations; each does nothing (answers -1) for an object that is no tile.
    virtual std::int32_t GetTileType(Engine::GameObject* tile) const = 0;
    virtual void SetTileType(Engine::GameObject* tile, std::int32_t type) = 0;
    virtual void SetVisible(Engine::GameObject* tile) = 0;
    virtual void ShowChoice(Engine::GameObject* tile, float seconds) = 0;

    // The machine's tile template; copies made from it take the tile operations above.
    virtual const Engine::GameObject* ReelItemPrefab() const = 0;
    virtual Engine::GameObject* GameRoot() const = 0;
    // The pay-line point lists: the left end, one point per reel, the right end.
    virtual const std::vector<std::vector<Engine::Vector3>>& ListLineData() const = 0;
};

// The scene's reels: the controller's machine screen when it implements IMachineReels, else null.
IMachineReels* MachineReels();

}  // namespace Zeph::MiniGame
