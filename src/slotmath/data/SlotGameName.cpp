/*
 * Turns a SlotGameName into text by using its number as an index, so the table must keep the
 * enumeration's order.
 */
#include "slotmath/data/SlotGameName.h"

#include <array>

namespace Zeph::Data {

std::string_view SlotGameNameText(SlotGameName name) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "RUZAVEZIRUD",   "LUCKYVEGAS", "PIRATE", "CANDYMAGIC", "FORESTADVENTURE", "CLASSIC7", "ZERIREV",
        "MYTHSOFGREECE", "VAMPIRE",    "EGYPT",  "ICEFIRE",    "WITCH",           "s10"};
    // A negative value becomes a huge index and so also gives the empty text.
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace Zeph::Data
