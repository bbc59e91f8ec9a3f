/*
 * Keeps one live state per player and machine, built from the store's saved text and shared
 * through weak references, so it lasts as long as somebody holds it. Ending a spin either adopts
 * the new text or rewinds the spinner to the last stored one, then hands back the waiting work.
 */
#include "devserver/MachineStates.h"

#include "devserver/PlayerStore.h"

namespace Devserver {

SharedMachine::SharedMachine(std::unique_ptr<MachineSpinner> spinner, std::string stored)
    : spinner_(std::move(spinner)), stored_(std::move(stored)) {
    spinner_->LoadPersist(stored_);
}

std::vector<std::function<void()>> SharedMachine::EndSpin(bool stored, std::string state) {
    if (stored)
        stored_ = std::move(state);
    else
        spinner_->LoadPersist(stored_);  // what was decided was never kept
    busy_ = false;
    std::vector<std::function<void()>> work;
    // The swap leaves the queue empty, so queued work is handed out once.
    work.swap(waiting_);
    return work;
}

std::shared_ptr<SharedMachine> MachineStates::Open(int64_t uid, const std::string& machine,
                                                   SpinnerFactory& spinners, PlayerStore& store) {
    std::lock_guard lock(mutex_);
    const auto key = std::make_pair(uid, machine);
    if (auto it = open_.find(key); it != open_.end()) {
        if (auto held = it->second.lock()) return held;
    }
    // Expired entries go only here, when a state is about to be opened.
    std::erase_if(open_, [](const auto& entry) { return entry.second.expired(); });
    auto spinner = spinners.Open(machine);
    if (!spinner) return nullptr;
    auto state = std::make_shared<SharedMachine>(std::move(spinner), store.MachineData(uid, machine));
    open_[key] = state;
    return state;
}

}  // namespace Devserver
