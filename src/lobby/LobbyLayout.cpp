/*
 * Computes tile positions as plain arithmetic without touching the scene: ProcessLobbyDatas pads
 * and places the entries, and CentringShift then works on the offsets it returned.
 */
#include "lobby/LobbyLayout.h"

#include <algorithm>
#include <cmath>

// Truncates toward zero: with startX -290, a 1024 x 768 screen gives 1.333 / 1.775 * -270 =
// -202.8, so -202. Without a height startX is returned as it is.
int LobbyLayout::AdjustStartX(int startX, float screenWidth, float screenHeight) {
    if (screenHeight <= 0) return startX;
    return static_cast<int>(std::trunc(screenWidth / screenHeight / DESIGN_ASPECT * (startX + 20)));
}

bool LobbyLayout::IsBig(std::int32_t size) {
    return (size & 0xFFFF) > 2;
}

// Four or five entries become six and none becomes two. Small tiles fill a column from top to
// bottom: from startX -270 they land at (-270, 110), (-270, -110), (-32, 110).
std::vector<Engine::Vector3> LobbyLayout::ProcessLobbyDatas(std::vector<LobbyItemData>& items, int startX) {
    const std::size_t n = items.size();
    const std::size_t cells = n - n % 2 + 2;
    while (items.size() < cells) {
        LobbyItemData filler;
        filler.type = LobbyItemType::ComingSoon;
        items.push_back(filler);
    }
    std::vector<Engine::Vector3> offsets;
    offsets.reserve(items.size());
    int column = 0, row = 0;
    for (LobbyItemData& item : items) {
        if (item.size == 0) item.size = LobbyItemData::DEFAULT_SIZE;
        offsets.push_back({static_cast<float>(startX + column * itemx),
                           static_cast<float>(row == 0 ? itemy_half : -itemy_half), 0});
        if (IsBig(item.size)) {
            ++column;
        } else {
            row = 1 - row;
            if (row == 0) ++column;
        }
    }
    return offsets;
}

// Three columns from x = -270 in a view 800 wide with tiles of 230 all fit; the shift is -238 +
// 270 = 32, which puts them at -238, 0 and 238.
float LobbyLayout::CentringShift(const std::vector<Engine::Vector3>& offsets, float viewWidth,
                                 float itemWidth) {
    if (offsets.empty()) return 0;
    float first = offsets.front().x, last = first;
    for (const auto& o : offsets) {
        first = std::min(first, o.x);
        last = std::max(last, o.x);
    }
    const int columns = static_cast<int>(std::lround((last - first) / itemx)) + 1;
    const int room = static_cast<int>(std::floor((viewWidth - itemWidth) / itemx)) + 1;
    const int shown = std::clamp(room, 1, columns);
    return -static_cast<float>(shown - 1) * itemx / 2 - first;
}
