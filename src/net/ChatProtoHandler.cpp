/*
 * Sends table chat and friend requests and handles the chat messages that come back. A request
 * fills a protobuf record and hands it to StarmoorCasinoSDK; incoming bodies reach the handlers
 * through their registrations with ProtoHandler. A public line that decodes, comes from another
 * player and fits the length limit joins the current session's locked queue, where it waits for
 * the main thread. Private chat goes no further than the log.
 */
#include "net/ChatProtoHandler.h"

#include "net/FriendsProtoHandler.h"
#include "net/ProtoHandler.h"
#include "net/SocketSession.h"
#include "net/protocol/friend.pb.h"
#include "net/protocol/slot.pb.h"
#include "platform/engine/Log.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol;

// Asked of the current session on every call instead of being cached, so handlers and readers work
// on the same list.
ChatPublicList& publicLines() {
    return SocketSession::Current().Notices().chatPublic;
}

// UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character counts once, at
// its lead byte: "在" is the three bytes E5 9C A8 and counts 1. The encoding itself is not
// validated.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// Shared by the friend requests that carry both a user id and a nickname. The caller must pair
// msgId with the right Req, since the compiler does not check that they belong together.
template <class Req>
void SendFriendReq(std::int32_t msgId, const std::string& dstUserId, const std::string& myNickname) {
    auto req = std::make_shared<Req>();
    req->set_dstuserid(dstUserId);
    req->set_mynickname(myNickname);
    StarmoorCasinoSDK::SendProtoReq(msgId, std::move(req));
}

}  // namespace

void ChatProtoHandler::InitProtoHandler() {
    ProtoHandler::RegisterHandler(chat::MSGID_PRIVATE_CHAT_ACK, &ChatPrivateAck);
    ProtoHandler::RegisterHandler(chat::MSGID_PUBLIC_CHAT_NTF, &ChatPublicNtf);
    ProtoHandler::RegisterHandler(chat::MSGID_PRIVATE_CHAT_NTF, &ChatPrivateNtf);
    // The friend handlers have no setup hook of their own here; they are installed together with
    // the chat handlers.
    FriendsProtoHandler::InitProtoHandler();
}

// Runs during static initialization, so it only hands over the function pointer; the handlers
// register when the facade calls it. The constant result gives the header's inline variable
// something to initialize from.
bool ChatProtoHandler::SetUpWithSession() {
    StarmoorCasinoSDK::SetChatHandlerSetup(&ChatProtoHandler::InitProtoHandler);
    return true;
}

ChatPublicList& ChatProtoHandler::GetChatPublicNtfMsgList() {
    return publicLines();
}

// Size() takes the list's mutex, which is not recursive, so a caller that already holds it must
// read items.size() instead.
std::int32_t ChatProtoHandler::GetChatMessageCount() {
    return static_cast<std::int32_t>(publicLines().Size());
}

bool ChatProtoHandler::IsTextWithinLimit(const std::string& text) {
    return CodePoints(text) <= kMaxTextLength;
}

void ChatProtoHandler::ChatPublicReq(const std::string& fromId, std::int32_t type,
                                     const std::string& content) {
    // A table line goes out as a TableChatNtf, under a notification id and not a request id.
    auto req = std::make_shared<slot::TableChatNtf>();
    req->set_fromuserid(fromId);
    req->mutable_chatinfo()->set_type(type);
    req->mutable_chatinfo()->set_content(content);
    Engine::Log::Info("[REQ]发送聊天FromUserId:" + fromId + " Type:" + std::to_string(type) +
                      " Content:" + content);
    StarmoorCasinoSDK::SendProtoReq(slot::MSGID_TABLE_CHAT_NTF, std::move(req));
}

void ChatProtoHandler::ChatPrivateReq(const std::string& toUserId, const chat::ChatInfo& chatInfo) {
    auto req = std::make_shared<chat::ChatPrivateReq>();
    req->set_touserid(toUserId);
    *req->mutable_chatinfo() = chatInfo;
    StarmoorCasinoSDK::SendProtoReq(chat::MSGID_PRIVATE_CHAT_REQ, std::move(req));
}

void ChatProtoHandler::FriendSearchReq(const std::string& dstUserId) {
    auto req = std::make_shared<friend_::FriendSearchReq>();
    req->set_dstuserid(dstUserId);
    StarmoorCasinoSDK::SendProtoReq(friend_::MSGID_FRIEND_SEARCH_REQ, std::move(req));
}

void ChatProtoHandler::FriendInviteReq(const std::string& dstUserId, const std::string& myNickname) {
    SendFriendReq<friend_::FriendInviteReq>(friend_::MSGID_FRIEND_INVITE_REQ, dstUserId, myNickname);
}

void ChatProtoHandler::FriendAcceptReq(const std::string& dstUserId, const std::string& myNickname) {
    SendFriendReq<friend_::FriendAcceptReq>(friend_::MSGID_FRIEND_ACCEPT_REQ, dstUserId, myNickname);
}

void ChatProtoHandler::FriendRefuseReq(const std::string& dstUserId, const std::string& myNickname) {
    SendFriendReq<friend_::FriendRefuseReq>(friend_::MSGID_FRIEND_REFUSE_REQ, dstUserId, myNickname);
}

void ChatProtoHandler::FriendListReq(const std::string& userId) {
    // The server takes the list request in the search request's shape.
    auto req = std::make_shared<friend_::FriendSearchReq>();
    req->set_dstuserid(userId);
    StarmoorCasinoSDK::SendProtoReq(friend_::MSGID_FRIEND_LIST_REQ, std::move(req));
}

void ChatProtoHandler::FriendRemoveReq(const std::string& dstUserId, const std::string& myNickname) {
    SendFriendReq<friend_::FriendRemoveReq>(friend_::MSGID_FRIEND_REMOVE_REQ, dstUserId, myNickname);
}

void ChatProtoHandler::ChatPrivateAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<chat::ChatPrivateAck>(body);
    if (!ack) return;
    Engine::Log::Info("ChatPrivateAck, result: " + std::to_string(ack->result()) +
                      (ack->result() == 0 ? " OK" : " failed"));
}

void ChatProtoHandler::ChatPublicNtf(std::uint32_t /*msgId*/, const std::string& body) {
    auto ntf = ProtoHandler::ReadMessage<chat::ChatPublicNtf>(body);
    if (!ntf) {
        Engine::Log::Info("ChatPublicNtf, null: failed");
        return;
    }
    // The player's own phrases are shown on the own seat when they are sent.
    if (ntf->fromuserid() == StarmoorCasinoSDK::_uid()) return;
    // The limit counts characters, not bytes: 64 Chinese characters of three bytes each pass,
    // while 65 plain letters are dropped whole, not cut.
    if (!IsTextWithinLimit(ntf->chatinfo().content())) {
        Engine::Log::Warning("ChatPublicNtf: text over " + std::to_string(kMaxTextLength) +
                             " characters from " + ntf->fromuserid() + " dropped");
        return;
    }
    auto& list = publicLines();
    // Append and trim share one lock, so no reader sees more than 64 lines. Calling list.Push()
    // here would lock the same mutex twice. With 64 waiting, the new line makes 65 and the oldest
    // goes.
    std::lock_guard lock(list.mutex);
    list.items.push_back(std::move(ntf));
    while (list.items.size() > kMaxQueuedLines)
        list.items.pop_front();
}

void ChatProtoHandler::ChatPrivateNtf(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ntf = ProtoHandler::ReadMessage<chat::ChatPrivateNtf>(body);
    if (!ntf) {
        Engine::Log::Info("ChatPrivateNtf, null failed");
        return;
    }
    Engine::Log::Info("ChatPrivateNtf, from: " + ntf->fromuserid() + " Msg:" + ntf->chatinfo().content());
}

}  // namespace Zeph::Net
