#pragma once
// One client session with the game server: its connection, the login session it verifies with,
// its session flags, its seat at a slot table and the notices its connection brought in. The static session
// facade and the slot-table handlers act on the current session, so two sessions can live in one process (a
// test, a bench) and each keeps its own seat, spin counter and acknowledgements.
//
// Which session is current: on a receive thread, the one whose frame or notice is being handled;
// everywhere else the front session, one default instance that a test may replace.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "net/SessionNotices.h"
#include "net/SessionSource.h"
#include "net/SlotTable.h"
#include "net/SocketClient.h"

namespace Zeph::Net {

// Single values written from both threads, read on the main thread.
struct SessionFlags {
    std::atomic<bool> initSocket{false};
    std::atomic<bool> socketConnect{false};
    std::atomic<bool> verifyOK{false};
    std::atomic<bool> sendInitGameReq{false};
    std::atomic<bool> initChat{false};
    std::atomic<bool> ratePopup{false};
};

class SocketSession {
  public:
    static constexpr std::int32_t kHeartBeatSeconds = 6;
    static constexpr std::int32_t kDefaultPort = 4000;

    SocketSession();
    ~SocketSession();
    SocketSession(const SocketSession&) = delete;
    SocketSession& operator=(const SocketSession&) = delete;

    static SocketSession& Current();
    static SocketSession& Front();
    // Main thread; null puts the default instance back. The session set must outlive its turn.
    static void SetFront(SocketSession* session);

    // The game server's address and socket port.
    void SetServer(std::string host, std::int32_t port);
    std::string ServerIP() const;
    std::int32_t Port() const;

    IdentitySnapshot& Identity() { return identity_; }
    const IdentitySnapshot& Identity() const { return identity_; }
    SessionFlags& Flags() { return flags_; }
    SlotTable& Slots() { return slots_; }
    const SlotTable& Slots() const { return slots_; }
    SessionNotices& Notices() { return notices_; }

    // Opens the connection (a second call replaces it). Main thread.
    void Init();
    // The connection check every 6 s (a heartbeat while connected, a reconnect while not) and
    // the send pump. Main thread, once per frame.
    void Update();
    void CloseSocket();
    bool isConnected() const;
    bool isConnecting() const;
    void Connect();
    void Reconnect();

    void SendProtoReq(std::int32_t reqId, std::shared_ptr<const google::protobuf::MessageLite> data);
    void SendInitGameReq(const std::string& type, const std::string& name);
    void SendHeartBeatReq();
    void SendVerifyReq();
    void SendVerifyReq2(const std::string& userId, const std::string& sessionId);
    void SendInitAppReq(const std::string& type, const std::string& name);
    void SendDailyWinReq();

    // The transport client, none before Init and after CloseSocket. Main thread.
    SocketClient* Client() const;
    // Time of the last connection check, in engine seconds.
    double SocketStartTime() const { return socketStartTime_; }

    // The connect-group replies and the transport's notices for this session.
    void OnVerifyAck(const std::string& body);
    void OnInitGameAck(const std::string& body);
    void OnInitAppAck(const std::string& body);
    void OnSocketError(std::int32_t code, const std::string& msg);
    void OnSendFailed(std::int32_t msgId);

  private:
    std::shared_ptr<SocketClient> CurrentClient() const;

    mutable std::mutex mutex_;  // guards the three below; never held while calling out
    std::string serverIP_ = "127.0.0.1";
    std::int32_t port_ = kDefaultPort;
    std::shared_ptr<SocketClient> client_;
    double socketStartTime_ = 0.0;  // main thread only
    IdentitySnapshot identity_;
    SessionFlags flags_;
    SlotTable slots_{*this};
    SessionNotices notices_;
};

}  // namespace Zeph::Net
