#pragma once
// The socket protocol of one connection: verify, heartbeat, entering and leaving a machine's table,
// spins, table chat. Frames arrive one at a time from the connection's reader; replies and table
// notifications leave through Peer. A connection must verify (message 11) before anything else.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devserver/Frame.h"
#include "devserver/GameWorld.h"

namespace Zeph::Protocol::slot {
class SlotSpinAck;
}

namespace Devserver {

class ClientSession {
  public:
    ClientSession(GameWorld& world, Peer& peer, std::weak_ptr<Peer> self);
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    void OnFrame(const RawFrame& frame);
    // The connection ended (also mid-frame); the seat is given up.
    void OnClosed();

  private:
    void Verify(const std::string& body);
    void InitGame(const std::string& body);
    void Join(const std::string& machine, bool withInitAck);
    void Quit(bool reply);
    void Spin(const std::string& body);
    void TableChat(const std::string& body);
    void GetData(const std::string& body);
    void DailyWins();
    void LeaveTable();
    void RefuseUnverified(uint32_t msgId);
    int64_t CurrentChips();
    void RefuseShort(Zeph::Protocol::slot::SlotSpinAck& ack, int64_t chips);

    GameWorld& world_;
    Peer& peer_;
    std::weak_ptr<Peer> self_;
    std::optional<Player> player_;  // set once verified
    std::string machine_;
    std::string tableId_;
    int seat_ = -1;
    std::unique_ptr<MachineSpinner> spinner_;
    bool warnedUnverified_ = false;
    bool closed_ = false;
};

}  // namespace Devserver
