#include "net/SlotTable.h"

#include <limits>

#include "net/NetEvents.h"
#include "net/ProtoHandler.h"
#include "net/SocketSession.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol::slot;
using Protocol::slot::PlayerInfo;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

void SlotTable::SendSpinReq(const Data::Bet& bet) {
    Engine::Log::Info("SendSpinReq betLines: " + std::to_string(bet.lines) +
                      " betUnit: " + std::to_string(bet.perLine));
    if (session_.Client() != nullptr && !session_.isConnected()) {
        // Queued, it would leave after the reconnect, long after the screen gave up on its
        // reply, and the server would play a spin nobody sees. Fail this spin now instead.
        Engine::Log::Warning("SendSpinReq: not connected, spin request not sent");
        spinRequestLost_ = true;
        return;
    }
    // Counted from 1; after 2^31-1 requests the count starts again at 1 (0 means "none").
    std::int32_t id = spinCounter_.load() % std::numeric_limits<std::int32_t>::max() + 1;
    spinCounter_ = id;
    awaitedSpin_ = id;  // before the request can leave, so its reply always finds it
    auto req = std::make_shared<SlotSpinReq>();
    req->set_betlines(bet.lines);
    req->set_betunit(bet.perLine);
    req->set_spinid(id);
    session_.SendProtoReq(MSGID_SPIN_REQ, std::move(req));
}

void SlotTable::ClearSlotSpinData() {
    spinAck_.Set(nullptr);
    // A spin that was still waiting is given up: its reply, should it come, is dropped.
    awaitedSpin_ = 0;
    spinRequestLost_ = false;
}

void SlotTable::OnSpinTimedOut() {
    const std::int32_t id = awaitedSpin_.exchange(0);
    Engine::Log::Warning("spin " + std::to_string(id) +
                         " had no reply in time; a late reply is dropped and the connection reopened");
    // The server may still answer on this connection, and a reply read after the next request
    // would pass for its result: start that request on a new connection. The server gives up the
    // seat with the old one, so the screen joins again.
    ClearRoomPlayerInfo();
    session_.Reconnect();
}

void SlotTable::OnRequestLost(std::int32_t msgId) {
    if (msgId != MSGID_SPIN_REQ) return;
    awaitedSpin_ = 0;
    spinRequestLost_ = true;
}

void SlotTable::SlotQuitTableReq() {
    ClearRoomPlayerInfo();
    // With the session closed (the client shutting down) there is nothing to send it on: the
    // server gives the seat up with the connection.
    if (!session_.Client()) return;
    session_.SendProtoReq(MSGID_QUIT_TABLE_REQ, std::make_shared<Protocol::slot::SlotQuitTableReq>());
}

void SlotTable::ClearRoomPlayerInfo() {
    isJoinTableAck_.store(false, std::memory_order_release);
    joinTableAck_.Set(nullptr);
    playersInRoom_->Clear();
}

std::shared_ptr<PlayerList> SlotTable::GetUsersInRoom(std::int32_t roomId) const {
    return roomId == 0 ? playersInRoom_ : std::make_shared<PlayerList>();
}

std::shared_ptr<PlayerInfo> SlotTable::GetPlayerInfoByUID(const std::string& uid) const {
    auto& list = *playersInRoom_;
    std::lock_guard lock(list.mutex);
    for (const auto& p : list.items)
        if (p->userid() == uid) return p;
    return nullptr;
}

std::shared_ptr<PlayerInfo> SlotTable::GetPlayerInfoBySeatNO(std::int32_t seatno) const {
    auto& list = *playersInRoom_;
    std::lock_guard lock(list.mutex);
    for (const auto& p : list.items)
        if (p->seatno() == seatno) return p;
    return nullptr;
}

std::string SlotTable::TableId() const {
    std::lock_guard lock(tableIdMutex_);
    return tableId_;
}

void SlotTable::ResetState() {
    ClearRoomPlayerInfo();
    ClearSlotSpinData();
    getDataAck_.Set(nullptr);
    {
        std::lock_guard lock(tableIdMutex_);
        tableId_.clear();
    }
    seatNo_ = 0;
    playersCount_ = 0;
    joinTableNtfList_.Clear();
    quitTableNtfList_.Clear();
    slotSpinResultNtf_.Clear();
}

void SlotTable::OnJoinTableAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotJoinTableAck>(body);
    joinTableAck_.Set(ack);
    if (!ack) return;
    if (ack->result() != 0) {
        Events::Messenger::Broadcast<std::int32_t>(
            kEventMsgOnError, static_cast<std::int32_t>(ProtoErrorCode::JOIN_TABLE_ERROR));
        return;
    }
    {
        std::lock_guard lock(tableIdMutex_);
        tableId_ = ack->tableid();
    }
    seatNo_ = ack->seatno();
    playersCount_ = ack->players_size();
    Engine::Log::Info("TableId: " + ack->tableid() + " SeatNo: " + std::to_string(ack->seatno()) +
                      " Players: " + std::to_string(ack->players_size()));
    getDataAck_.Set(ack->has_slotdata()
                        ? std::shared_ptr<const Protocol::slot::SlotGetDataAck>(ack, &ack->slotdata())
                        : nullptr);
    {
        auto& list = *playersInRoom_;
        std::lock_guard lock(list.mutex);
        list.items.clear();
        for (const auto& p : ack->players()) {
            list.items.push_back(std::make_shared<PlayerInfo>(p));
            Engine::Log::Info("tableAck: nickname" + p.nickname() + " SeatNo: " + std::to_string(p.seatno()) +
                              " chips: " + std::to_string(p.chips()));
        }
    }
    // Set last: the main thread that sees the player joined finds the whole table filled in.
    isJoinTableAck_.store(true, std::memory_order_release);
    Events::Messenger::Broadcast(kEventJoinTableAck);
}

void SlotTable::OnGetDataAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotGetDataAck>(body);
    getDataAck_.Set(ack);
    if (ack && ack->result() == 0) Engine::Log::Info("persistData: " + ack->persistdata());
}

void SlotTable::OnSpinAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotSpinAck>(body);
    if (!ack) return;  // nothing to take; the spin still waits for its reply
    // Only the reply to the spin being waited for is taken, and only once. A reply without an id
    // (a server that does not send it back) is taken as the waited spin's.
    std::int32_t awaited = awaitedSpin_.load();
    const bool taken = awaited != 0 && (!ack->has_spinid() || ack->spinid() == awaited) &&
                       awaitedSpin_.compare_exchange_strong(awaited, 0);
    if (!taken) {
        const std::string which = ack->has_spinid() ? "spin " + std::to_string(ack->spinid()) : "a spin";
        Engine::Log::Warning("spin reply for " + which + " dropped: " +
                             (awaited == 0 ? std::string("no spin is waiting")
                                           : "waiting for spin " + std::to_string(awaited)));
        return;
    }
    spinAck_.Set(ack);
    if (ack->result() != 0) Engine::Log::Info("Spin Error: " + std::to_string(ack->result()));
}

void SlotTable::OnQuitTableAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Protocol::slot::SlotQuitTableAck>(body);
    if (ack && ack->result() == 0)
        Engine::Log::Info("SlotQuitTableAck result: " + std::to_string(ack->result()));
}

void SlotTable::OnJoinTableNtf(const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<Protocol::slot::SlotJoinTableNtf>(body);
    if (!ntf) return;
    const auto joined = joinTableAck_.Get();
    if (!joined) return;
    if (ntf->tableid() == joined->tableid()) {
        joinTableNtfList_.Push(ntf);
        // The room list shares the notification's own player record.
        playersInRoom_->Push(std::shared_ptr<PlayerInfo>(ntf, ntf->mutable_player()));
    }
    Events::Messenger::Broadcast(kEventUpdateNetNtf);
    Events::Messenger::Broadcast(kEventJoinTableAck);
    Engine::Log::Info("SlotJoinTableNtf : PlayerInfo: name" + ntf->player().nickname() +
                      " table: " + ntf->tableid());
}

bool SlotTable::IsOwnTable(const std::string& tableId) const {
    const auto joined = joinTableAck_.Get();
    return joined && joined->tableid() == tableId;
}

void SlotTable::OnQuitTableNtf(const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<Protocol::slot::SlotQuitTableNtf>(body);
    if (!ntf || !IsOwnTable(ntf->tableid())) return;
    quitTableNtfList_.Push(ntf);
    Events::Messenger::Broadcast(kEventUpdateNetNtf);
    Events::Messenger::Broadcast(kEventJoinTableAck);
    Engine::Log::Info("SlotQuitTableNtf : seatno" + std::to_string(ntf->seatno()) +
                      " table: " + ntf->tableid());
}

void SlotTable::OnSpinResultNtf(const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<Protocol::slot::SlotSpinResultNtf>(body);
    if (!ntf || !IsOwnTable(ntf->tableid())) return;
    auto& queue = slotSpinResultNtf_;
    {
        std::lock_guard lock(queue.mutex);
        for (const auto& queued : queue.items) {
            if (queued->tableid() == ntf->tableid() && queued->seatno() == ntf->seatno()) {
                // One entry per seat, holding every spin not yet shown: the seat counts by win
                // less bet, so the figures add up rather than replace the older spin's.
                queued->set_betchips(SaturatingAdd(queued->betchips(), ntf->betchips()));
                queued->set_winchips(SaturatingAdd(queued->winchips(), ntf->winchips()));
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
