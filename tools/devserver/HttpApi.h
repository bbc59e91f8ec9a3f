#pragma once
// The HTTP API of the local server: every endpoint the client calls, answering in the envelope.
// Requests that need the session read the "uid"/"skey" cookie and are refused without a valid one.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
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

// What a genuine receipt names: the product bought and the store's transaction, and the offer
// the purchase was made for (the developer payload's "offer"; empty for a plain pack).
struct VerifiedReceipt {
    std::string productId;
    std::string transactionId;
    std::string offer;
};
// Checks a purchase proof with the store that issued it: what a genuine receipt names, else
// nullopt. Without one no proof counts as verified.
using ReceiptVerifier = std::function<std::optional<VerifiedReceipt>(
    const std::string& type, const std::string& purchase, const std::string& signature)>;

class HttpApi {
  public:
    // staticDir holds gd/, gab_android/ and face/ for the downloads; lobby, the machines' tiles.
    // seed fixes the lobby wheel's turns (0: from the system's entropy).
    HttpApi(PlayerStore& store, std::string staticDir, std::vector<MachineInfo> lobby,
            std::string giftCode = Rules::kDefaultGiftCode, uint64_t seed = 0);
    void Register(httplib::Server& server);
    void SetReceiptVerifier(ReceiptVerifier verifier) { verifier_ = std::move(verifier); }
    // Where the lobby wheel stops (0 to kWheelSectors - 1); tests fix it.
    void SetWheelSectors(std::function<int()> sectors) { wheelSector_ = std::move(sectors); }
    // New accounts (guest or Facebook) one client address may make in an hour; the records its
    // players may store in that hour follow the rules' bounds. Called before Register.
    void SetGuestsPerAddressHour(int guests);

  private:
    int NextWheelSector();
    void RegisterWheelAndDeals(httplib::Server& server);

    std::unique_ptr<AddressQuota> quota_;
    PlayerStore& store_;
    std::string staticDir_;
    std::vector<MachineInfo> lobby_;
    std::string giftCode_;
    ReceiptVerifier verifier_;
    std::function<int()> wheelSector_;
    std::mutex rngMutex_;
    std::mt19937_64 rng_;
};

// The asset-bundle file extension of "/static/gab_android/" + id + "_" + version + extension.
inline constexpr const char* kAssetBundleExtension = ".gab";
// The client version this server expects; older clients are offered an update.
inline constexpr const char* kCurrentClientVersion = "3.1.9";

}  // namespace Devserver
