#pragma once
// How the lobby enters a machine: one entry that the client wires at start-up to the machine
// screen. The link lives in the engine context, so Engine::Reset drops it with the rest.
#include <memory>
#include <string>

class IMachineEntry {
  public:
    virtual ~IMachineEntry() = default;
    // Starts entering the machine; false when it cannot be entered (no such machine, a scene
    // already loading).
    virtual bool EnterMachine(const std::string& machineId) = 0;
};

namespace MachineEntry {

void Wire(std::shared_ptr<IMachineEntry> entry);
// Null until wired.
IMachineEntry* Current();

}  // namespace MachineEntry
