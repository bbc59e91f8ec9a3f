/*
 * Converts bonus kinds to their wire names and back by scanning one shared table, so both
 * directions always agree.
 */
#include "slotmath/result/MiniGameResultType.h"

#include <array>
#include <utility>

namespace Zeph::Data {
namespace {

// The count must match the entries. A larger one would add STAR entries with an empty name, and
// parsing an empty text would then give STAR.
constexpr std::array<std::pair<MiniGameResultType, std::string_view>, 11> kNames{{
    {MiniGameResultType::STAR, "STAR"},
    {MiniGameResultType::BONUS, "BONUS"},
    {MiniGameResultType::PRIOR_PRIZEPOT, "PRIOR_PRIZEPOT"},
    {MiniGameResultType::PRIZEPOT, "PRIZEPOT"},
    {MiniGameResultType::TOKEN, "TOKEN"},
    {MiniGameResultType::DELAYTOKEN, "DELAYTOKEN"},
    {MiniGameResultType::DELAYTOKENTRUSTC, "DELAYTOKENTRUSTC"},
    {MiniGameResultType::FREEPLAY, "FREEPLAY"},
    {MiniGameResultType::DELAYFREEPLAY, "DELAYFREEPLAY"},
    {MiniGameResultType::FREEMANUALPLAY, "FREEMANUALPLAY"},
    {MiniGameResultType::NEWMINIGAME, "NEWMINIGAME"},
}};

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view MiniGameResultTypeName(MiniGameResultType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) return name;
    }
    return {};
}

// Case matters: "TOKEN" is found, "token" is not.
std::optional<MiniGameResultType> ParseMiniGameResultType(std::string_view text) {
    for (const auto& [value, name] : kNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace Zeph::Data
