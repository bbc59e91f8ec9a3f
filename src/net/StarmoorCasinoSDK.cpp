#include "net/StarmoorCasinoSDK.h"

#include <mutex>

#include "net/GameNotificationMsgHandler.h"
#include "net/NetEvents.h"
#include "net/ProtoHandler.h"
#include "net/SessionSource.h"
#include "net/SlotProtoHandler.h"
#include "net/protocol/connect.pb.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol;

struct Session {
    std::mutex mutex;  // guards the fields below; never held while calling out
    std::string serverIP = "127.0.0.1";
    std::int32_t port = StarmoorCasinoSDK::kDefaultPort;
    std::shared_ptr<SocketClient> client;
    std::function<void()> chatSetup;
    bool handlersReady = false;
};

Session& session() {
    static Session s;
    return s;
}

// Touched by Update on the main thread only.
double g_socketStartTime = 0.0;

std::shared_ptr<SocketClient> CurrentClient() {
    std::lock_guard lock(session().mutex);
    return session().client;
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void StarmoorCasinoSDK::SetServer(std::string host, std::int32_t port) {
    std::lock_guard lock(session().mutex);
    session().serverIP = std::move(host);
    session().port = port;
}

std::string StarmoorCasinoSDK::ServerIP() {
    std::lock_guard lock(session().mutex);
    return session().serverIP;
}

std::int32_t StarmoorCasinoSDK::Port() {
    std::lock_guard lock(session().mutex);
    return session().port;
}

void StarmoorCasinoSDK::SetChatHandlerSetup(std::function<void()> setup) {
    std::lock_guard lock(session().mutex);
    session().chatSetup = std::move(setup);
}

SocketClient* StarmoorCasinoSDK::Client() {
    return CurrentClient().get();
}

double StarmoorCasinoSDK::SocketStartTime() {
    return g_socketStartTime;
}

std::string StarmoorCasinoSDK::_uid() {
    return CurrentUid();
}

std::string StarmoorCasinoSDK::_myNickName() {
    return CurrentIdentity().nickName;
}

void StarmoorCasinoSDK::Init() {
    if (CurrentClient()) CloseSocket();  // a second login in the same process
    RefreshIdentitySnapshot();

    auto client = std::make_shared<SocketClient>(ServerIP(), Port());
    client->SubscribeData(&ProtoHandler::OnData);
    client->SubscribeNotify(&ProtoHandler::OnNotify);
    client->SetSendFailedHandler(&StarmoorCasinoSDK::OnSendFailed);
    // The server refuses every other message of a connection that has not verified.
    client->SetGreeting([]() -> std::optional<SocketMsgDef> {
        const auto identity = CurrentIdentity();
        if (!identity.uid) {
            Engine::Log::Warning("SendVerifyReq: userId == null");
            return std::nullopt;
        }
        auto req = std::make_shared<connect::VerifyReq>();
        req->set_userid(*identity.uid);
        req->set_sessionkey(identity.sessionKey);
        Engine::Log::Info("SendVerifyReq: userId: " + *identity.uid +
                          " isInitSocket: " + TrueFalse(_isInitSocket));
        return SocketMsgDef{connect::MSGID_VERIFY_REQ, std::move(req)};
    });

    {
        std::lock_guard lock(session().mutex);
        session().client = client;
    }
    EnsureHandlers();
    client->Connect();
    _isInitSocket = true;
}

void StarmoorCasinoSDK::EnsureHandlers() {
    {
        std::lock_guard lock(session().mutex);
        if (session().handlersReady) return;
        session().handlersReady = true;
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
        std::lock_guard lock(session().mutex);
        chat = session().chatSetup;
    }
    if (chat) chat();
    GameNotificationMsgHandler::InitProtoHandler();
}

void StarmoorCasinoSDK::Update() {
    const auto client = CurrentClient();
    if (!client) return;
    // A login since the last frame: the handlers on the receive thread see the new session.
    RefreshIdentitySnapshot();
    const double now = EngineTimeNow();
    if (now >= g_socketStartTime + HEART_BEAT_SECOND) {
        _isSocketConnect = client->IsConnected();
        if (_isSocketConnect) {
            SendHeartBeatReq();
        } else {
            Engine::Log::Info("StarmoorCasinoSDK::Update, isSocketConnect call Reconnect()");
            Reconnect();
        }
        g_socketStartTime = now;
    }
    if (_isInitSocket) client->Update();
}

void StarmoorCasinoSDK::CloseSocket() {
    std::shared_ptr<SocketClient> client;
    {
        std::lock_guard lock(session().mutex);
        client.swap(session().client);
    }
    if (client) {
        Engine::Log::Info("CloseSocket ! ");
        client->Close();
    }
    _isInitSocket = false;
    _isVerifyOK = false;
    _isSendInitGameReq = false;
}

bool StarmoorCasinoSDK::isConnected() {
    const auto client = CurrentClient();
    return client && client->IsConnected();
}

bool StarmoorCasinoSDK::isConnecting() {
    const auto client = CurrentClient();
    return client && client->isConnecting();
}

void StarmoorCasinoSDK::Connect() {
    if (const auto client = CurrentClient()) client->Connect();
}

bool StarmoorCasinoSDK::RegisterProtohandler(std::uint32_t msgId,
                                             std::function<void(std::uint32_t, const std::string&)> handler) {
    return ProtoHandler::RegisterHandler(msgId, std::move(handler));
}

void StarmoorCasinoSDK::Reconnect() {
    _isVerifyOK = false;
    _isSendInitGameReq = false;
    _isSocketConnect = false;
    if (const auto client = CurrentClient()) client->Reconnect();
}

void StarmoorCasinoSDK::SocketErrorHandler(std::int32_t code, const std::string& msg) {
    Engine::Log::Info("SocketError code: " + std::to_string(code) + " msg: " + msg);
    if (code != 0) {
        Reconnect();
        return;
    }
    const auto client = CurrentClient();
    _isSocketConnect = client && client->IsConnected();
}

void StarmoorCasinoSDK::OnSendFailed(std::int32_t msgId) {
    Engine::Log::Warning("request not written, connection lost: msgId " + std::to_string(msgId));
    SlotProtoHandler::OnRequestLost(msgId);
}

void StarmoorCasinoSDK::SendProtoReq(std::int32_t reqId,
                                     std::shared_ptr<const google::protobuf::MessageLite> data) {
    const auto client = CurrentClient();
    if (!client) {
        Engine::Log::Error("can't send Proto REQ, call InitSocket First!");
        SlotProtoHandler::OnRequestLost(reqId);
        return;
    }
    client->EnqueueMessage(reqId, std::move(data));
}

void StarmoorCasinoSDK::SendInitGameReq(const std::string& type, const std::string& name) {
    Engine::Log::Info("SendInitGameReq: game type: " + type + " name: " + name);
    auto req = std::make_shared<connect::InitGameReq>();
    req->set_type(type + "_" + CurrentIdentity().uid.value_or(""));
    req->set_name(name);
    _isSendInitGameReq = true;
    SendProtoReq(connect::MSGID_INIT_GAME_REQ, std::move(req));
}

void StarmoorCasinoSDK::SendHeartBeatReq() {
    SendProtoReq(connect::MSGID_HEARTBEAT_NTF, nullptr);
}

void StarmoorCasinoSDK::SendVerifyReq() {
    const auto identity = CurrentIdentity();
    if (!identity.uid) {
        Engine::Log::Warning("SendVerifyReq: userId == null");
        return;
    }
    auto req = std::make_shared<connect::VerifyReq>();
    req->set_userid(*identity.uid);
    req->set_sessionkey(identity.sessionKey);
    Engine::Log::Info("SendVerifyReq: userId: " + *identity.uid +
                      " isInitSocket: " + TrueFalse(_isInitSocket));
    SendProtoReq(connect::MSGID_VERIFY_REQ, std::move(req));
}

void StarmoorCasinoSDK::SendVerifyReq2(const std::string& userId, const std::string& sessionId) {
    auto req = std::make_shared<connect::VerifyReq>();
    req->set_userid(userId);
    req->set_sessionkey(sessionId);
    Engine::Log::Info("SendVerifyReq2: userId: " + userId + " isInitSocket: " + TrueFalse(_isInitSocket));
    SendProtoReq(connect::MSGID_VERIFY_REQ, std::move(req));
}

void StarmoorCasinoSDK::SendInitAppReq(const std::string& type, const std::string& name) {
    auto req = std::make_shared<connect::InitAppReq>();
    req->set_type(type);
    req->set_name(name);
    SendProtoReq(connect::MSGID_INIT_APP_REQ, std::move(req));
}

void StarmoorCasinoSDK::SendDailyWinReq() {
    Engine::Log::Info("SendDailyWinReq ");
    SendProtoReq(connect::MSGID_DAILY_WIN_REQ, std::make_shared<connect::GetDailyWinReq>());
}

void StarmoorCasinoSDK::VerifyReqAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<connect::VerifyAck>(body);
    if (!ack) return;
    if (ack->result() == 0) {
        _isVerifyOK = true;
        SendInitAppReq("chat", "ct01");
    } else {
        _isVerifyOK = false;
    }
    const std::string line = std::string("VerifyReqAck: _isVerifyOK: ") + TrueFalse(_isVerifyOK) +
                             " result: " + std::to_string(ack->result());
    if (ack->result() == 0) {
        Engine::Log::Info(line);
        return;
    }
    // A refused session is an error the player's screens must hear of.
    Engine::Log::Error(line);
    Events::Messenger::Broadcast<std::int32_t>(kEventMsgOnError,
                                               static_cast<std::int32_t>(ProtoErrorCode::VERIFY_REQ_ERROR));
}

void StarmoorCasinoSDK::InitGameAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<connect::InitGameAck>(body);
    if (!ack) return;
    if (ack->result() == 0) {
        _isSendInitGameReq = true;
        Engine::Log::Info(std::string("InitGameAck: _isSendInitGameReq ") + TrueFalse(_isSendInitGameReq));
    } else {
        _isSendInitGameReq = false;
    }
}

void StarmoorCasinoSDK::InitAppAck(std::uint32_t /*msgId*/, const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<connect::InitAppAck>(body);
    if (!ack) return;
    _isInitChat = ack->result() == 0;
}

}  // namespace Zeph::Net
