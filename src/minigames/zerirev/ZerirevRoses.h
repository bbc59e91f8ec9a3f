#pragma once
// What the two rose games share: the Zerirev window, the scene places a rose copy is measured
// against, the copy itself and its flight.
#include <array>
#include <cstdint>
#include <vector>

#include "minigames/reels/MachineReels.h"
#include "platform/engine/Math.h"

namespace Zeph::MiniGame::Zerirev {

// Visible rows of reels 0 to 4: the window is a diamond.
inline constexpr std::array<std::int32_t, 5> kWindowRows{3, 4, 5, 4, 3};
inline constexpr std::int32_t kRedRoseType = 17;
inline constexpr std::int32_t kBlueRoseType = 18;
inline constexpr std::int32_t kRedBoxes = 5;
inline constexpr std::int32_t kBlueRoses = 9;
inline constexpr double kFlightSeconds = 1.0;

// "effectCamera", "renderCamera" and "mainCamera" of the UI root, and the play area under the
// main camera; any of them may be missing.
struct ScenePlaces {
    Engine::GameObject* fxCamera = nullptr;
    Engine::GameObject* renderCamera = nullptr;
    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* projectRect = nullptr;

    static ScenePlaces Find();
    // Where a copy of `tile` stands in the effect layer (world coordinates).
    Engine::Vector3 CopyPosition(const Engine::GameObject& tile) const;
    // The flight's end for a destination object (world coordinates).
    Engine::Vector3 EndPosition(const Engine::GameObject& destination) const;
};

// The first rose of the right-most reel that shows one of `type`; null when none is in view.
Engine::GameObject* FindRose(const IMachineReels& reels, std::int32_t type);

// A shown copy of the tile under the effect layer at the tile's copy position, showing `type`.
Engine::GameObject* MakeRoseCopy(IMachineReels& reels, const ScenePlaces& places,
                                 const Engine::GameObject& tile, std::int32_t type);

// Empties the three lists, then fills them with the boxes "Box1", "Box2", ... of `root` (up to
// the first one missing) and each box's local position and scale; a null root leaves them empty.
void CollectBoxes(Engine::GameObject* root, std::vector<Engine::GameObject*>& boxes,
                  std::vector<Engine::Vector3>& positions, std::vector<Engine::Vector3>& scales);

// Starts the copy's flight to `end`: a bent path in 1 s, shrinking as it goes.
void FlyRoseCopy(Engine::GameObject* copy, Engine::Vector3 end);

}  // namespace Zeph::MiniGame::Zerirev
