/*
 * Finds the data facade of the current engine context and forwards each operation to its callback
 * slot. Every forwarder tests its slot first, because calling an empty std::function throws
 * std::bad_function_call.
 */
#include "slotmath/data/DataManager.h"

#include "platform/engine/Context.h"

namespace Zeph::Data {

// One per engine context: an engine reset unbinds the facade and drops its caches.
DataManager& DataManager::Instance() {
    // The temporary shared pointer ends here, so the reference relies on the context still holding
    // the facade. Code that may outlive a reset should keep Shared() instead.
    return *Shared();
}

std::shared_ptr<DataManager> DataManager::Shared() {
    return Engine::Context::Current().Service<DataManager>();
}

bool DataManager::ReadDataFile(const std::string& file, std::vector<uint8_t>& data) const {
    // Cleared before the slot is tested, so a reused buffer holds no earlier file when nothing is
    // bound.
    data.clear();
    return readDataFile ? readDataFile(file, data) : false;
}
bool DataManager::IsInShield() const {
    return isInShield ? isInShield() : false;
}
bool DataManager::IsShieldSpin(int32_t Amount) const {
    return isShieldSpin ? isShieldSpin(Amount) : false;
}
int64_t DataManager::GetUserChip() const {
    return getUserChip ? getUserChip() : -1;
}
void DataManager::ModifyUserChip(int64_t delta, const std::string& comment) const {
    // With no slot bound the change is dropped silently, and the caller gets no sign of it.
    if (modifyUserChip) modifyUserChip(delta, comment);
}
int64_t DataManager::GetUserExp() const {
    return getUserExp ? getUserExp() : -1;
}
void DataManager::SetUserExp(int64_t exp) const {
    if (setUserExp) setUserExp(exp);
}
void DataManager::IncUserExp(int64_t delta) const {
    if (incUserExp) incUserExp(delta);
}
void DataManager::OutputLog(const std::string& text) const {
    if (outputLog) outputLog(text);
}
int64_t DataManager::GetGameDataLong(const std::string& key) const {
    return getGameDataLong ? getGameDataLong(key) : -1;
}
void DataManager::SetGameDataLong(const std::string& key, int64_t value) const {
    if (setGameDataLong) setGameDataLong(key, value);
}
int32_t DataManager::GetUserConfigInt(const std::string& key) const {
    // An unbound slot reads as 0, which can't be told from a stored 0.
    return getUserConfigInt ? getUserConfigInt(key) : 0;
}
void DataManager::SetUserConfigInt(const std::string& key, int32_t value) const {
    if (setUserConfigInt) setUserConfigInt(key, value);
}
std::optional<int32_t> DataManager::GetInterSceneParamInt(const std::string& key) const {
    // nullopt keeps a missing parameter distinct from one whose value is 0.
    return getInterSceneParamInt ? getInterSceneParamInt(key) : std::nullopt;
}
void DataManager::ClearInterSceneParamInt(const std::string& key) const {
    if (clearInterSceneParamInt) clearInterSceneParamInt(key);
}
void DataManager::GetAsyncParamIntData(const std::string& key,
                                       std::function<void(std::optional<int32_t>)> action) const {
    // With no slot bound, action is never called, not even with nullopt, so a caller must not
    // depend on a reply arriving.
    if (getAsyncParamIntData) getAsyncParamIntData(key, std::move(action));
}

}  // namespace Zeph::Data
