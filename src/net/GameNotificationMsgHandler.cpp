/*
 * Receives big-win and pop-up notifications, decodes them and queues them in the current session's
 * notices, where other threads reach them through the two getters. Bodies that do not decode are
 * ignored.
 */
#include "net/GameNotificationMsgHandler.h"

#include "net/ProtoHandler.h"
#include "net/SocketSession.h"
#include "platform/engine/Log.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol::sysmsg;

LockedList<SysUserWinLargeChipsNtf>& bigWins() {
    return SocketSession::Current().Notices().bigWins;
}

LockedList<Protocol::sysmsg::SysPopupMessageNtf>& popups() {
    return SocketSession::Current().Notices().popups;
}

}  // namespace

void GameNotificationMsgHandler::InitProtoHandler() {
    ProtoHandler::RegisterHandler(MSGID_WIN_LARGE_CHIPS_NTF, &WinLargeChipsNtf);
    ProtoHandler::RegisterHandler(MSGID_POPUP_MSG_NTF, &SysPopupMessageNtf);
}

LockedList<SysUserWinLargeChipsNtf>& GameNotificationMsgHandler::GetWinLargeChipsNtf() {
    return bigWins();
}

LockedList<Protocol::sysmsg::SysPopupMessageNtf>& GameNotificationMsgHandler::GetPopupMessageNtf() {
    return popups();
}

void GameNotificationMsgHandler::WinLargeChipsNtf(std::uint32_t /*msgId*/, const std::string& body) {
    if (auto ntf = ProtoHandler::ReadMessage<SysUserWinLargeChipsNtf>(body)) bigWins().Push(std::move(ntf));
}

void GameNotificationMsgHandler::SysPopupMessageNtf(std::uint32_t /*msgId*/, const std::string& body) {
    // Inside this class the bare name SysPopupMessageNtf means the handler, so the message type
    // needs its namespace.
    auto ntf = ProtoHandler::ReadMessage<Protocol::sysmsg::SysPopupMessageNtf>(body);
    if (!ntf) return;
    Engine::Log::Info("_popupMsg : " + ntf->msg());
    auto& list = popups();
    // Append and trim happen under one lock, taken directly because Push() would lock the mutex
    // again. A 65th text pushes out the oldest.
    std::lock_guard lock(list.mutex);
    list.items.push_back(std::move(ntf));
    while (list.items.size() > kMaxPopupMessages)
        list.items.pop_front();
}

}  // namespace Zeph::Net
