#pragma once
// The exact base-game line return of a machine: the expected payout multiple of one pay line per unit
// of bet per line, worked out from the reel strips and the pay table. Every pay line sees the same
// per-reel symbol distribution (each row of a reel shows each strip entry equally often), so this is
// also the return to player of a paid spin on any number of lines, before bonus games.
#include <cstdint>

#include "slotmath/config/ConfigData.h"

namespace Zeph::Data {

struct LineReturnFigures {
    double expectedMultiple = 0;  // mean payout multiple of one line (the return, 0.95 = 95 %)
    double winProbability = 0;    // chance that one given line wins
    double secondMoment = 0;      // mean square of a line's multiple, for the spread of a simulation
};

// Uses the same rules as the reel engine: wilds substitute for symbols 1 to 8 and multiply by their
// multiplier byte; the jackpot symbol pays from three on row 8; five wilds pay row 8, column 4.
// Requires a configuration that passes ConfigData::Validate.
LineReturnFigures ExactLineReturn(const IntListListList& reels, const IntListList& payTable);

}  // namespace Zeph::Data
