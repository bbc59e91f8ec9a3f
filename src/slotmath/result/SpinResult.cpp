/*
 * Holds the parts of a spin record that loop over line wins or bonus results. CalculatePayout in
 * the header calls SumLineWins when no line total is known, then AddMiniGamePayouts when a bonus
 * list exists.
 */
#include "slotmath/result/SpinResult.h"

#include <algorithm>

#include "slotmath/result/Arithmetic.h"
#include "slotmath/result/CorvaneCodes.h"

namespace Zeph::Data {

// Members initialise in declaration order, so _payToken must stay declared before _betAmountToken,
// which copies it.
SpinResult::SpinResult(std::int32_t spinNum, std::int32_t betUnit, std::int32_t betLines)
    : _payToken(SaturatingMul32(betUnit, betLines)),
      _betAmountToken(_payToken),
      _betUnit(betUnit),
      _betLines(betLines),
      _spinNumber(spinNum) {}

void SpinResult::addMiniResult(std::shared_ptr<IMiniGameResult> result) {
    if (!_miniGameResults) _miniGameResults.emplace();
    _miniGameResults->push_back(std::move(result));
}

// Reads the whole array, whatever end or total the engine announced, and saturates the sum.
std::int32_t SpinResult::TryGetTotalLines() const {
    if (!_lineWins) return 0;
    std::int64_t sum = 0;
    for (const std::int64_t win : *_lineWins) {
        if (win != 0) sum += CorvaneCodes::CORVANE_LINE_GET_DATA(win);
    }
    return SaturateToInt32(sum);
}

std::int64_t SpinResult::SumLineWins() const {
    if (!_lineWins) return 0;
    std::int64_t total = 0;
    // A negative end counts as 0 and one past the array as its size, so the loop stays inside it.
    const std::size_t end = std::min(_lineWins->size(), static_cast<std::size_t>(std::max(_lineWinsEnd, 0)));
    const std::int64_t* wins = _lineWins->data();
    for (std::size_t l = 0; l < end; ++l)
        total += CorvaneCodes::CORVANE_LINE_GET_DATA(wins[l]);
    return total;
}

void SpinResult::AddMiniGamePayouts() {
    // Only this total restarts; the overall payout and the free count build on what they already
    // hold.
    _totalMiniGamePayout = 0;
    for (const auto& mini : *_miniGameResults) {
        if (!mini) continue;
        switch (mini->ResultType()) {
            case MiniGameResultType::TOKEN:
            case MiniGameResultType::DELAYTOKEN:
            case MiniGameResultType::BONUS:
                // A TOKEN result of 50 raises both totals by 50.
                _totalMiniGamePayout += mini->TotalPayout();
                _totalPayout += mini->TotalPayout();
                break;
            case MiniGameResultType::FREEPLAY:
            case MiniGameResultType::DELAYFREEPLAY:
                // Free-play kinds add spins, not chips: a BonusPayout of 10 means 10 more.
                _freeCount = SaturateToInt32(static_cast<std::int64_t>(_freeCount) + mini->BonusPayout());
                break;
            case MiniGameResultType::DELAYTOKENTRUSTC:
                // Raises the flag only; this kind's payout enters neither total.
                _hasTrustC = true;
                break;
            default:
                break;
        }
    }
}

}  // namespace Zeph::Data
