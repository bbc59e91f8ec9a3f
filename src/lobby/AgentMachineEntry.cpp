#include "lobby/AgentMachineEntry.h"

#include "core/store/DataStoreAgent.h"

bool AgentMachineEntry::EnterMachine(const std::string& machineId) {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent || agent->isLoading) return false;
    agent->LoadScene(machineId, 1);
    return agent->isLoading;  // set only when a scene load started
}
