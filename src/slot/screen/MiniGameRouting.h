#pragma once
// Which bonus results of a spin play before the win lines and which after them, and what the
// results after the lines still credit. Pure.
#include <cstdint>
#include <vector>

#include "slotmath/result/IMiniGameResult.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::Slot {

struct MiniGameRoute {
    Data::MiniGameResultList before;
    Data::MiniGameResultList after;
    std::int64_t tokens = 0;     // chips of the results before the lines
    std::int32_t freeCount = 0;  // free spins of the free-play results
};

MiniGameRoute RouteMiniGameResults(const Data::MiniGameResultList& results);
// True when every result is a prize pot (they play with the top bar in place).
bool IsShowTop(const Data::MiniGameResultList& results);

struct AfterLinesCredit {
    std::int64_t credit = 0;  // chips not inside the reply's totals: credited now
    std::int64_t shown = 0;   // chips the win label shows (credited plus already counted)
};
// Delayed trusted tokens are outside the reply's totalMiniGamePayout and are credited here;
// delayed tokens are already inside it and are only shown.
AfterLinesCredit AfterLinesTotals(const Data::MiniGameResultList& after);

}  // namespace Zeph::Slot
