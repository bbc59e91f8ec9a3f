/*
 * Finds tiles in the visible window and works out where they stand. Tile centres come from the
 * pay-line point lists, not from the tile objects, and CopiesOverTiles uses them to lay copies
 * over matching tiles.
 */
#include "minigames/reels/ReelScan.h"

#include "platform/engine/Engine.h"

namespace Zeph::MiniGame {

std::optional<WindowTile> LastReelFirstTile(const IMachineReels& reels, std::span<const std::int32_t> rows,
                                            const std::function<bool(std::int32_t type)>& match) {
    std::optional<WindowTile> found;
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        // With rows[reel] at 3 this visits positions 2, 3 and 4.
        for (std::int32_t k = 0; k < rows[reel]; ++k) {
            const auto r = static_cast<std::int32_t>(reel);
            Engine::GameObject* tile = reels.Tile(r, kFirstWindowPosition + k);
            if (tile && match(reels.GetTileType(tile))) {
                found = WindowTile{tile, r, kFirstWindowPosition + k};
                // Leaves only the inner loop; the scan goes on, and a match on a later reel
                // overwrites this one.
                break;
            }
        }
    }
    return found;
}

std::optional<Engine::Vector3> TileCentre(const IMachineReels& reels, std::int32_t reel,
                                          std::int32_t position) {
    // Negative values must go before the casts below, which would turn them into huge indexes.
    if (reel < 0 || position < 0) return std::nullopt;
    const auto& lists = reels.ListLineData();
    // Positions 2, 3 and 4 use lists 2, 0 and 1. Point 0 of a list is its left end, so reel 0
    // reads point 1.
    const auto list = static_cast<std::size_t>(position % 3);
    const auto point = static_cast<std::size_t>(reel) + 1;
    if (list >= lists.size() || point >= lists[list].size()) return std::nullopt;
    return lists[list][point];
}

std::vector<Engine::GameObject*> CopiesOverTiles(IMachineReels& reels, std::int32_t type,
                                                 const Engine::GameObject* prefab, Engine::GameObject* parent,
                                                 bool shown) {
    std::vector<Engine::GameObject*> copies;
    if (!prefab) return copies;
    // The points are local to the parent of the game root; without that parent they are used as
    // world positions.
    const Engine::GameObject* area = reels.GameRoot() ? reels.GameRoot()->parent() : nullptr;
    for (std::int32_t reel = 0; reel < 5; ++reel) {
        for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
            Engine::GameObject* tile = reels.Tile(reel, p);
            if (!tile || reels.GetTileType(tile) != type) continue;
            // The tile lights before its centre is known, so it lights even if no copy follows,
            // and the list can be shorter than the number of matching tiles.
            reels.ShowChoice(tile, 0.5f);
            const auto centre = TileCentre(reels, reel, p);
            if (!centre) continue;
            Engine::GameObject* copy = Engine::Instantiate(prefab, parent);
            if (!copy) continue;
            copy->transform().SetPosition(area ? area->transform().TransformPoint(*centre) : *centre);
            copy->transform().SetLocalScale({0.6f, 0.6f, 1});
            copy->SetActive(shown);
            copies.push_back(copy);
        }
    }
    return copies;
}

}  // namespace Zeph::MiniGame
