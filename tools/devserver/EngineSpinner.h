#pragma once
// Spins decided by the project's slot engine: one engine per player and machine, loaded from the
// built-in machine data files ("<dir>/<id>_9"). The engine's generator is process-wide and not
// thread-safe, so every spin of every player runs under one lock.
#include <memory>
#include <mutex>
#include <string>

#include "devserver/Spinner.h"

namespace Devserver {

class EngineSpinnerFactory : public SpinnerFactory {
  public:
    // dataDir holds the machine data files; seed 0 seeds the generator from the system's entropy.
    explicit EngineSpinnerFactory(std::string dataDir, uint64_t seed = 0);
    std::unique_ptr<MachineSpinner> Open(const std::string& machineId) override;
    // From the machine's data file: its unlock level, its bets per line and its pay lines.
    std::optional<MachineTerms> Terms(const std::string& machineId) override;

  private:
    std::shared_ptr<std::mutex> engineLock_;
};

}  // namespace Devserver
