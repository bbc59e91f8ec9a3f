#pragma once
// Where the lobby's tiles go: two rows, columns 238 apart, a big tile taking one column of its
// own, and coming-soon fillers so the grid closes evenly.
#include <cstdint>
#include <vector>

#include "core/lobby/LobbyData.h"
#include "platform/engine/Math.h"

class LobbyLayout {
  public:
    static constexpr int DEFAULT_START_X = -290;
    static constexpr int itemx = 238;
    static constexpr int itemy_half = 110;
    // The aspect ratio the default first column was made for.
    static constexpr float DESIGN_ASPECT = 1.775f;

    // The first column moved for the screen: the whole part of (w / h / 1.775 * (startX + 20)).
    static int AdjustStartX(int startX, float screenWidth, float screenHeight);
    // Tiles of more than two cells (low 16 bits of the size) span both rows.
    static bool IsBig(std::int32_t size);
    // Pads `items` with coming-soon entries to n - n mod 2 + 2 cells and gives each entry its
    // offset, in entry order.
    static std::vector<Engine::Vector3> ProcessLobbyDatas(std::vector<LobbyItemData>& items, int startX);
    // How far to move laid-out tiles sideways so that the columns a view of `viewWidth` shows
    // whole at the start sit in its middle (tiles `itemWidth` wide).
    static float CentringShift(const std::vector<Engine::Vector3>& offsets, float viewWidth, float itemWidth);
};
