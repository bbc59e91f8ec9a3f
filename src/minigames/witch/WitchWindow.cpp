/*
 * Translates between server cell codes, window rows and reel array positions, and finds tiles and
 * flight paths for the Witch games. DecodeCell checks the range, and PositionOf relies on that
 * check when it indexes the row table.
 */
#include "minigames/witch/WitchWindow.h"

namespace Zeph::MiniGame::Witch {

std::optional<Cell> DecodeCell(std::int32_t code) {
    const auto bits = static_cast<std::uint32_t>(code);
    const auto reel = static_cast<std::int32_t>(bits & 0xffffu);
    // The upper half is read as signed, so 0xFFFF0001 gives row -1 and is rejected below.
    const auto row = static_cast<std::int32_t>(static_cast<std::int16_t>(bits >> 16));
    if (reel < 0 || reel >= static_cast<std::int32_t>(kWindowRows.size())) return std::nullopt;
    if (row < 0 || row >= kWindowRows[static_cast<std::size_t>(reel)]) return std::nullopt;
    return Cell{reel, row};
}

std::int32_t PositionOf(const Cell& cell) {
    // Rows count down and positions count up: on a reel of 4 rows, row 0 is position 5 and row 3
    // is position 2.
    return kWindowRows[static_cast<std::size_t>(cell.reel)] + 1 - cell.row;
}

std::vector<Engine::GameObject*> FirstTilePerReel(const IMachineReels& reels, std::int32_t type) {
    std::vector<Engine::GameObject*> out;
    for (std::size_t reel = 0; reel < kWindowRows.size(); ++reel) {
        const auto r = static_cast<std::int32_t>(reel);
        for (std::int32_t p = kFirstPosition; p < kFirstPosition + kWindowRows[reel]; ++p) {
            Engine::GameObject* tile = reels.Tile(r, p);
            if (tile && reels.GetTileType(tile) == type) {
                out.push_back(tile);
                break;
            }
        }
    }
    return out;
}

Engine::Vector3 RaisedMiddle(Engine::Vector3 start, Engine::Vector3 end) {
    // A level flight of length 10 is lifted by 0.5 at its middle.
    const float lift = 0.05f * Engine::Vector3::Distance(start, end);
    return start + (end - start) * 0.5f + Engine::Vector3{0, lift, 0};
}

}  // namespace Zeph::MiniGame::Witch
