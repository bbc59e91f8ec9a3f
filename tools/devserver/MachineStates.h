#pragma once
// One copy of each player's state on a machine (owed free spins, pots, counters), shared by every
// connection of that player seated there. A spin is decided on it and stored with the balance in
// one transaction; until that commit is told, the next spin on the same state waits, so two
// connections can neither play an owed spin twice nor write over each other's counters.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Spinner.h"

namespace Devserver {

class PlayerStore;

class SharedMachine {
  public:
    SharedMachine(std::unique_ptr<MachineSpinner> spinner, std::string stored);
    SharedMachine(const SharedMachine&) = delete;
    SharedMachine& operator=(const SharedMachine&) = delete;

    // Everything below is used with the lock held.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }
    MachineSpinner& spinner() { return *spinner_; }
    // The state as last committed (a JSON object text).
    const std::string& stored() const { return stored_; }
    // True while a decided spin waits for its commit.
    bool busy() const { return busy_; }
    // Marks a decided spin as waiting for its commit.
    void BeginSpin() { busy_ = true; }
    // Queues work to run once the spin in flight has been told (on the committing thread).
    void RunAfterSpin(std::function<void()> work) { waiting_.push_back(std::move(work)); }
    // The commit of the spin in flight was told: a stored spin's state becomes the stored one, any
    // other puts the spinner back to the stored state. Returns the work that waited for it, to run
    // once the lock is released.
    std::vector<std::function<void()>> EndSpin(bool stored, std::string state);

  private:
    std::mutex mutex_;
    std::unique_ptr<MachineSpinner> spinner_;
    std::string stored_;
    bool busy_ = false;
    std::vector<std::function<void()>> waiting_;
};

class MachineStates {
  public:
    // The state of the player on the machine: the one a connection already holds, else opened from
    // the factory and the store. nullptr for a machine the factory does not run.
    std::shared_ptr<SharedMachine> Open(int64_t uid, const std::string& machine, SpinnerFactory& spinners,
                                        PlayerStore& store);

  private:
    std::mutex mutex_;
    // Held by the connections seated there and by spins in flight; forgotten when none holds it.
    std::map<std::pair<int64_t, std::string>, std::weak_ptr<SharedMachine>> open_;
};

}  // namespace Devserver
