#pragma once
// What every socket session shares: the player file, the machine tables, the spin engines, each
// player's machine states and the set of verified connections that system notices go to.
#include <memory>
#include <mutex>
#include <vector>

#include "devserver/MachineStates.h"
#include "devserver/Peer.h"
#include "devserver/PlayerStore.h"
#include "devserver/SpinLog.h"
#include "devserver/Spinner.h"
#include "devserver/TableRegistry.h"

namespace Devserver {

class GameWorld {
  public:
    GameWorld(PlayerStore& store, SpinnerFactory& spinners) : store_(store), spinners_(spinners) {}

    PlayerStore& store() { return store_; }
    SpinnerFactory& spinners() { return spinners_; }
    TableRegistry& tables() { return tables_; }
    MachineStates& machines() { return machines_; }
    SpinLog& spinLog() { return spinLog_; }

    void AddOnline(const std::weak_ptr<Peer>& peer, int64_t uid = 0);
    void RemoveOnline(const Peer* peer);
    // Whether a verified connection of the player is open; a message to each of them.
    bool IsOnline(int64_t uid);
    void SendToPlayer(int64_t uid, uint32_t msgId, const google::protobuf::MessageLite& body);
    // Sends to every verified connection, as a notice: the body is serialized once, and each
    // connection may hold it briefly to send with its next frame.
    void Broadcast(uint32_t msgId, const google::protobuf::MessageLite& body);

  private:
    PlayerStore& store_;
    SpinnerFactory& spinners_;
    TableRegistry tables_;
    MachineStates machines_;
    SpinLog spinLog_;
    std::mutex onlineMutex_;
    struct Online {
        std::weak_ptr<Peer> peer;
        int64_t uid = 0;
    };
    std::vector<Online> online_;
};

}  // namespace Devserver
