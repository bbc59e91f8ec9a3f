#pragma once
// The session facade: opens the game-server session after the HTTP login, checks the connection
// every 6 s (a heartbeat while connected, a reconnect while not), pumps the send queue once per
// frame, is the one way to send a request, answers the connect-group messages and holds the
// session flags that the screens read. Each call acts on the current session (SocketSession).
//
// Every new connection is authenticated: its first frame is VerifyReq with the user id and the
// session key, ahead of anything queued.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/SocketClient.h"
#include "net/SocketSession.h"

namespace Zeph::Net {

// One of the current session's flags, read and written as the flag itself.
class SessionFlag {
  public:
    using Member = std::atomic<bool> SessionFlags::*;
    constexpr explicit SessionFlag(Member member) : member_(member) {}
    bool load() const { return (SocketSession::Current().Flags().*member_).load(); }
    void store(bool value) const { (SocketSession::Current().Flags().*member_).store(value); }
    operator bool() const { return load(); }
    SessionFlag& operator=(bool value) {
        store(value);
        return *this;
    }

  private:
    Member member_;
};

class StarmoorCasinoSDK {
  public:
    static constexpr std::int32_t HEART_BEAT_SECOND = SocketSession::kHeartBeatSeconds;
    static constexpr std::int32_t NOVICE_GIFT_ID = 10001;
    static constexpr std::int32_t kDefaultPort = SocketSession::kDefaultPort;

    // The game server's address and socket port (settings; the same server as the HTTP API's).
    static void SetServer(std::string host, std::int32_t port) {
        SocketSession::Current().SetServer(std::move(host), port);
    }
    static std::string ServerIP() { return SocketSession::Current().ServerIP(); }
    static std::int32_t Port() { return SocketSession::Current().Port(); }

    static void Init() { SocketSession::Current().Init(); }
    static void Update() { SocketSession::Current().Update(); }
    static void OnDestroy() { CloseSocket(); }
    static void CloseSocket() { SocketSession::Current().CloseSocket(); }
    static bool isConnected() { return SocketSession::Current().isConnected(); }
    static bool isConnecting() { return SocketSession::Current().isConnecting(); }
    static void Connect() { SocketSession::Current().Connect(); }
    static void Reconnect() { SocketSession::Current().Reconnect(); }
    static bool RegisterProtohandler(std::uint32_t msgId,
                                     std::function<void(std::uint32_t, const std::string&)> handler);

    static void SendProtoReq(std::int32_t reqId, std::shared_ptr<const google::protobuf::MessageLite> data) {
        SocketSession::Current().SendProtoReq(reqId, std::move(data));
    }
    static void SendInitGameReq(const std::string& type, const std::string& name) {
        SocketSession::Current().SendInitGameReq(type, name);
    }
    static void SendHeartBeatReq() { SocketSession::Current().SendHeartBeatReq(); }
    static void SendVerifyReq() { SocketSession::Current().SendVerifyReq(); }
    static void SendVerifyReq2(const std::string& userId, const std::string& sessionId) {
        SocketSession::Current().SendVerifyReq2(userId, sessionId);
    }
    static void SendInitAppReq(const std::string& type, const std::string& name) {
        SocketSession::Current().SendInitAppReq(type, name);
    }
    static void SendDailyWinReq() { SocketSession::Current().SendDailyWinReq(); }

    // The chat handler set registers between the slot-table and notification sets.
    static void SetChatHandlerSetup(std::function<void()> setup);
    // Fills the dispatch table, which every session shares, once per process (Init does it
    // before the first connection).
    static void EnsureHandlers();

    // Session flags: single values written from both threads, read on the main thread.
    static inline SessionFlag _isInitSocket{&SessionFlags::initSocket};
    static inline SessionFlag _isSocketConnect{&SessionFlags::socketConnect};
    static inline SessionFlag _isVerifyOK{&SessionFlags::verifyOK};
    static inline SessionFlag _isSendInitGameReq{&SessionFlags::sendInitGameReq};
    static inline SessionFlag _isInitChat{&SessionFlags::initChat};
    static inline SessionFlag _isRatePopup{&SessionFlags::ratePopup};

    // The login session's snapshot (taken on the main thread at Init and each Update): safe on
    // the receive thread.
    static std::string _uid() { return SocketSession::Current().Identity().Uid(); }
    static std::string _myNickName() { return SocketSession::Current().Identity().Get().nickName; }

    // The one transport client, none before Init and after CloseSocket. Main thread.
    static SocketClient* Client() { return SocketSession::Current().Client(); }
    // Time of the last connection check, in engine seconds.
    static double SocketStartTime() { return SocketSession::Current().SocketStartTime(); }

  private:
    static void InitProtobufHandler();
    static void SocketErrorHandler(std::int32_t code, const std::string& msg);
    static void VerifyReqAck(std::uint32_t msgId, const std::string& body);
    static void InitGameAck(std::uint32_t msgId, const std::string& body);
    static void InitAppAck(std::uint32_t msgId, const std::string& body);
};

}  // namespace Zeph::Net
