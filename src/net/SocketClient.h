#pragma once
// The client side of the one TCP connection that carries the live game. It resolves the server,
// opens and replaces the connection (one attempt at a time), writes queued requests as frames
// (one per call of Update), reads frames one at a time, decodes their envelope and hands each to
// its data subscribers, and reports the connection's state as numeric notifications. It knows
// nothing of message meanings.
//
// Threads: Update, SendPBMessage and most Connect calls come from the main thread; connect,
// receive and send completions, and so every subscriber, run on the network worker thread.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/FrameCodec.h"

namespace google::protobuf {
class MessageLite;
}
namespace Zeph::Protocol {
class Message;
}

namespace Zeph::Net {

// One queued request. The record is encoded only when its frame is written, so a sender hands
// over a record it no longer changes; none for a bodiless message.
struct SocketMsgDef {
    std::int32_t msgId = 0;
    std::shared_ptr<const google::protobuf::MessageLite> data;
};

struct DataEventArgs {
    const Protocol::Message* Data = nullptr;  // none when the body did not decode
    const SocketPacket* Packet = nullptr;
    // Valid only while the event is being raised.
    std::uint32_t MsgId() const { return Packet != nullptr ? Packet->MsgId : 0; }
};

struct NotifyEventArgs {
    std::int32_t Notify = 0;
    std::string Message;
};

// Notification codes and texts.
inline constexpr std::int32_t kNotifyConnected = 0;
inline constexpr std::int32_t kNotifyConnectFailed = -102;
inline constexpr const char* kTextConnected = "SocketConnected";
inline constexpr const char* kTextConnectFailed = "connect is failure!";
inline constexpr const char* kTextNoSocket = "clientSocket == null";

class SocketClient {
  public:
    using DataHandler = std::function<void(SocketClient&, const DataEventArgs&)>;
    using NotifyHandler = std::function<void(SocketClient&, const NotifyEventArgs&)>;
    // A request that left the queue but could not be written (msgId); any thread.
    using SendFailedHandler = std::function<void(std::int32_t msgId)>;
    // The frame written first on every new connection, ahead of anything queued; main thread.
    using GreetingSource = std::function<std::optional<SocketMsgDef>()>;
    using SubscriptionId = std::uint64_t;

    SocketClient(std::string host, std::int32_t port);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    const std::string& Host() const { return host_; }
    std::int32_t Port() const { return port_; }
    const std::string& Protocol() const { return protocol_; }

    // Starts a connect attempt and returns at once; does nothing while one is in progress.
    void Connect();
    void Reconnect() { Connect(); }
    bool IsConnected() const;
    bool isConnecting() const;
    void Close();

    void EnqueueMessage(std::int32_t msgId, std::shared_ptr<const google::protobuf::MessageLite> data);
    std::optional<SocketMsgDef> DequeueMessage();
    std::size_t QueuedCount() const;

    // The send pump: writes at most one frame (the greeting of a new connection, else the first
    // queued request) while connected.
    void Update();
    // Builds and writes one frame now on the current connection; false when it was not written.
    bool SendPBMessage(std::int32_t msgId, const google::protobuf::MessageLite* data);

    SubscriptionId SubscribeData(DataHandler handler);
    SubscriptionId SubscribeNotify(NotifyHandler handler);
    void Unsubscribe(SubscriptionId id);
    void SetSendFailedHandler(SendFailedHandler handler);
    void SetGreeting(GreetingSource source);

    // The process-wide sequence counter: the value the next written frame takes.
    static std::int32_t NextSequence();

    struct State;  // shared with completions that may outlive the client

  private:
    std::string host_;
    std::int32_t port_;
    std::string protocol_ = "tcp";
    std::shared_ptr<State> state_;
};

}  // namespace Zeph::Net
