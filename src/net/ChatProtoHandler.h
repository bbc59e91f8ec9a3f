#pragma once
// The table chat protocol: the public-chat queue that the receive thread fills and the table
// view drains, the table chat line and the chat and friend requests, and the private-chat
// replies that are only logged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/LockedList.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/protocol/chat.pb.h"

namespace Zeph::Net {

// The `type` of a chat line's ChatInfo. Table chat lines are sent as Text.
enum class ChatType : std::int32_t { Voice = 1, Text = 2, Emoticon = 3 };

using ChatPublicList = LockedList<Protocol::chat::ChatPublicNtf>;

class ChatProtoHandler {
  public:
    // Lines that wait while no table view drains them (a long lobby visit) are bounded: past
    // this many the oldest go first.
    static constexpr std::size_t kMaxQueuedLines = 64;
    // The longest chat text taken from the server, in characters (code points). Phrases are a
    // few words; anything longer is not a line any client of ours sends.
    static constexpr std::size_t kMaxTextLength = 64;

    // Registers 1002, 1020 and 1010 (and the friend answers, FriendsProtoHandler) with the dispatcher. The
    // session facade calls it between the slot-table and notification handler sets (see SetUpWithSession).
    static void InitProtoHandler();
    // Tells the session facade to run InitProtoHandler when it fills its dispatch table.
    static bool SetUpWithSession();

    // The current session's public-chat queue, oldest first; the list is also its lock.
    static ChatPublicList& GetChatPublicNtfMsgList();
    static std::int32_t GetChatMessageCount();

    // Requests, each queued through the session facade.
    static void ChatPublicReq(const std::string& fromId, std::int32_t type, const std::string& content);
    static void ChatPrivateReq(const std::string& toUserId, const Protocol::chat::ChatInfo& chatInfo);
    static void FriendSearchReq(const std::string& dstUserId);
    static void FriendInviteReq(const std::string& dstUserId, const std::string& myNickname);
    static void FriendAcceptReq(const std::string& dstUserId, const std::string& myNickname);
    static void FriendRefuseReq(const std::string& dstUserId, const std::string& myNickname);
    static void FriendListReq(const std::string& userId);
    static void FriendRemoveReq(const std::string& dstUserId, const std::string& myNickname);

    // Handlers (receive thread), public for the dispatcher's table and tests.
    static void ChatPrivateAck(std::uint32_t msgId, const std::string& body);
    static void ChatPublicNtf(std::uint32_t msgId, const std::string& body);
    static void ChatPrivateNtf(std::uint32_t msgId, const std::string& body);

    // True when `text` is no longer than kMaxTextLength characters.
    static bool IsTextWithinLimit(const std::string& text);
};

// Every program that speaks table chat has its handlers in the session's dispatch table.
[[maybe_unused]] inline const bool kChatHandlersWithSession = ChatProtoHandler::SetUpWithSession();

}  // namespace Zeph::Net
