#pragma once
// The bet, line, auto-spin and experience-bar arithmetic of the machine screen's controls. Pure,
// and safe on empty lists and zero divisors.
#include <cstdint>
#include <optional>
#include <vector>

#include "slotmath/data/DataManager.h"

namespace Zeph::Slot {

using IntList = std::vector<std::int32_t>;

// The starting bet per line: the first allowed bet, replaced by the highest one below
// cash / (betMultiple x lines). A betMultiple or line count of 0 puts no limit on the bet. 0 with
// no allowed bet.
std::int32_t StartBetPerLine(std::int64_t cash, std::int32_t betMultiple, std::int32_t lines,
                             const IntList& allowed);
// The first allowed bet above `bet` in list order; `bet` itself when there is none.
std::int32_t NextBet(std::int32_t bet, const IntList& allowed);
// The first allowed bet below `bet` going from the last; `bet` itself at the lowest.
std::int32_t PreviousBet(std::int32_t bet, const IntList& allowed);
// Lines one up (at most maxLines) or one down (at least 1).
std::int32_t NextLines(std::int32_t lines, std::int32_t maxLines);
std::int32_t PreviousLines(std::int32_t lines);

// The level of the first level-table row whose `column` is above `value`.
std::optional<std::int64_t> UnlockLevel(const Data::LevelTable& table, std::size_t column,
                                        std::int64_t value);
inline constexpr std::size_t kBetColumn = 6;   // highest bet per line of a level
inline constexpr std::size_t kAutoColumn = 7;  // highest auto-spin count of a level
// The auto-spin tip's level for `buttons` count buttons of which `allowed` are open; none when all
// are open or none is (no last allowed count to compare with).
std::optional<std::int64_t> AutoSpinUnlockLevel(const Data::LevelTable& table, const IntList& allowed,
                                                std::size_t buttons);

// An experience bar fill in thousandths: (exp - low) x 1000 / (high - low), held to 0..1000; a
// level whose two thresholds are equal shows a full bar.
std::int32_t ExpFill(std::int64_t exp, std::int64_t low, std::int64_t high);

// An auto-spin count button's name read as its count; 0 when it is not a decimal number.
std::int32_t CountFromName(const std::string& name);

}  // namespace Zeph::Slot
