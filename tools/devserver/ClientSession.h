#pragma once
// The socket protocol of one connection: verify, heartbeat, entering and leaving a machine's table,
// spins, table chat, in-game friends. Frames arrive one at a time from the connection's reader; replies and
// table notifications leave through Peer. A connection must verify (message 11) before anything else.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "devserver/Frame.h"
#include "devserver/GameWorld.h"
#include "net/protocol/friend.pb.h"
#include "net/protocol/slot.pb.h"

namespace Devserver {

class ClientSession {
  public:
    // Runs the rest of a frame's work where the connection's frames run, and then lets the next
    // frame in; dropped when the connection has gone. Callable from any thread.
    using Continue = std::function<void(std::function<void()>)>;

    ClientSession(GameWorld& world, Peer& peer, std::weak_ptr<Peer> self, Continue next);
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // False while the frame's work goes on (a spin waits for its commit): the next frame must wait
    // for the work's Continue.
    bool OnFrame(const RawFrame& frame);
    // True while a frame's work goes on: the frames after it wait.
    bool waiting() const { return waiting_; }
    // The connection ended (also mid-frame); the seat is given up.
    void OnClosed();

  private:
    // A decided spin waiting for its commit.
    struct PendingSpin {
        Zeph::Protocol::slot::SlotSpinAck ack;
        SpinOutcome outcome;
        int64_t cost = 0;
        int64_t balanceBefore = 0;  // as read before the spin
        int64_t uid = 0;
        std::string machine;
        std::shared_ptr<SharedMachine> state;
        std::string persist;     // the machine state as this spin left it
        int bigWinMultiple = 0;  // the machine's big win, in bets per line
    };
    // What every stored spin leaves, on the thread that committed it: its bonus counters and its
    // line in the log.
    static void RecordSettled(PlayerStore& store, SpinLog& spinLog, const PendingSpin& spin,
                              const SpinSettlement& settled);

    void Handle(const RawFrame& frame);
    void FinishSpin(PendingSpin& spin, const SpinSettlement& settled);
    void Verify(const std::string& body);
    void InitGame(const std::string& body);
    void Join(const std::string& machine, bool withInitAck);
    void Quit(bool reply);
    void Spin(const std::string& body);
    void TableChat(const std::string& body);
    void GetData(const std::string& body);
    void DailyWins();
    // Friend messages 1101 to 1111 (ClientSessionFriends.cpp).
    void Friend(uint32_t msgId, const std::string& body);
    void FillPlayerInfo(const Player& p, Zeph::Protocol::friend_::PlayerInfo& out);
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
    // The player's state on the machine, shared with the player's other connections seated there,
    // and what the machine's terms say (fixed for the machine, so read once when seated).
    std::shared_ptr<SharedMachine> machineState_;
    BetLimits limits_;
    int bigWinMultiple_ = 0;
    std::vector<std::vector<int>> restingMatrix_;
    Continue next_;
    bool waiting_ = false;  // a spin waits for its commit
    bool warnedUnverified_ = false;
    // Frames that are not a message, and messages of ids this server does not handle: the first is
    // logged, the rest counted and told once when the connection ends.
    int64_t undecodable_ = 0;
    int64_t unhandled_ = 0;
    bool closed_ = false;
};

}  // namespace Devserver
