#pragma once
// The server's answers to friend requests and its friend notices (1102 to 1112, 1141), decoded
// on the socket's receive thread. Notices are kept, oldest first, in the current session's list,
// which is its own lock; a body that does not decode is dropped without a word.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/LockedList.h"
#include "net/protocol/friend.pb.h"

namespace Zeph::Net {

using FriendMessageList = LockedList<Protocol::friend_::FriendMessageNtf>;

class FriendsProtoHandler {
  public:
    // Notices nobody reads yet are bounded: past this many the oldest go first.
    static constexpr std::size_t kMaxKeptNotices = 256;

    // Registers the handlers with the dispatcher (with the chat handlers, see ChatProtoHandler).
    static void InitProtoHandler();
    static FriendMessageList& _friendMsgNtfList();

    static void FriendMessageNtf(std::uint32_t msgId, const std::string& body);
    static void FriendSearchAck(std::uint32_t msgId, const std::string& body);
    static void FriendInviteAck(std::uint32_t msgId, const std::string& body);
    static void FriendAcceptAck(std::uint32_t msgId, const std::string& body);
    static void FriendRefuseAck(std::uint32_t msgId, const std::string& body);
    static void FriendListAck(std::uint32_t msgId, const std::string& body);
    static void FriendRemoveAck(std::uint32_t msgId, const std::string& body);
};

}  // namespace Zeph::Net
