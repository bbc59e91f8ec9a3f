#pragma once
// The slot-table part of the protocol: joining, leaving, persisted machine data, spins and the
// table's notifications. Handlers run on the receive thread and keep the latest acknowledgement
// of each kind, the room's player list and the notification queues; the screens read them on the
// main thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "net/LockedList.h"
#include "net/protocol/slot.pb.h"

namespace Zeph::Net {

using PlayerList = LockedList<Protocol::slot::PlayerInfo>;

class SlotProtoHandler {
  public:
    static void InitProtoHandler();

    static void SendSpinReq(std::int32_t betLines, std::int32_t betUnit);
    static void ClearSlotSpinData();
    static void SlotQuitTableReq(const std::string& userId = {});
    static void ClearRoomPlayerInfo();
    // True once a successful join acknowledgement has been taken in whole: table id, seat,
    // players, room list and machine data are in place before it reads true.
    static bool IsJoinTableAck() { return _isJoinTableAck.load(std::memory_order_acquire); }

    // The stored acknowledgements; none until one arrived.
    static std::shared_ptr<const Protocol::slot::SlotJoinTableAck> _joinTableAck();
    static std::shared_ptr<const Protocol::slot::SlotGetDataAck> _getDataAck();
    static std::shared_ptr<const Protocol::slot::SlotSpinAck> _spinAck();
    // The last spin request could not be written: the spin fails without waiting for a reply.
    // Cleared by ClearSlotSpinData.
    static bool IsSpinRequestLost() { return spinRequestLost_; }
    // Told by the session facade of every request that was not written.
    static void OnRequestLost(std::int32_t msgId);
    // The screen gave up waiting for the last spin's reply: a reply for it that comes later is
    // dropped, and the connection is replaced (and the table left) before the next spin. Main thread.
    static void OnSpinTimedOut();
    // The id of the last spin request, and of the spin whose reply is awaited (0: none). A reply
    // is taken only for the awaited spin and only once; every other one is dropped and logged.
    static std::int32_t LastSpinId() { return spinCounter_; }
    static std::int32_t AwaitedSpinId() { return awaitedSpin_; }

    static std::shared_ptr<PlayerList> GetUsersInRoom(std::int32_t roomId);
    static std::shared_ptr<Protocol::slot::PlayerInfo> GetPlayerInfoByUID(const std::string& uid);
    static std::shared_ptr<Protocol::slot::PlayerInfo> GetPlayerInfoBySeatNO(std::int32_t seatno);

    static LockedList<Protocol::slot::SlotJoinTableNtf>& GetSlotJoinTableNtf();
    static LockedList<Protocol::slot::SlotQuitTableNtf>& GetSlotQuitTableNtf();
    static LockedList<Protocol::slot::SlotSpinResultNtf>& GetSlotSpinResultNtf();

    static std::string TableId();
    static std::int32_t SeatNo() { return _seatNo; }
    static std::int32_t PlayersCount() { return _playersCount; }

    // Back to the state of process start (the handlers stay registered).
    static void ResetState();

    // Handlers, public for the dispatcher's table and tests.
    static void JoinTableAck(std::uint32_t msgId, const std::string& body);
    static void SlotGetDataAck(std::uint32_t msgId, const std::string& body);
    static void SlotSpinAck(std::uint32_t msgId, const std::string& body);
    static void SlotQuitTableAck(std::uint32_t msgId, const std::string& body);
    static void SlotJoinTableNtf(std::uint32_t msgId, const std::string& body);
    static void SlotQuitTableNtf(std::uint32_t msgId, const std::string& body);
    static void SlotSpinResultNtf(std::uint32_t msgId, const std::string& body);

  private:
    static inline std::atomic<bool> _isJoinTableAck{false};
    static inline std::atomic<std::int32_t> _seatNo{0};
    static inline std::atomic<std::int32_t> _playersCount{0};
    static inline std::atomic<bool> spinRequestLost_{false};
    static inline std::atomic<std::int32_t> spinCounter_{0};  // never reset: ids stay unique
    static inline std::atomic<std::int32_t> awaitedSpin_{0};
};

}  // namespace Zeph::Net
