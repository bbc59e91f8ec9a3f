#pragma once
// The session facade: opens the game-server session after the HTTP login, checks the connection
// every 6 s (a heartbeat while connected, a reconnect while not), pumps the send queue once per
// frame, is the one way to send a request, answers the connect-group messages and holds the
// session flags that the screens read.
//
// Every new connection is authenticated: its first frame is VerifyReq with the user id and the
// session key, ahead of anything queued.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/SocketClient.h"

namespace Zeph::Net {

class StarmoorCasinoSDK {
  public:
    static constexpr std::int32_t HEART_BEAT_SECOND = 6;
    static constexpr std::int32_t NOVICE_GIFT_ID = 10001;
    static constexpr std::int32_t kDefaultPort = 4000;

    // The game server's address and socket port (settings; the same server as the HTTP API's).
    static void SetServer(std::string host, std::int32_t port);
    static std::string ServerIP();
    static std::int32_t Port();

    static void Init();
    static void Update();
    static void OnDestroy() { CloseSocket(); }
    static void CloseSocket();
    static bool isConnected();
    static bool isConnecting();
    static void Connect();
    static void Reconnect();
    static bool RegisterProtohandler(std::uint32_t msgId,
                                     std::function<void(std::uint32_t, const std::string&)> handler);

    static void SendProtoReq(std::int32_t reqId, std::shared_ptr<const google::protobuf::MessageLite> data);
    static void SendInitGameReq(const std::string& type, const std::string& name);
    static void SendHeartBeatReq();
    static void SendVerifyReq();
    static void SendVerifyReq2(const std::string& userId, const std::string& sessionId);
    static void SendInitAppReq(const std::string& type, const std::string& name);
    static void SendDailyWinReq();

    // The chat handler set registers between the slot-table and notification sets.
    static void SetChatHandlerSetup(std::function<void()> setup);
    // Fills the dispatch table once per process (Init does it before the first connection).
    static void EnsureHandlers();

    // Session flags: single values written from both threads, read on the main thread.
    static inline std::atomic<bool> _isInitSocket{false};
    static inline std::atomic<bool> _isSocketConnect{false};
    static inline std::atomic<bool> _isVerifyOK{false};
    static inline std::atomic<bool> _isSendInitGameReq{false};
    static inline std::atomic<bool> _isInitChat{false};
    static inline std::atomic<bool> _isRatePopup{false};

    // The login session's snapshot (taken on the main thread at Init and each Update): safe on
    // the receive thread.
    static std::string _uid();
    static std::string _myNickName();

    // The one transport client, none before Init and after CloseSocket. Main thread.
    static SocketClient* Client();
    // Time of the last connection check, in engine seconds.
    static double SocketStartTime();

  private:
    static void InitProtobufHandler();
    static void SocketErrorHandler(std::int32_t code, const std::string& msg);
    static void VerifyReqAck(std::uint32_t msgId, const std::string& body);
    static void InitGameAck(std::uint32_t msgId, const std::string& body);
    static void InitAppAck(std::uint32_t msgId, const std::string& body);
    static void OnSendFailed(std::int32_t msgId);
};

}  // namespace Zeph::Net
