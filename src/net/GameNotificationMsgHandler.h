#pragma once
// System notifications: big wins for the banner and pop-up texts, queued on the receive thread in
// the current session's notices.
#include <cstdint>
#include <string>

#include "net/LockedList.h"
#include "net/protocol/sysmsg.pb.h"

namespace Zeph::Net {

class GameNotificationMsgHandler {
  public:
    static void InitProtoHandler();

    static LockedList<Protocol::sysmsg::SysUserWinLargeChipsNtf>& GetWinLargeChipsNtf();
    static LockedList<Protocol::sysmsg::SysPopupMessageNtf>& GetPopupMessageNtf();

    static void WinLargeChipsNtf(std::uint32_t msgId, const std::string& body);
    static void SysPopupMessageNtf(std::uint32_t msgId, const std::string& body);

    // Nothing reads the pop-up texts, so the list keeps only the newest ones.
    static constexpr std::size_t kMaxPopupMessages = 64;
};

}  // namespace Zeph::Net
