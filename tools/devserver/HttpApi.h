#pragma once
// The HTTP API of the local server: every endpoint the client calls, answering in the envelope.
// Requests that need the session read the "uid"/"skey" cookie and are refused without a valid one.
// The routes and their handlers are listed in ApiRoutes.h.
#include <functional>
#include <string>
#include <vector>

#include "devserver/ApiRoutes.h"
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
    // seed fixes the lobby wheel's turns (0: from the system's entropy).
    HttpApi(PlayerStore& store, std::string staticDir, std::vector<MachineInfo> lobby,
            std::string giftCode = Rules::kDefaultGiftCode, uint64_t seed = 0);
    void Register(httplib::Server& server);
    void SetReceiptVerifier(ReceiptVerifier verifier) { ctx_.verifier = std::move(verifier); }
    // Where the lobby wheel stops (0 to kWheelSectors - 1); tests fix it.
    void SetWheelSectors(std::function<int()> sectors) { ctx_.wheelSector = std::move(sectors); }
    // New accounts (guest or Facebook) one client address may make in an hour; the records its
    // players may store in that hour follow the rules' bounds. Called before Register.
    void SetGuestsPerAddressHour(int guests);
    // What the route handlers are given.
    ApiContext& context() { return ctx_; }

  private:
    ApiContext ctx_;
};

}  // namespace Devserver
