/*
 * Serves the kits' interface by forwarding: chips go to the data agent, the invite allowance to a
 * misc integer file, and share texts come from constants. The class holds no state.
 */
#include "core/store/KitLocalDataStore.h"

#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"

void KitLocalDataStore::Start() {
    DataStoreAgent::Instance();
}

void KitLocalDataStore::AddChips(std::int64_t delta) {
    // Without an agent the chips are dropped silently.
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->modifyUserChip(delta, true);
}

std::optional<std::int32_t> KitLocalDataStore::InviteAllowance() const {
    return LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES);
}

void KitLocalDataStore::SetInviteAllowance(std::int32_t allowance) {
    LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES, allowance);
}

KitShareTexts KitLocalDataStore::ShareTexts() const {
    return {StoreKeys::linkName, StoreKeys::linkCaption, StoreKeys::linkDescription, StoreKeys::picUrl};
}
