#pragma once
// Spins decided by the project's slot engine: one engine per player and machine, loaded from the
// built-in machine data files ("<dir>/<id>_9"). Each engine draws from a generator of its own,
// seeded from the factory's seed, so spins of different players need no common lock; loading an
// engine reads the shared machine data and is serialised.
#include <memory>
#include <mutex>
#include <string>

#include "devserver/Spinner.h"

namespace Devserver {

class EngineSpinnerFactory : public SpinnerFactory {
  public:
    // dataDir holds the machine data files; seed 0 seeds the generator from the system's entropy;
    // bonusDir holds each machine's bonus rules ("<id>.json").
    explicit EngineSpinnerFactory(std::string dataDir, uint64_t seed = 0,
                                  std::string bonusDir = std::string(MARZELLE_DATA_DIR) + "/machines/bonus");
    std::unique_ptr<MachineSpinner> Open(const std::string& machineId) override;
    // From the machine's data file: its unlock level, its bets per line and its pay lines.
    std::optional<MachineTerms> Terms(const std::string& machineId) override;

  private:
    // Called with dataLock_ held.
    uint64_t NextEngineSeed();

    std::mutex dataLock_;
    uint64_t seed_ = 0;
    std::string bonusDir_;
};

}  // namespace Devserver
