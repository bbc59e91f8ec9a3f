/*
 * Builds the one context that the route handlers are given and hands it to the route table.
 * Handlers work on this object's own context, so it has to outlive the server's use of the routes.
 */
#include "devserver/HttpApi.h"

#include "devserver/GameTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/VipPage.h"

namespace Devserver {

HttpApi::HttpApi(PlayerStore& store, std::string staticDir, std::vector<MachineInfo> lobby,
                 std::string giftCode, uint64_t seed)
    : ctx_{store,
           nullptr,
           std::move(staticDir),
           LobbyTable(lobby),
           VipPageHtml(VipTable()),
           std::move(giftCode),
           {},
           {},
           {},
           std::mt19937_64(seed != 0 ? seed
                                     : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}())} {
    SetGuestsPerAddressHour(Rules::kGuestsPerAddressHour);
}

// Puts a new quota in place of the old one, along with anything that one had counted. Its hour is
// measured by the store's clock.
void HttpApi::SetGuestsPerAddressHour(int guests) {
    ctx_.quota = std::make_unique<AddressQuota>(
        [&store = ctx_.store] { return store.Now(); },
        AddressQuota::Limits{guests, Rules::kRecordsPerAddressHour, Rules::kRecordBytesPerAddressHour});
}

void HttpApi::Register(httplib::Server& server) {
    RegisterRoutes(server, ctx_);
}

}  // namespace Devserver
