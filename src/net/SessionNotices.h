#pragma once
// What one session's connection brings in for the screens to take at their pace: the table's
// public chat lines, friend messages, big-win notices and pop-up messages. Filled on the
// receive thread, drained on the main thread, each list under its own lock.
#include "net/LockedList.h"
#include "net/protocol/chat.pb.h"
#include "net/protocol/friend.pb.h"
#include "net/protocol/sysmsg.pb.h"

namespace Zeph::Net {

struct SessionNotices {
    LockedList<Protocol::chat::ChatPublicNtf> chatPublic;
    LockedList<Protocol::friend_::FriendMessageNtf> friendMessages;
    LockedList<Protocol::sysmsg::SysUserWinLargeChipsNtf> bigWins;
    LockedList<Protocol::sysmsg::SysPopupMessageNtf> popups;
};

}  // namespace Zeph::Net
