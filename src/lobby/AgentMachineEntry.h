#pragma once
// Entering a machine through the data agent's scene loading: the init-game request, then the
// machine's scene, from the client or from its downloaded bundle.
#include "lobby/MachineEntry.h"

class AgentMachineEntry final : public IMachineEntry {
  public:
    bool EnterMachine(const std::string& machineId) override;
};
