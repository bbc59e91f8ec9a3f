#pragma once
// The one implementation of ISpinResult: a plain in-memory record of one spin.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "slotmath/result/Arithmetic.h"
#include "slotmath/result/Bet.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::Data {

class SpinResult final : public ISpinResult {
  public:
    // The bet (and the chips the spin costs until a free or present spin clears it) is
    // betUnit x betLines.
    SpinResult(std::int32_t spinNum, std::int32_t betUnit, std::int32_t betLines);
    SpinResult(std::int32_t spinNum, const Bet& bet) : SpinResult(spinNum, bet.perLine, bet.lines) {}
    // As newly constructed with these arguments, but still referring to the matrix and line-win
    // arrays it was given, so a record can serve spin after spin without allocating.
    void Reset(std::int32_t spinNum, std::int32_t betUnit, std::int32_t betLines) {
        // Field by field, as the constructor leaves them: no temporary record, no reference counts.
        _payToken = SaturatingMul32(betUnit, betLines);
        _betAmountToken = _payToken;
        _betUnit = betUnit;
        _betLines = betLines;
        _spinNumber = spinNum;
        if (_miniGameResults) _miniGameResults.reset();
        _totalLine = 0;
        _totalLinePayout = 0;
        _totalPayout = 0;
        _totalMiniGamePayout = 0;
        _knownLineTotal = -1;
        _presentSpinRemaining = 0;
        _bonusPayout = 0;
        _bonus = 0;
        _scatters = 0;
        _freeSpinsRemaining = 0;
        _freeCount = 0;
        _lineWinsEnd = kAllLineWins;
        _isFreeSpin = false;
        _hasTrustC = false;
    }
    // The line wins from end on are known to be 0 (an engine that keeps its line wins knows where
    // the last win lies), so CalculatePayout need not read them. Reset forgets it.
    void LineWinsEnd(std::int32_t end) { _lineWinsEnd = end; }
    // The sum of the line multiples, when the engine worked it out as it evaluated the lines:
    // CalculatePayout then takes it instead of reading the line wins again. A negative total says
    // nothing is known. Reset forgets it.
    void KnownLineTotal(std::int64_t total) { _knownLineTotal = total; }

    const std::optional<MiniGameResultList>& MiniGameResults() const override { return _miniGameResults; }
    void MiniGameResults(std::optional<MiniGameResultList> value) override {
        _miniGameResults = std::move(value);
    }
    std::int64_t TotalLine() const override { return _totalLine; }
    void TotalLine(std::int64_t value) override { _totalLine = value; }
    const std::shared_ptr<SymbolMatrix>& Matrix() const override { return _matrix; }
    void Matrix(std::shared_ptr<SymbolMatrix> value) override { _matrix = std::move(value); }
    const std::shared_ptr<LineWinArray>& LineWins() const override { return _lineWins; }
    void LineWins(std::shared_ptr<LineWinArray> value) override { _lineWins = std::move(value); }
    std::int32_t BonusPayout() const override { return _bonusPayout; }
    void BonusPayout(std::int32_t value) override { _bonusPayout = value; }
    std::int64_t TotalPayout() const override { return _totalPayout; }
    void TotalPayout(std::int64_t value) override { _totalPayout = value; }
    std::int64_t TotalLinePayout() const override { return _totalLinePayout; }
    void TotalLinePayout(std::int64_t value) override { _totalLinePayout = value; }
    std::int64_t TotalMiniGamePayout() const override { return _totalMiniGamePayout; }
    void TotalMiniGamePayout(std::int64_t value) override { _totalMiniGamePayout = value; }
    std::int32_t AmoutToken() const override { return _betAmountToken; }
    std::int32_t BetUnit() const override { return _betUnit; }
    std::int32_t BetLines() const override { return _betLines; }
    // The two above as the one bet the spin played.
    Bet PlacedBet() const { return {.lines = _betLines, .perLine = _betUnit}; }
    std::int32_t SpinNumber() const override { return _spinNumber; }
    bool TrustC() const override { return _hasTrustC; }
    std::int32_t FreeCount() const override { return _freeCount; }
    bool FreeSpin() const override { return _isFreeSpin; }
    void FreeSpin(bool value) override { _isFreeSpin = value; }
    std::int32_t FreeSpinRemaining() const override { return _freeSpinsRemaining; }
    void FreeSpinRemaining(std::int32_t value) override { _freeSpinsRemaining = value; }
    std::int32_t Bonus() const override { return _bonus; }
    void Bonus(std::int32_t value) override { _bonus = value; }
    std::int32_t Scatter() const override { return _scatters; }
    void Scatter(std::int32_t value) override { _scatters = value; }
    std::int32_t PayToken() const override { return _payToken; }
    void PayToken(std::int32_t value) override { _payToken = value; }
    std::int32_t PresentSpinRemaining() const override { return _presentSpinRemaining; }
    void PresentSpinRemaining(std::int32_t value) override { _presentSpinRemaining = value; }

    void addMiniResult(std::shared_ptr<IMiniGameResult> result) override;
    std::int32_t TryGetTotalLines() const override;
    // Totals the lines into TotalLine and TotalLinePayout and adds the line payout to
    // TotalPayout (which is not cleared first); then, when the spin has bonus results, recounts
    // TotalMiniGamePayout and adds the chip-paying ones to TotalPayout, adds free-play results'
    // spins to FreeCount and raises TrustC for a delayed trusted result.
    void CalculatePayout() override {
        // A line that did not win is 0 and adds 0: no branch on it, most lines lose. The chips are
        // the sum times the bet per line, in 64 bits so a large bet on a large multiple cannot wrap.
        const std::int64_t totalLine = _knownLineTotal >= 0 ? _knownLineTotal : SumLineWins();
        _totalLine = totalLine;
        _totalLinePayout = totalLine * _betUnit;
        _totalPayout += _totalLinePayout;
        if (_miniGameResults) AddMiniGamePayouts();
    }

  private:
    static constexpr std::int32_t kAllLineWins = std::numeric_limits<std::int32_t>::max();
    // The line wins below the known end, summed.
    std::int64_t SumLineWins() const;
    // The bonus results' part of CalculatePayout.
    void AddMiniGamePayouts();

    std::int32_t _payToken = 0;
    std::int32_t _betAmountToken = 0;
    std::int32_t _betUnit = 0;
    std::int32_t _betLines = 0;
    std::int32_t _spinNumber = 0;
    std::shared_ptr<LineWinArray> _lineWins;
    std::shared_ptr<SymbolMatrix> _matrix;
    std::optional<MiniGameResultList> _miniGameResults;
    // From here on, every field Reset puts back, together so the compiler merges the stores.
    std::int64_t _totalLine = 0;
    std::int64_t _totalLinePayout = 0;
    std::int64_t _totalPayout = 0;
    std::int64_t _totalMiniGamePayout = 0;
    std::int64_t _knownLineTotal = -1;
    std::int32_t _presentSpinRemaining = 0;
    std::int32_t _bonusPayout = 0;
    std::int32_t _bonus = 0;
    std::int32_t _scatters = 0;
    std::int32_t _freeSpinsRemaining = 0;
    std::int32_t _freeCount = 0;
    std::int32_t _lineWinsEnd = kAllLineWins;
    bool _isFreeSpin = false;
    bool _hasTrustC = false;
};

}  // namespace Zeph::Data
