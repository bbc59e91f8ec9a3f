/*
 * Fills the process-wide dispatch table and forwards the connect-group messages and socket errors
 * to a session. The table is shared, so the handlers hold no session of their own: they ask for
 * SocketSession::Current() on each call, which on a receive thread is the session whose frame is
 * being handled.
 */
#include "net/StarmoorCasinoSDK.h"

#include <mutex>

#include "net/GameNotificationMsgHandler.h"
#include "net/ProtoHandler.h"
#include "net/SlotProtoHandler.h"
#include "net/protocol/connect.pb.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol;

// The dispatch table is the process's, shared by every session: filled once.
struct Handlers {
    std::mutex mutex;  // guards the fields below; never held while calling out
    std::function<void()> chatSetup;
    bool ready = false;
};

Handlers& handlers() {
    static Handlers h;
    return h;
}

}  // namespace

// Takes effect only if set before the first EnsureHandlers call, because the setup is read once,
// while the table is being filled.
void StarmoorCasinoSDK::SetChatHandlerSetup(std::function<void()> setup) {
    std::lock_guard lock(handlers().mutex);
    handlers().chatSetup = std::move(setup);
}

// Raising the flag under the lock lets only one caller do the filling. The lock is released first
// because InitProtobufHandler takes the same non-recursive mutex and would otherwise deadlock.
void StarmoorCasinoSDK::EnsureHandlers() {
    {
        std::lock_guard lock(handlers().mutex);
        if (handlers().ready) return;
        handlers().ready = true;
    }
    InitProtobufHandler();
}

void StarmoorCasinoSDK::InitProtobufHandler() {
    ProtoHandler::AddErrorNotify(&StarmoorCasinoSDK::SocketErrorHandler);
    ProtoHandler::RegisterHandler(connect::MSGID_VERIFY_ACK, &StarmoorCasinoSDK::VerifyReqAck);
    ProtoHandler::RegisterHandler(connect::MSGID_INIT_GAME_ACK, &StarmoorCasinoSDK::InitGameAck);
    ProtoHandler::RegisterHandler(connect::MSGID_INIT_APP_ACK, &StarmoorCasinoSDK::InitAppAck);
    SlotProtoHandler::InitProtoHandler();
    std::function<void()> chat;
    {
        std::lock_guard lock(handlers().mutex);
        chat = handlers().chatSetup;
    }
    // Runs on a copy with the lock released, so the setup may call back into this class.
    if (chat) chat();
    GameNotificationMsgHandler::InitProtoHandler();
}

bool StarmoorCasinoSDK::RegisterProtohandler(std::uint32_t msgId,
                                             std::function<void(std::uint32_t, const std::string&)> handler) {
    return ProtoHandler::RegisterHandler(msgId, std::move(handler));
}

void StarmoorCasinoSDK::SocketErrorHandler(std::int32_t code, const std::string& msg) {
    SocketSession::Current().OnSocketError(code, msg);
}

void StarmoorCasinoSDK::VerifyReqAck(std::uint32_t /*msgId*/, const std::string& body) {
    SocketSession::Current().OnVerifyAck(body);
}

void StarmoorCasinoSDK::InitGameAck(std::uint32_t /*msgId*/, const std::string& body) {
    SocketSession::Current().OnInitGameAck(body);
}

void StarmoorCasinoSDK::InitAppAck(std::uint32_t /*msgId*/, const std::string& body) {
    SocketSession::Current().OnInitAppAck(body);
}

}  // namespace Zeph::Net
