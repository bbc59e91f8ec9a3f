#pragma once
// One spin as everything outside this folder reaches it: the local engine fills it, the machine
// screen fills it from the server's reply, the bonus games and test screens read it. Each
// property is a getter and, where writable, a setter of the same name.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "slotmath/result/IMiniGameResult.h"
#include "slotmath/result/SymbolMatrix.h"

namespace Zeph::Data {

using MiniGameResultList = std::vector<std::shared_ptr<IMiniGameResult>>;
// One packed line win per pay line (see CorvaneCodes.h).
using LineWinArray = std::vector<std::int64_t>;

class ISpinResult {
  public:
    virtual ~ISpinResult() = default;

    // None while the spin has no bonus results (an empty list is a list, and is not the same).
    virtual const std::optional<MiniGameResultList>& MiniGameResults() const = 0;
    virtual void MiniGameResults(std::optional<MiniGameResultList> value) = 0;
    virtual std::int64_t TotalLine() const = 0;
    virtual void TotalLine(std::int64_t value) = 0;
    // Null until set. A local engine's result shares the engine's matrix and line wins, which the
    // engine's next spin overwrites: copy them to keep them longer.
    virtual const std::shared_ptr<SymbolMatrix>& Matrix() const = 0;
    virtual void Matrix(std::shared_ptr<SymbolMatrix> value) = 0;
    virtual const std::shared_ptr<LineWinArray>& LineWins() const = 0;
    virtual void LineWins(std::shared_ptr<LineWinArray> value) = 0;
    virtual std::int32_t BonusPayout() const = 0;
    virtual void BonusPayout(std::int32_t value) = 0;
    virtual std::int64_t TotalPayout() const = 0;
    virtual void TotalPayout(std::int64_t value) = 0;
    virtual std::int64_t TotalLinePayout() const = 0;
    virtual void TotalLinePayout(std::int64_t value) = 0;
    virtual std::int64_t TotalMiniGamePayout() const = 0;
    virtual void TotalMiniGamePayout(std::int64_t value) = 0;
    virtual std::int32_t AmoutToken() const = 0;
    virtual std::int32_t BetUnit() const = 0;
    virtual std::int32_t BetLines() const = 0;
    virtual std::int32_t SpinNumber() const = 0;
    virtual bool TrustC() const = 0;
    virtual std::int32_t FreeCount() const = 0;
    virtual bool FreeSpin() const = 0;
    virtual void FreeSpin(bool value) = 0;
    virtual std::int32_t FreeSpinRemaining() const = 0;
    virtual void FreeSpinRemaining(std::int32_t value) = 0;
    virtual std::int32_t Bonus() const = 0;
    virtual void Bonus(std::int32_t value) = 0;
    virtual std::int32_t Scatter() const = 0;
    virtual void Scatter(std::int32_t value) = 0;
    virtual std::int32_t PayToken() const = 0;
    virtual void PayToken(std::int32_t value) = 0;
    virtual std::int32_t PresentSpinRemaining() const = 0;
    virtual void PresentSpinRemaining(std::int32_t value) = 0;

    virtual void addMiniResult(std::shared_ptr<IMiniGameResult> result) = 0;
    // Sum of the line multiples (bits 0..31 of every non-zero line win).
    virtual std::int32_t TryGetTotalLines() const = 0;
    virtual void CalculatePayout() = 0;
};

}  // namespace Zeph::Data
