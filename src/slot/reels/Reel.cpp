/*
 * Keeps the tiles of one reel in position order while they roll. Both messages carry a LineParam:
 * RollItems rotates the list and starts the moves at once, while UpAllItems waits a frame and
 * starts them without changing the order. The moving itself is done by each tile in
 * ReelItem::TweenMoveTo().
 */
#include "slot/reels/Reel.h"

#include <string>

#include "platform/engine/Log.h"
#include "slot/reels/ReelItem.h"

namespace Zeph::Slot {

Reel::Reel() {
    RegisterMessage("RollItems", &Reel::RollItems);
    RegisterMessage("UpAllItems", &Reel::UpAllItems);
}

ReelItem* Reel::item(int position) const {
    if (position < 0 || position >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(position)].get();
}

void Reel::RollItems(LineParam param) {
    const int n = param.rollCount;
    if (n <= 0 || n > static_cast<int>(items.size())) {
        Engine::Log::Error("Reel " + std::to_string(idx) + ": roll of " + std::to_string(n) +
                           " tiles, the reel has " + std::to_string(items.size()));
        return;
    }
    // The tiles are checked before anything changes, so a missing one leaves the order and the idx
    // values as they were.
    for (int e = 0; e < n; ++e) {
        if (!items[static_cast<std::size_t>(e)]) {
            Engine::Log::Error("Reel " + std::to_string(idx) + ": tile " + std::to_string(e) + " is gone");
            return;
        }
    }
    std::vector<Engine::Ref<ReelItem>> rolled;
    rolled.reserve(static_cast<std::size_t>(n));
    for (int e = 1; e < n; ++e) {
        ReelItem* tile = items[static_cast<std::size_t>(e)].get();
        tile->idx = e - 1;
        rolled.emplace_back(tile);
    }
    ReelItem* bottom = items[0].get();
    bottom->idx = n - 1;
    // The bottom tile first jumps to cell n, one above the top, so that its move to n - 1 runs
    // downwards like the others: with n = 4 it is put at 4 and then goes to 3.
    bottom->MoveTo(n);
    rolled.emplace_back(bottom);
    items = std::move(rolled);

    // A stop meant for another reel is a plain step here.
    const int moveType =
        param.moveType == LineParam::kStop && param.idx != idx ? LineParam::kRollStep : param.moveType;
    for (int e = 0; e < n; ++e)
        items[static_cast<std::size_t>(e)]->TweenMoveTo(e, moveType);
}

void Reel::UpAllItems(LineParam param) {
    StartCoroutine(UpNextFrame(param));
}

Engine::Routine Reel::UpNextFrame(LineParam param) {
    co_await Engine::NextFrame();
    const int count = std::min(param.rollCount, static_cast<int>(items.size()));
    for (int i = 0; i < count; ++i) {
        if (ReelItem* tile = items[static_cast<std::size_t>(i)].get()) tile->TweenMoveTo(i, param.moveType);
    }
}

}  // namespace Zeph::Slot
