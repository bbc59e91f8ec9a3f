#pragma once
// The slot-table part of the protocol: joining, leaving, persisted machine data, spins and the
// table's notifications. Handlers run on the receive thread and keep the latest acknowledgement
// of each kind, the room's player list and the notification queues in the current session's
// SlotTable; the screens read them on the main thread through these calls.
#include <cstdint>
#include <memory>
#include <string>

#include "net/SlotTable.h"
#include "net/SocketSession.h"
#include "net/protocol/slot.pb.h"
#include "slotmath/result/Bet.h"

namespace Zeph::Net {

class SlotProtoHandler {
  public:
    static void InitProtoHandler();

    static void SendSpinReq(const Data::Bet& bet) { Table().SendSpinReq(bet); }
    static void ClearSlotSpinData() { Table().ClearSlotSpinData(); }
    static void SlotQuitTableReq(const std::string& /*userId*/ = {}) { Table().SlotQuitTableReq(); }
    static void ClearRoomPlayerInfo() { Table().ClearRoomPlayerInfo(); }
    // True once a successful join acknowledgement has been taken in whole: table id, seat,
    // players, room list and machine data are in place before it reads true.
    static bool IsJoinTableAck() { return Table().IsJoinTableAck(); }

    // The stored acknowledgements; none until one arrived.
    static std::shared_ptr<const Protocol::slot::SlotJoinTableAck> _joinTableAck() {
        return Table().JoinAck();
    }
    static std::shared_ptr<const Protocol::slot::SlotGetDataAck> _getDataAck() { return Table().DataAck(); }
    static std::shared_ptr<const Protocol::slot::SlotSpinAck> _spinAck() { return Table().SpinAck(); }
    // The last spin request could not be written: the spin fails without waiting for a reply.
    // Cleared by ClearSlotSpinData.
    static bool IsSpinRequestLost() { return Table().IsSpinRequestLost(); }
    // Told by the session facade of every request that was not written.
    static void OnRequestLost(std::int32_t msgId) { Table().OnRequestLost(msgId); }
    // The screen gave up waiting for the last spin's reply: a reply for it that comes later is
    // dropped, and the connection is replaced (and the table left) before the next spin. Main thread.
    static void OnSpinTimedOut() { Table().OnSpinTimedOut(); }
    // The id of the last spin request, and of the spin whose reply is awaited (0: none). A reply
    // is taken only for the awaited spin and only once; every other one is dropped and logged.
    static std::int32_t LastSpinId() { return Table().LastSpinId(); }
    static std::int32_t AwaitedSpinId() { return Table().AwaitedSpinId(); }

    static std::shared_ptr<PlayerList> GetUsersInRoom(std::int32_t roomId) {
        return Table().GetUsersInRoom(roomId);
    }
    static std::shared_ptr<Protocol::slot::PlayerInfo> GetPlayerInfoByUID(const std::string& uid) {
        return Table().GetPlayerInfoByUID(uid);
    }
    static std::shared_ptr<Protocol::slot::PlayerInfo> GetPlayerInfoBySeatNO(std::int32_t seatno) {
        return Table().GetPlayerInfoBySeatNO(seatno);
    }

    static LockedList<Protocol::slot::SlotJoinTableNtf>& GetSlotJoinTableNtf() {
        return Table().JoinTableNtfs();
    }
    static LockedList<Protocol::slot::SlotQuitTableNtf>& GetSlotQuitTableNtf() {
        return Table().QuitTableNtfs();
    }
    static LockedList<Protocol::slot::SlotSpinResultNtf>& GetSlotSpinResultNtf() {
        return Table().SpinResultNtfs();
    }

    static std::string TableId() { return Table().TableId(); }
    static std::int32_t SeatNo() { return Table().SeatNo(); }
    static std::int32_t PlayersCount() { return Table().PlayersCount(); }

    // Back to the state of process start (the handlers stay registered).
    static void ResetState() { Table().ResetState(); }

    // Handlers, public for the dispatcher's table and tests.
    static void JoinTableAck(std::uint32_t /*msgId*/, const std::string& body) {
        Table().OnJoinTableAck(body);
    }
    static void SlotGetDataAck(std::uint32_t /*msgId*/, const std::string& body) {
        Table().OnGetDataAck(body);
    }
    static void SlotSpinAck(std::uint32_t /*msgId*/, const std::string& body) { Table().OnSpinAck(body); }
    static void SlotQuitTableAck(std::uint32_t /*msgId*/, const std::string& body) {
        Table().OnQuitTableAck(body);
    }
    static void SlotJoinTableNtf(std::uint32_t /*msgId*/, const std::string& body) {
        Table().OnJoinTableNtf(body);
    }
    static void SlotQuitTableNtf(std::uint32_t /*msgId*/, const std::string& body) {
        Table().OnQuitTableNtf(body);
    }
    static void SlotSpinResultNtf(std::uint32_t /*msgId*/, const std::string& body) {
        Table().OnSpinResultNtf(body);
    }

  private:
    static SlotTable& Table() { return SocketSession::Current().Slots(); }
};

}  // namespace Zeph::Net
