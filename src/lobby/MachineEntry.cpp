/*
 * Shares one machine entry through the current engine context: Wire replaces the held entry, and
 * Current hands out a non-owning pointer to it.
 */
#include "lobby/MachineEntry.h"

#include "platform/engine/Context.h"

namespace MachineEntry {
namespace {

struct State {
    std::shared_ptr<IMachineEntry> entry;
};

State& Links() {
    return *Engine::Context::Current().Service<State>();
}

}  // namespace

void Wire(std::shared_ptr<IMachineEntry> entry) {
    Links().entry = std::move(entry);
}

IMachineEntry* Current() {
    return Links().entry.get();
}

}  // namespace MachineEntry
