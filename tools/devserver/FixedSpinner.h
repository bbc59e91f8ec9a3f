#pragma once
// A spinner with scripted results, cycling through a list: for tests and for running the server
// before a machine's engine is available.
#include <vector>

#include "devserver/Spinner.h"

namespace Devserver {

struct ScriptedSpin {
    int64_t lineMultiple = 0;  // paid on the first bet line, in bets per line
    int freeSpinsAwarded = 0;  // free spins that follow this spin
    int64_t bonusChips = 0;    // chips of one "TOKEN" bonus result
    bool noResult = false;     // the engine gives nothing (a fault)
    int64_t potChips = 0;      // chips this spin puts into the machine's pot (kept as "pot")
    bool paysPot = false;      // the pot is paid as a "TOKEN" bonus result, and emptied
};

class FixedSpinnerFactory : public SpinnerFactory {
  public:
    explicit FixedSpinnerFactory(std::vector<ScriptedSpin> script = {ScriptedSpin{}}, BetLimits limits = {});
    std::unique_ptr<MachineSpinner> Open(const std::string& machineId) override;
    // Unlocked from the start, bets from 1 to the limits given.
    std::optional<MachineTerms> Terms(const std::string& machineId) override;

  private:
    std::vector<ScriptedSpin> script_;
    BetLimits limits_;
};

}  // namespace Devserver
