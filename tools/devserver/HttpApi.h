#pragma once
// The HTTP API of the local server: every endpoint the client calls, answering in the envelope.
// Requests that need the session read the "uid"/"skey" cookie and are refused without a valid one.
#include <memory>
#include <string>
#include <vector>

#include "devserver/AddressQuota.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"

namespace httplib {
class Server;
}

namespace Devserver {

class PlayerStore;

class HttpApi {
  public:
    // staticDir holds gd/, gab_android/ and face/ for the downloads; lobby, the machines' tiles.
    HttpApi(PlayerStore& store, std::string staticDir, std::vector<MachineInfo> lobby,
            std::string giftCode = Rules::kDefaultGiftCode);
    void Register(httplib::Server& server);
    // New accounts (guest or Facebook) one client address may make in an hour; the records its
    // players may store in that hour follow the rules' bounds. Called before Register.
    void SetGuestsPerAddressHour(int guests);

  private:
    std::unique_ptr<AddressQuota> quota_;
    PlayerStore& store_;
    std::string staticDir_;
    std::vector<MachineInfo> lobby_;
    std::string giftCode_;
};

// The asset-bundle file extension of "/static/gab_android/" + id + "_" + version + extension.
inline constexpr const char* kAssetBundleExtension = ".gab";
// The client version this server expects; older clients are offered an update.
inline constexpr const char* kCurrentClientVersion = "3.1.9";

}  // namespace Devserver
