/*
 * Decodes the server's friend messages and keeps only the notices. InitProtoHandler ties each
 * message id to its handler; a notice is appended to the current session's locked list, a
 * successful search answer is logged, and the other answers are decoded and then discarded.
 */
#include "net/FriendsProtoHandler.h"

#include "net/ProtoHandler.h"
#include "net/SocketSession.h"
#include "platform/engine/Log.h"

namespace Zeph::Net {
namespace {

namespace pf = Protocol::friend_;

// Decodes and reads the result of an answer that carries nothing else the client keeps.
template <class Ack>
void ReadResult(const std::string& body) {
    // The result is read but not acted on, so success and failure end the same way here.
    if (const auto ack = ProtoHandler::ReadMessage<Ack>(body)) (void)ack->result();
}

}  // namespace

void FriendsProtoHandler::InitProtoHandler() {
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_SEARCH_ACK, &FriendSearchAck);
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_INVITE_ACK, &FriendInviteAck);
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_ACCEPT_ACK, &FriendAcceptAck);
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_REFUSE_ACK, &FriendRefuseAck);
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_LIST_ACK, &FriendListAck);
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_REMOVE_ACK, &FriendRemoveAck);
    ProtoHandler::RegisterHandler(pf::MSGID_FRIEND_MSG_NTF, &FriendMessageNtf);
}

FriendMessageList& FriendsProtoHandler::_friendMsgNtfList() {
    return SocketSession::Current().Notices().friendMessages;
}

void FriendsProtoHandler::FriendMessageNtf(std::uint32_t, const std::string& body) {
    auto ntf = ProtoHandler::ReadMessage<pf::FriendMessageNtf>(body);
    if (!ntf) return;
    const auto& info = ntf->info();
    // The text is built before the record is moved into the list: afterwards ntf is null, and
    // another thread may already have taken the record that info refers to.
    const std::string line = "FriendMessageNtf, userId: " + info.userid() + " nickname: " + info.nickname() +
                             " msgType: " + std::to_string(info.msgtype());
    FriendMessageList& list = _friendMsgNtfList();
    {
        // The lock covers only the list work and is released before the logging below, so a reader
        // does not wait for the log.
        std::lock_guard lock(list.mutex);
        // Room is made before the append: with 256 notices kept, the oldest goes, leaving 255, and
        // the new one brings the list back to 256.
        while (list.items.size() >= kMaxKeptNotices)
            list.items.pop_front();
        list.items.push_back(std::move(ntf));
    }
    Engine::Log::Info(line);
}

void FriendsProtoHandler::FriendSearchAck(std::uint32_t, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<pf::FriendSearchAck>(body);
    // A result of 0 can still come without a user; the protobuf getter would then return a default
    // record, and the log would show empty fields.
    if (!ack || ack->result() != 0 || !ack->has_user()) return;
    Engine::Log::Info("FriendSearchAck, userId: " + ack->user().userid() + " nickname: " +
                      ack->user().nickname() + " online: " + std::to_string(ack->user().online()));
}

void FriendsProtoHandler::FriendInviteAck(std::uint32_t, const std::string& body) {
    ReadResult<pf::FriendInviteAck>(body);
}

void FriendsProtoHandler::FriendAcceptAck(std::uint32_t, const std::string& body) {
    ReadResult<pf::FriendAcceptAck>(body);
}

void FriendsProtoHandler::FriendRefuseAck(std::uint32_t, const std::string& body) {
    ReadResult<pf::FriendRefuseAck>(body);
}

void FriendsProtoHandler::FriendListAck(std::uint32_t, const std::string& body) {
    ReadResult<pf::FriendListAck>(body);
}

void FriendsProtoHandler::FriendRemoveAck(std::uint32_t, const std::string& body) {
    ReadResult<pf::FriendRemoveAck>(body);
}

}  // namespace Zeph::Net
