#include "minigames/reels/ReelScan.h"

namespace Zeph::MiniGame {

std::optional<WindowTile> LastReelFirstTile(const IMachineReels& reels, std::span<const std::int32_t> rows,
                                            const std::function<bool(std::int32_t type)>& match) {
    std::optional<WindowTile> found;
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        for (std::int32_t k = 0; k < rows[reel]; ++k) {
            const auto r = static_cast<std::int32_t>(reel);
            Engine::GameObject* tile = reels.Tile(r, kFirstWindowPosition + k);
            if (tile && match(reels.GetTileType(tile))) {
                found = WindowTile{tile, r, kFirstWindowPosition + k};
                break;
            }
        }
    }
    return found;
}

std::optional<Engine::Vector3> TileCentre(const IMachineReels& reels, std::int32_t reel,
                                          std::int32_t position) {
    if (reel < 0 || position < 0) return std::nullopt;
    const auto& lists = reels.ListLineData();
    const auto list = static_cast<std::size_t>(position % 3);
    const auto point = static_cast<std::size_t>(reel) + 1;
    if (list >= lists.size() || point >= lists[list].size()) return std::nullopt;
    return lists[list][point];
}

}  // namespace Zeph::MiniGame
