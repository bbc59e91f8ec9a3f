/*
 * Ties one player's identity, connection and slot table together. Init builds a client, hooks its
 * callbacks to this session and starts connecting; Update, called regularly, then beats or
 * reconnects and lets the client write one frame. Requests are only queued here, so nothing leaves
 * without Update. Replies come back through the transport callbacks, which mark the session
 * current on their thread before handing over to ProtoHandler, and the On... receivers turn them
 * into flags. The client pointer and server address are shared between threads under one mutex.
 */
#include "net/SocketSession.h"

#include "net/NetEvents.h"
#include "net/ProtoHandler.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/protocol/connect.pb.h"
#include "platform/engine/Log.h"
#include "platform/events/Messenger.h"

namespace Zeph::Net {
namespace {

using namespace Zeph::Protocol;

// The session whose frame or notice this thread is handling, if any.
thread_local SocketSession* t_handling = nullptr;

// Marks the session current on this thread while one of its transport callbacks runs.
class HandlingScope {
  public:
    explicit HandlingScope(SocketSession* session) : previous_(t_handling) { t_handling = session; }
    ~HandlingScope() { t_handling = previous_; }
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

  private:
    // Put back on exit, because callbacks can nest: a write that fails at once reports from within
    // its caller, and the outer session must still be current afterwards.
    SocketSession* previous_;
};

SocketSession& DefaultSession() {
    static SocketSession session;
    return session;
}

// Not owned; null stands for the default session.
std::atomic<SocketSession*> g_front{nullptr};

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

SocketSession::SocketSession() = default;

SocketSession::~SocketSession() {
    // Only the front session clears the pointer; from then on Front() falls back to the default
    // one.
    if (g_front.load() == this) g_front = nullptr;
    // Quietly: the default session ends with the process, after the log may have gone.
    std::shared_ptr<SocketClient> client;
    {
        std::lock_guard lock(mutex_);
        client.swap(client_);
    }
    if (client) client->Close();
}

SocketSession& SocketSession::Current() {
    // Code reached from a callback gets the session its frame belongs to, even while another one
    // is in front.
    return t_handling ? *t_handling : Front();
}

SocketSession& SocketSession::Front() {
    SocketSession* front = g_front.load();
    return front ? *front : DefaultSession();
}

void SocketSession::SetFront(SocketSession* session) {
    g_front = session;
}

void SocketSession::SetServer(std::string host, std::int32_t port) {
    std::lock_guard lock(mutex_);
    // Takes effect at the next Init: a client copies the address when it is built, so Reconnect
    // still uses the old one.
    serverIP_ = std::move(host);
    port_ = port;
}

std::string SocketSession::ServerIP() const {
    std::lock_guard lock(mutex_);
    return serverIP_;
}

std::int32_t SocketSession::Port() const {
    std::lock_guard lock(mutex_);
    return port_;
}

std::shared_ptr<SocketClient> SocketSession::CurrentClient() const {
    std::lock_guard lock(mutex_);
    // The copy keeps the client alive for the caller's whole call, even if CloseSocket drops it
    // meanwhile.
    return client_;
}

SocketClient* SocketSession::Client() const {
    // The reference taken here ends with the return, so the pointer lasts only as long as another
    // owner holds the client.
    return CurrentClient().get();
}

void SocketSession::Init() {
    // The old client takes its queue with it, so unsent requests of the earlier login are not
    // carried over.
    if (CurrentClient()) CloseSocket();  // a second login in the same process
    identity_.Refresh();

    auto client = std::make_shared<SocketClient>(ServerIP(), Port());
    client->SubscribeData([this](SocketClient& sender, const DataEventArgs& args) {
        HandlingScope scope(this);
        ProtoHandler::OnData(sender, args);
    });
    client->SubscribeNotify([this](SocketClient& sender, const NotifyEventArgs& args) {
        HandlingScope scope(this);
        ProtoHandler::OnNotify(sender, args);
    });
    client->SetSendFailedHandler([this](std::int32_t msgId) {
        HandlingScope scope(this);
        OnSendFailed(msgId);
    });
    // The server refuses every other message of a connection that has not verified.
    client->SetGreeting([this]() -> std::optional<SocketMsgDef> {
        // Read when the frame is about to be written, so each new connection verifies with the
        // identity of that moment.
        const auto identity = identity_.Get();
        if (!identity.uid) {
            Engine::Log::Warning("SendVerifyReq: userId == null");
            return std::nullopt;
        }
        auto req = std::make_shared<connect::VerifyReq>();
        req->set_userid(*identity.uid);
        req->set_sessionkey(identity.sessionKey);
        Engine::Log::Info("SendVerifyReq: userId: " + *identity.uid +
                          " isInitSocket: " + TrueFalse(flags_.initSocket));
        return SocketMsgDef{connect::MSGID_VERIFY_REQ, std::move(req)};
    });

    {
        std::lock_guard lock(mutex_);
        // Stored before Connect, which can raise a notification before it returns (an invalid port
        // does); a handler that looks the client up must find this one.
        client_ = client;
    }
    StarmoorCasinoSDK::EnsureHandlers();
    client->Connect();
    flags_.initSocket = true;
}

void SocketSession::Update() {
    const auto client = CurrentClient();
    if (!client) return;
    // A login since the last frame: the handlers on the receive thread see the new session.
    identity_.Refresh();
    const double now = EngineTimeNow();
    // Paces both heartbeats and reconnect attempts. If the interval were 10 and the last beat at
    // 100, a frame at 110.2 would beat and the next would be due at 120.2: late frames shift the
    // schedule and never cause a burst.
    if (now >= socketStartTime_ + kHeartBeatSeconds) {
        flags_.socketConnect = client->IsConnected();
        if (flags_.socketConnect) {
            // Joins the end of the queue. With three requests waiting and no greeting due, it is
            // written by the fourth pump, counting the one below.
            SendHeartBeatReq();
        } else {
            Engine::Log::Info("StarmoorCasinoSDK::Update, isSocketConnect call Reconnect()");
            Reconnect();
        }
        socketStartTime_ = now;
    }
    if (flags_.initSocket) client->Update();
}

void SocketSession::CloseSocket() {
    std::shared_ptr<SocketClient> client;
    {
        std::lock_guard lock(mutex_);
        // Swapped out under the lock but released outside it: the client's destructor may wait for
        // a running callback, and that callback may itself need this mutex through
        // CurrentClient().
        client.swap(client_);
    }
    if (client) {
        Engine::Log::Info("CloseSocket ! ");
        client->Close();
    }
    // With no client left, Update returns early and Connect does nothing, so only Init brings the
    // session back.
    flags_.initSocket = false;
    flags_.verifyOK = false;
    flags_.sendInitGameReq = false;
}

bool SocketSession::isConnected() const {
    const auto client = CurrentClient();
    return client && client->IsConnected();
}

bool SocketSession::isConnecting() const {
    const auto client = CurrentClient();
    return client && client->isConnecting();
}

void SocketSession::Connect() {
    if (const auto client = CurrentClient()) client->Connect();
}

void SocketSession::Reconnect() {
    // A new connection starts unverified. The client object stays, and with it the handlers and
    // the queued requests; its greeting is sent again because that is tracked per connection.
    flags_.verifyOK = false;
    flags_.sendInitGameReq = false;
    flags_.socketConnect = false;
    if (const auto client = CurrentClient()) client->Reconnect();
}

void SocketSession::OnSocketError(std::int32_t code, const std::string& msg) {
    Engine::Log::Info("SocketError code: " + std::to_string(code) + " msg: " + msg);
    if (code != 0) {
        // Inside the raise of a failed connect attempt this only clears the flags, since the
        // client still counts as connecting and ignores the call; the retry then comes from
        // Update. After a read error a new attempt starts at once.
        Reconnect();
        return;
    }
    const auto client = CurrentClient();
    flags_.socketConnect = client && client->IsConnected();
}

void SocketSession::OnSendFailed(std::int32_t msgId) {
    Engine::Log::Warning("request not written, connection lost: msgId " + std::to_string(msgId));
    slots_.OnRequestLost(msgId);
}

void SocketSession::SendProtoReq(std::int32_t reqId,
                                 std::shared_ptr<const google::protobuf::MessageLite> data) {
    const auto client = CurrentClient();
    if (!client) {
        Engine::Log::Error("can't send Proto REQ, call InitSocket First!");
        // Without a client the request is dropped, not kept for later, so it is reported like a
        // failed write and a waiting spin need not run into its timeout.
        slots_.OnRequestLost(reqId);
        return;
    }
    // Queued is not sent: the record is encoded when its turn comes, so it must not change after
    // this.
    client->EnqueueMessage(reqId, std::move(data));
}

void SocketSession::SendInitGameReq(const std::string& type, const std::string& name) {
    Engine::Log::Info("SendInitGameReq: game type: " + type + " name: " + name);
    auto req = std::make_shared<connect::InitGameReq>();
    // Type "slot" and user "42" give "slot_42"; without a user id it is "slot_".
    req->set_type(type + "_" + identity_.Get().uid.value_or(""));
    req->set_name(name);
    // Set before queueing, so that a refusal handled on the receive thread is not overwritten
    // here.
    flags_.sendInitGameReq = true;
    SendProtoReq(connect::MSGID_INIT_GAME_REQ, std::move(req));
}

void SocketSession::SendHeartBeatReq() {
    SendProtoReq(connect::MSGID_HEARTBEAT_NTF, nullptr);
}

void SocketSession::SendVerifyReq() {
    const auto identity = identity_.Get();
    if (!identity.uid) {
        Engine::Log::Warning("SendVerifyReq: userId == null");
        return;
    }
    auto req = std::make_shared<connect::VerifyReq>();
    req->set_userid(*identity.uid);
    req->set_sessionkey(identity.sessionKey);
    Engine::Log::Info("SendVerifyReq: userId: " + *identity.uid +
                      " isInitSocket: " + TrueFalse(flags_.initSocket));
    // Unlike the greeting, this waits behind whatever is already queued.
    SendProtoReq(connect::MSGID_VERIFY_REQ, std::move(req));
}

void SocketSession::SendVerifyReq2(const std::string& userId, const std::string& sessionId) {
    auto req = std::make_shared<connect::VerifyReq>();
    req->set_userid(userId);
    req->set_sessionkey(sessionId);
    Engine::Log::Info("SendVerifyReq2: userId: " + userId + " isInitSocket: " + TrueFalse(flags_.initSocket));
    SendProtoReq(connect::MSGID_VERIFY_REQ, std::move(req));
}

void SocketSession::SendInitAppReq(const std::string& type, const std::string& name) {
    auto req = std::make_shared<connect::InitAppReq>();
    req->set_type(type);
    req->set_name(name);
    SendProtoReq(connect::MSGID_INIT_APP_REQ, std::move(req));
}

void SocketSession::SendDailyWinReq() {
    Engine::Log::Info("SendDailyWinReq ");
    SendProtoReq(connect::MSGID_DAILY_WIN_REQ, std::make_shared<connect::GetDailyWinReq>());
}

void SocketSession::OnVerifyAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<connect::VerifyAck>(body);
    // An unreadable body leaves the flags as they were.
    if (!ack) return;
    if (ack->result() == 0) {
        flags_.verifyOK = true;
        // Sent only after verification; its reply sets the chat flag in OnInitAppAck.
        SendInitAppReq("chat", "ct01");
    } else {
        flags_.verifyOK = false;
    }
    const std::string line = std::string("VerifyReqAck: _isVerifyOK: ") + TrueFalse(flags_.verifyOK) +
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

void SocketSession::OnInitGameAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<connect::InitGameAck>(body);
    if (!ack) return;
    if (ack->result() == 0) {
        flags_.sendInitGameReq = true;
        Engine::Log::Info(std::string("InitGameAck: _isSendInitGameReq ") +
                          TrueFalse(flags_.sendInitGameReq));
    } else {
        flags_.sendInitGameReq = false;
    }
}

void SocketSession::OnInitAppAck(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<connect::InitAppAck>(body);
    if (!ack) return;
    // Taken anew from each readable reply, so a later refusal clears an earlier success.
    flags_.initChat = ack->result() == 0;
}

}  // namespace Zeph::Net
