#pragma once
// Which machine engine a screen or the spin simulator asks for.
#include <cstdint>
#include <string_view>

namespace Zeph::Data {

enum class SlotGameName : int32_t {
    RUZAVEZIRUD = 0,
    LUCKYVEGAS = 1,
    PIRATE = 2,
    CANDYMAGIC = 3,
    FORESTADVENTURE = 4,
    CLASSIC7 = 5,
    ZERIREV = 6,
    MYTHSOFGREECE = 7,
    VAMPIRE = 8,
    EGYPT = 9,
    ICEFIRE = 10,
    WITCH = 11,
    s10 = 12,
};

// The enumerator's name ("PIRATE"), as log lines print it; "" for a value outside the enumeration.
std::string_view SlotGameNameText(SlotGameName name);

}  // namespace Zeph::Data
