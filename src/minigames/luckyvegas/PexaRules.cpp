/*
 * Builds the game's display texts from plain numbers, keeping no state between calls.
 */
#include "minigames/luckyvegas/PexaRules.h"

#include <cstdlib>

#include "platform/text/NumberFormat.h"

namespace Zeph::MiniGame::Pexa {

std::string N0(std::int64_t value) {
    return Text::Thousands(value);
}

std::string CasesToRemoveText(std::int32_t count) {
    return std::to_string(count) + " CARD" + (count == 1 ? "" : "S") + " TO REMOVE";
}

std::string ContinueText(std::int32_t roundNo, std::int32_t casesToOpen) {
    // From round 9 on casesToOpen is ignored; before that, a count of 4 ends in "4 CARDS TO
    // REMOVE".
    if (roundNo >= 9) return "IF YOU CONTINUE, YOU CAN REMOVE ONE CARD";
    return "IF YOU CONTINUE, YOU WILL HAVE " + CasesToRemoveText(casesToOpen);
}

}  // namespace Zeph::MiniGame::Pexa
