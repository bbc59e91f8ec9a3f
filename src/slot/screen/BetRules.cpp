/*
 * Works out bets, line counts, unlock levels and bar fills from the values passed in and keeps
 * nothing between calls. The bet searches walk the allowed list from one end and stop at the first
 * match, so they give the nearest step only when the list ascends. AutoSpinUnlockLevel feeds the
 * last allowed count to UnlockLevel.
 */
#include "slot/screen/BetRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Zeph::Slot {

std::int32_t StartBetPerLine(std::int64_t cash, std::int32_t betMultiple, std::int32_t lines,
                             const IntList& allowed) {
    if (allowed.empty()) return 0;
    std::int32_t bet = allowed.front();
    const double divisor = static_cast<double>(betMultiple) * static_cast<double>(lines);
    if (divisor <= 0.0) return cash > 0 ? allowed.back() : bet;
    const double limit = static_cast<double>(cash) / divisor;
    for (auto it = allowed.rbegin(); it != allowed.rend(); ++it) {
        // The bet must be strictly below the whole-number limit: cash 1000, multiple 1 and 20
        // lines give 50, so from 10, 50, 100 the pick is 10.
        if (static_cast<double>(*it) < std::trunc(limit)) return *it;
    }
    return bet;
}

std::int32_t NextBet(std::int32_t bet, const IntList& allowed) {
    for (const std::int32_t a : allowed)
        if (a > bet) return a;
    return bet;
}

std::int32_t PreviousBet(std::int32_t bet, const IntList& allowed) {
    for (auto it = allowed.rbegin(); it != allowed.rend(); ++it)
        if (*it < bet) return *it;
    return bet;
}

std::int32_t NextLines(std::int32_t lines, std::int32_t maxLines) {
    // The outer max wins, so a maxLines of 0 still gives 1.
    return std::max(1, std::min(lines + 1, maxLines));
}

std::int32_t PreviousLines(std::int32_t lines) {
    return std::max(1, lines - 1);
}

std::optional<std::int64_t> UnlockLevel(const Data::LevelTable& table, std::size_t column,
                                        std::int64_t value) {
    for (const auto& row : table)
        if (row.size() > column && !row.empty() && row[column] > value) return row[0];
    return std::nullopt;
}

std::optional<std::int64_t> AutoSpinUnlockLevel(const Data::LevelTable& table, const IntList& allowed,
                                                std::size_t buttons) {
    if (allowed.empty() || allowed.size() >= buttons) return std::nullopt;
    return UnlockLevel(table, kAutoColumn, allowed.back());
}

std::int32_t ExpFill(std::int64_t exp, std::int64_t low, std::int64_t high) {
    if (high <= low) return 1000;
    // With thresholds 100 and 300, exp 150 gives 50 x 1000 / 200 = 250.
    const std::int64_t fill = (exp - low) * 1000 / (high - low);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(fill, 0, 1000));
}

std::int32_t CountFromName(const std::string& name) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be used up: "12x" parses as 12 but stops early and gives 0.
    if (error != std::errc{} || end != name.data() + name.size()) return 0;
    return value;
}

}  // namespace Zeph::Slot
