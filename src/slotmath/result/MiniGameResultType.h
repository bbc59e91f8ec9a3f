#pragma once
// How a bonus result is paid and when the machine screen plays it. The server names the kind by
// the enumerator's text, so the names are wire vocabulary.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zeph::Data {

enum class MiniGameResultType : std::int32_t {
    STAR = 0,
    BONUS = 1,
    PRIOR_PRIZEPOT = 2,
    PRIZEPOT = 3,
    TOKEN = 4,
    DELAYTOKEN = 5,
    DELAYTOKENTRUSTC = 6,
    FREEPLAY = 7,
    DELAYFREEPLAY = 8,
    FREEMANUALPLAY = 9,
    NEWMINIGAME = 10,
};

// The enumerator's name ("TOKEN"); empty for a value outside the enumeration.
std::string_view MiniGameResultTypeName(MiniGameResultType type);
// The kind whose name is exactly text; none for an unknown text.
std::optional<MiniGameResultType> ParseMiniGameResultType(std::string_view text);

}  // namespace Zeph::Data
