#include "net/SlotProtoHandler.h"

#include "net/NetEvents.h"
#include "net/ProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol::slot;
using Protocol::slot::PlayerInfo;

struct TableState {
    Latest<Protocol::slot::SlotJoinTableAck> joinTableAck;
    Latest<Protocol::slot::SlotGetDataAck> getDataAck;
    Latest<Protocol::slot::SlotSpinAck> spinAck;
    std::mutex tableIdMutex;
    std::string tableId;
    std::shared_ptr<PlayerList> playersInRoom = std::make_shared<PlayerList>();
    LockedList<Protocol::slot::SlotJoinTableNtf> joinTableNtfList;
    LockedList<Protocol::slot::SlotQuitTableNtf> quitTableNtfList;
    LockedList<Protocol::slot::SlotSpinResultNtf> slotSpinResultNtf;
};

TableState& state() {
    static TableState s;
    return s;
}

}  // namespace

void SlotProtoHandler::InitProtoHandler() {
    ProtoHandler::RegisterHandler(MSGID_JOIN_TABLE_ACK, &JoinTableAck);
    ProtoHandler::RegisterHandler(MSGID_GET_DATA_ACK, &SlotGetDataAck);
    ProtoHandler::RegisterHandler(MSGID_SPIN_ACK, &SlotSpinAck);
    ProtoHandler::RegisterHandler(MSGID_JOIN_TABLE_NTF, &SlotJoinTableNtf);
    ProtoHandler::RegisterHandler(MSGID_SPIN_RESULT_NTF, &SlotSpinResultNtf);
    ProtoHandler::RegisterHandler(MSGID_QUIT_TABLE_NTF, &SlotQuitTableNtf);
    ProtoHandler::RegisterHandler(MSGID_QUIT_TABLE_ACK, &SlotQuitTableAck);
}

void SlotProtoHandler::SendSpinReq(std::int32_t betLines, std::int32_t betUnit) {
    Engine::Log::Info("SendSpinReq betLines: " + std::to_string(betLines) +
                      " betUnit: " + std::to_string(betUnit));
    if (StarmoorCasinoSDK::Client() != nullptr && !StarmoorCasinoSDK::isConnected()) {
        // Queued, it would leave after the reconnect, long after the screen gave up on its
        // reply, and the server would play a spin nobody sees. Fail this spin now instead.
        Engine::Log::Warning("SendSpinReq: not connected, spin request not sent");
        spinRequestLost_ = true;
        return;
    }
    auto req = std::make_shared<SlotSpinReq>();
    req->set_betlines(betLines);
    req->set_betunit(betUnit);
    StarmoorCasinoSDK::SendProtoReq(MSGID_SPIN_REQ, std::move(req));
}

void SlotProtoHandler::ClearSlotSpinData() {
    state().spinAck.Set(nullptr);
    spinRequestLost_ = false;
}

void SlotProtoHandler::OnRequestLost(std::int32_t msgId) {
    if (msgId == MSGID_SPIN_REQ) spinRequestLost_ = true;
}

void SlotProtoHandler::SlotQuitTableReq(const std::string& /*userId*/) {
    ClearRoomPlayerInfo();
    StarmoorCasinoSDK::SendProtoReq(MSGID_QUIT_TABLE_REQ,
                                    std::make_shared<Protocol::slot::SlotQuitTableReq>());
}

void SlotProtoHandler::ClearRoomPlayerInfo() {
    _isJoinTableAck = false;
    state().joinTableAck.Set(nullptr);
    state().playersInRoom->Clear();
}

std::shared_ptr<const Protocol::slot::SlotJoinTableAck> SlotProtoHandler::_joinTableAck() {
    return state().joinTableAck.Get();
}
std::shared_ptr<const Protocol::slot::SlotGetDataAck> SlotProtoHandler::_getDataAck() {
    return state().getDataAck.Get();
}
std::shared_ptr<const Protocol::slot::SlotSpinAck> SlotProtoHandler::_spinAck() {
    return state().spinAck.Get();
}

std::shared_ptr<PlayerList> SlotProtoHandler::GetUsersInRoom(std::int32_t roomId) {
    return roomId == 0 ? state().playersInRoom : std::make_shared<PlayerList>();
}

std::shared_ptr<PlayerInfo> SlotProtoHandler::GetPlayerInfoByUID(const std::string& uid) {
    auto& list = *state().playersInRoom;
    std::lock_guard lock(list.mutex);
    for (const auto& p : list.items)
        if (p->userid() == uid) return p;
    return nullptr;
}

std::shared_ptr<PlayerInfo> SlotProtoHandler::GetPlayerInfoBySeatNO(std::int32_t seatno) {
    auto& list = *state().playersInRoom;
    std::lock_guard lock(list.mutex);
    for (const auto& p : list.items)
        if (p->seatno() == seatno) return p;
    return nullptr;
}

LockedList<Protocol::slot::SlotJoinTableNtf>& SlotProtoHandler::GetSlotJoinTableNtf() {
    return state().joinTableNtfList;
}
LockedList<Protocol::slot::SlotQuitTableNtf>& SlotProtoHandler::GetSlotQuitTableNtf() {
    return state().quitTableNtfList;
}
LockedList<Protocol::slot::SlotSpinResultNtf>& SlotProtoHandler::GetSlotSpinResultNtf() {
    return state().slotSpinResultNtf;
}

std::string SlotProtoHandler::TableId() {
    std::lock_guard lock(state().tableIdMutex);
    return state().tableId;
}

void SlotProtoHandler::ResetState() {
    ClearRoomPlayerInfo();
    ClearSlotSpinData();
    state().getDataAck.Set(nullptr);
    {
        std::lock_guard lock(state().tableIdMutex);
        state().tableId.clear();
    }
    _seatNo = 0;
    _playersCount = 0;
    state().joinTableNtfList.Clear();
    state().quitTableNtfList.Clear();
    state().slotSpinResultNtf.Clear();
}

void SlotProtoHandler::JoinTableAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotJoinTableAck>(body);
    state().joinTableAck.Set(ack);
    if (!ack) return;
    if (ack->result() != 0) {
        Events::Messenger::Broadcast<std::int32_t>(
            kEventMsgOnError, static_cast<std::int32_t>(ProtoErrorCode::JOIN_TABLE_ERROR));
        return;
    }
    _isJoinTableAck = true;
    {
        std::lock_guard lock(state().tableIdMutex);
        state().tableId = ack->tableid();
    }
    _seatNo = ack->seatno();
    _playersCount = ack->players_size();
    Engine::Log::Info("TableId: " + ack->tableid() + " SeatNo: " + std::to_string(ack->seatno()) +
                      " Players: " + std::to_string(ack->players_size()));
    state().getDataAck.Set(ack->has_slotdata()
                               ? std::shared_ptr<const Protocol::slot::SlotGetDataAck>(ack, &ack->slotdata())
                               : nullptr);
    {
        auto& list = *state().playersInRoom;
        std::lock_guard lock(list.mutex);
        list.items.clear();
        for (const auto& p : ack->players()) {
            list.items.push_back(std::make_shared<PlayerInfo>(p));
            Engine::Log::Info("tableAck: nickname" + p.nickname() + " SeatNo: " + std::to_string(p.seatno()) +
                              " chips: " + std::to_string(p.chips()));
        }
    }
    Events::Messenger::Broadcast(kEventJoinTableAck);
}

void SlotProtoHandler::SlotGetDataAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotGetDataAck>(body);
    state().getDataAck.Set(ack);
    if (ack && ack->result() == 0) Engine::Log::Info("persistData: " + ack->persistdata());
}

void SlotProtoHandler::SlotSpinAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotSpinAck>(body);
    state().spinAck.Set(ack);
    if (ack && ack->result() != 0) Engine::Log::Info("Spin Error: " + std::to_string(ack->result()));
}

void SlotProtoHandler::SlotQuitTableAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotQuitTableAck>(body);
    if (ack && ack->result() == 0)
        Engine::Log::Info("SlotQuitTableAck result: " + std::to_string(ack->result()));
}

void SlotProtoHandler::SlotJoinTableNtf(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<Protocol::slot::SlotJoinTableNtf>(body);
    if (!ntf) return;
    const auto joined = state().joinTableAck.Get();
    if (!joined) return;
    if (ntf->tableid() == joined->tableid()) {
        state().joinTableNtfList.Push(ntf);
        // The room list shares the notification's own player record.
        state().playersInRoom->Push(std::shared_ptr<PlayerInfo>(ntf, ntf->mutable_player()));
    }
    Events::Messenger::Broadcast(kEventUpdateNetNtf);
    Events::Messenger::Broadcast(kEventJoinTableAck);
    Engine::Log::Info("SlotJoinTableNtf : PlayerInfo: name" + ntf->player().nickname() +
                      " table: " + ntf->tableid());
}

namespace {

// As for join notifications: only those of the table of the stored join acknowledgement count.
bool IsOwnTable(const std::string& tableId) {
    const auto joined = state().joinTableAck.Get();
    return joined && joined->tableid() == tableId;
}

}  // namespace

void SlotProtoHandler::SlotQuitTableNtf(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<Protocol::slot::SlotQuitTableNtf>(body);
    if (!ntf || !IsOwnTable(ntf->tableid())) return;
    state().quitTableNtfList.Push(ntf);
    Events::Messenger::Broadcast(kEventUpdateNetNtf);
    Events::Messenger::Broadcast(kEventJoinTableAck);
    Engine::Log::Info("SlotQuitTableNtf : seatno" + std::to_string(ntf->seatno()) +
                      " table: " + ntf->tableid());
}

void SlotProtoHandler::SlotSpinResultNtf(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<Protocol::slot::SlotSpinResultNtf>(body);
    if (!ntf || !IsOwnTable(ntf->tableid())) return;
    auto& queue = state().slotSpinResultNtf;
    {
        std::lock_guard lock(queue.mutex);
        for (const auto& queued : queue.items) {
            if (queued->tableid() == ntf->tableid() && queued->seatno() == ntf->seatno()) {
                // One entry per seat: the newer spin replaces the older one's figures.
                queued->set_betchips(ntf->betchips());
                queued->set_winchips(ntf->winchips());
                Engine::Log::Info("_slotSpinResultNtf : seatno" + std::to_string(ntf->seatno()) + " table: " +
                                  ntf->tableid() + " betChips " + std::to_string(ntf->betchips()) +
                                  " winChips " + std::to_string(ntf->winchips()));
                return;
            }
        }
        queue.items.push_back(ntf);
    }
    Events::Messenger::Broadcast(kEventUpdateNetNtf);
}

}  // namespace Zeph::Net
