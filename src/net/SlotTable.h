#pragma once
// One session's seat at a slot table: the join flag, seat and player count, the spin counter and
// the awaited spin, the latest acknowledgement of each kind, the room's player list and the
// notification queues. The receive thread writes them through the On... receivers; the screens
// read them on the main thread. Requests go out on the owning session's connection.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "net/LockedList.h"
#include "net/protocol/slot.pb.h"
#include "slotmath/result/Bet.h"

namespace Zeph::Net {

class SocketSession;
using PlayerList = LockedList<Protocol::slot::PlayerInfo>;

class SlotTable {
  public:
    explicit SlotTable(SocketSession& session) : session_(session) {}
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    void SendSpinReq(const Data::Bet& bet);
    void ClearSlotSpinData();
    void SlotQuitTableReq();
    void ClearRoomPlayerInfo();
    // True once a successful join acknowledgement has been taken in whole: table id, seat,
    // players, room list and machine data are in place before it reads true.
    bool IsJoinTableAck() const { return isJoinTableAck_.load(std::memory_order_acquire); }

    // The stored acknowledgements; none until one arrived.
    std::shared_ptr<const Protocol::slot::SlotJoinTableAck> JoinAck() const { return joinTableAck_.Get(); }
    std::shared_ptr<const Protocol::slot::SlotGetDataAck> DataAck() const { return getDataAck_.Get(); }
    std::shared_ptr<const Protocol::slot::SlotSpinAck> SpinAck() const { return spinAck_.Get(); }
    // The last spin request could not be written: the spin fails without waiting for a reply.
    // Cleared by ClearSlotSpinData.
    bool IsSpinRequestLost() const { return spinRequestLost_; }
    // Told of every request of the session that was not written.
    void OnRequestLost(std::int32_t msgId);
    // The screen gave up waiting for the last spin's reply: a reply for it that comes later is
    // dropped, and the connection is replaced (and the table left) before the next spin. Main thread.
    void OnSpinTimedOut();
    // The id of the last spin request, and of the spin whose reply is awaited (0: none). A reply
    // is taken only for the awaited spin and only once; every other one is dropped and logged.
    std::int32_t LastSpinId() const { return spinCounter_; }
    std::int32_t AwaitedSpinId() const { return awaitedSpin_; }

    std::shared_ptr<PlayerList> GetUsersInRoom(std::int32_t roomId) const;
    std::shared_ptr<Protocol::slot::PlayerInfo> GetPlayerInfoByUID(const std::string& uid) const;
    std::shared_ptr<Protocol::slot::PlayerInfo> GetPlayerInfoBySeatNO(std::int32_t seatno) const;

    LockedList<Protocol::slot::SlotJoinTableNtf>& JoinTableNtfs() { return joinTableNtfList_; }
    LockedList<Protocol::slot::SlotQuitTableNtf>& QuitTableNtfs() { return quitTableNtfList_; }
    LockedList<Protocol::slot::SlotSpinResultNtf>& SpinResultNtfs() { return slotSpinResultNtf_; }

    std::string TableId() const;
    std::int32_t SeatNo() const { return seatNo_; }
    std::int32_t PlayersCount() const { return playersCount_; }

    // Back to the state of a new session, but for the spin counter: spin ids stay unique.
    void ResetState();

    // The table's messages as they arrive (receive thread), each with its body.
    void OnJoinTableAck(const std::string& body);
    void OnGetDataAck(const std::string& body);
    void OnSpinAck(const std::string& body);
    void OnQuitTableAck(const std::string& body);
    void OnJoinTableNtf(const std::string& body);
    void OnQuitTableNtf(const std::string& body);
    void OnSpinResultNtf(const std::string& body);

  private:
    // As for join notifications: only those of the table of the stored join acknowledgement count.
    bool IsOwnTable(const std::string& tableId) const;

    SocketSession& session_;
    Latest<Protocol::slot::SlotJoinTableAck> joinTableAck_;
    Latest<Protocol::slot::SlotGetDataAck> getDataAck_;
    Latest<Protocol::slot::SlotSpinAck> spinAck_;
    mutable std::mutex tableIdMutex_;
    std::string tableId_;
    std::shared_ptr<PlayerList> playersInRoom_ = std::make_shared<PlayerList>();
    LockedList<Protocol::slot::SlotJoinTableNtf> joinTableNtfList_;
    LockedList<Protocol::slot::SlotQuitTableNtf> quitTableNtfList_;
    LockedList<Protocol::slot::SlotSpinResultNtf> slotSpinResultNtf_;
    std::atomic<bool> isJoinTableAck_{false};
    std::atomic<std::int32_t> seatNo_{0};
    std::atomic<std::int32_t> playersCount_{0};
    std::atomic<bool> spinRequestLost_{false};
    std::atomic<std::int32_t> spinCounter_{0};  // never reset: ids stay unique
    std::atomic<std::int32_t> awaitedSpin_{0};
};

}  // namespace Zeph::Net
