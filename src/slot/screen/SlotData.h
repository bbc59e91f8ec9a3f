#pragma once
// The machine screen's two plain records: the bet, balance and current spin's figures, and the
// free-spin run.
#include <cstdint>

#include "slotmath/result/Bet.h"

namespace Zeph::Slot {

struct SlotData {
    bool isInput = true;  // a spin may start
    std::int64_t _totalMiniGameToken = 0;
    std::int32_t _totalMiniGameFreeCount = 0;
    std::int32_t _betLines = 15;     // lines the next spin plays
    std::int32_t _betPerLines = 10;  // its bet per line
    std::int64_t _myCash = 0;        // the balance shown
    std::int64_t _lastMyCash = 0;    // where count-ups start
    std::int64_t _lastUserExp = 0;
    std::int64_t _totalWin = 0;
    std::int64_t _totalBet = 0;
    bool _has5OfAKind = false;
    bool _hasJackpot = false;

    // The next spin's bet, as the one record it travels in to the server and back.
    Data::Bet bet() const { return {.lines = _betLines, .perLine = _betPerLines}; }
};

struct FreePlayData {
    std::int32_t freePlayCount = 0;  // free spins left
    std::int32_t freeSpinTotal = 0;  // free spins of the current run
    std::int64_t freeTotalMoney = 0;
    bool isFreePlay = false;
};

}  // namespace Zeph::Slot
