// The player-value slots of the data facade: chips, experience and per-user values of the data agent.
#include "core/store/DataStoreAgent.h"
#include "slotmath/data/GameManager.h"

namespace Zeph::Data {

int64_t GameManager::GetUserChip() {
    auto* agent = DataStoreAgent::Instance();
    return agent ? agent->getUserChip() : -1;
}

void GameManager::ModifyUserChip(int64_t delta, const std::string& /*comment*/) {
    // Every credit of the slot math goes into the change log the lobby uploads.
    if (auto* agent = DataStoreAgent::Instance()) agent->modifyUserChip(delta, true);
}

int64_t GameManager::GetUserExp() {
    auto* agent = DataStoreAgent::Instance();
    return agent ? agent->getUserExp() : 0;
}

void GameManager::SetUserExp(int64_t exp) {
    if (auto* agent = DataStoreAgent::Instance()) agent->setUserExp(exp);
}

void GameManager::IncUserExp(int64_t delta) {
    if (auto* agent = DataStoreAgent::Instance()) agent->incUserExp(delta);
}

int64_t GameManager::GetLGameData(const std::string& key) {
    auto* agent = DataStoreAgent::Instance();
    const auto value = agent ? agent->GetUserExtraConfLong(key) : std::nullopt;
    return value.value_or(-1);
}

void GameManager::SetLGameData(const std::string& key, int64_t value) {
    if (auto* agent = DataStoreAgent::Instance()) agent->SetUserExtraConfLong(key, value);
}

int32_t GameManager::GetUserConfigInt(const std::string& key) {
    auto* agent = DataStoreAgent::Instance();
    const auto value = agent ? agent->GetUserExtraConf(key) : std::nullopt;
    return value.value_or(0);
}

void GameManager::SetUserConfigInt(const std::string& key, int32_t value) {
    if (auto* agent = DataStoreAgent::Instance()) agent->SetUserExtraConf(key, value);
}

}  // namespace Zeph::Data
