#include "net/SocketClient.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <condition_variable>

#include "net/protocol/protocol.pb.h"
#include "platform/engine/Log.h"
#include "platform/net/TcpSocket.h"

namespace Zeph::Net {
namespace {

std::atomic<std::int32_t> g_sequence{1};

}  // namespace

struct Connection {
    std::shared_ptr<Platform::Net::TcpSocket> socket;
    SocketPacket packet;        // touched only by the one outstanding read
    Protocol::Message decoded;  // reused for every frame of this connection
    std::atomic<bool> closed{false};
    std::atomic<bool> greeted{false};
};

struct SocketClient::State : std::enable_shared_from_this<SocketClient::State> {
    std::string host;
    std::int32_t port = 0;

    mutable std::mutex socketMutex;  // guards `current` and `attempt`
    std::shared_ptr<Connection> current;
    // Advanced by every close, so that an attempt still resolving when the client is closed
    // opens nothing.
    std::uint64_t attempt = 0;
    std::atomic<bool> connecting{false};

    mutable std::mutex queueMutex;
    std::deque<SocketMsgDef> queue;

    // Subscribers, copied on write so raising takes one pointer copy under the lock.
    struct Subscribers {
        std::vector<std::pair<SubscriptionId, DataHandler>> data;
        std::vector<std::pair<SubscriptionId, NotifyHandler>> notify;
    };
    mutable std::mutex subscriberMutex;
    std::shared_ptr<const Subscribers> subscribers = std::make_shared<Subscribers>();
    SubscriptionId nextId = 1;
    SendFailedHandler sendFailed;
    GreetingSource greeting;
    SocketClient* owner = nullptr;  // cleared when the client goes; guarded by subscriberMutex
    // Raises in progress: the client's destructor waits for them, so no subscriber is handed a
    // client that is being destroyed.
    mutable int activeRaises = 0;
    mutable std::condition_variable raisesDone;

    // Holds one raise open; `client` is none once the client is going away.
    struct RaiseScope {
        const State& state;
        SocketClient* client = nullptr;
        std::shared_ptr<const Subscribers> subs;
        explicit RaiseScope(const State& s) : state(s) {
            std::lock_guard lock(state.subscriberMutex);
            client = state.owner;
            subs = state.subscribers;
            if (client != nullptr) ++state.activeRaises;
            ++t_raiseDepth;
        }
        ~RaiseScope() {
            --t_raiseDepth;
            if (client == nullptr) return;
            std::lock_guard lock(state.subscriberMutex);
            if (--state.activeRaises == 0) state.raisesDone.notify_all();
        }
    };
    static thread_local int t_raiseDepth;

    void RaiseNotify(std::int32_t code, const std::string& text) const {
        RaiseScope scope(*this);
        if (scope.client == nullptr) return;
        const NotifyEventArgs args{code, text};
        for (const auto& [id, fn] : scope.subs->notify) {
            try {
                fn(*scope.client, args);
            } catch (...) {
                // A subscriber's failure must never leave the network thread.
            }
        }
    }

    void RaiseData(const DataEventArgs& args) const {
        RaiseScope scope(*this);
        if (scope.client == nullptr) return;
        for (const auto& [id, fn] : scope.subs->data) {
            try {
                fn(*scope.client, args);
            } catch (...) {
            }
        }
    }

    void ReportSendFailed(std::int32_t msgId) const {
        SendFailedHandler handler;
        {
            std::lock_guard lock(subscriberMutex);
            if (owner == nullptr) return;
            handler = sendFailed;
        }
        if (handler) handler(msgId);
    }

    std::shared_ptr<Connection> Current() const {
        std::lock_guard lock(socketMutex);
        return current;
    }

    // Closes one connection, forgetting it if it is still the client's.
    void CloseConnection(const std::shared_ptr<Connection>& conn) {
        if (!conn) return;
        conn->closed = true;
        conn->socket->Close();
        std::lock_guard lock(socketMutex);
        if (current == conn) current.reset();
    }

    // Closes the held connection and ends any attempt still resolving; the attempt number that a
    // new attempt takes.
    std::uint64_t CloseHeld() {
        std::shared_ptr<Connection> held;
        std::uint64_t next = 0;
        {
            std::lock_guard lock(socketMutex);
            held.swap(current);
            next = ++attempt;
        }
        if (held) {
            held->closed = true;
            held->socket->Close();
        }
        return next;
    }

    bool WriteFrame(const std::shared_ptr<Connection>& conn, std::int32_t msgId,
                    const google::protobuf::MessageLite* data);
};

namespace {

void StartRead(const std::shared_ptr<SocketClient::State>& state, const std::shared_ptr<Connection>& conn);

void OnRead(const std::shared_ptr<SocketClient::State>& state, const std::shared_ptr<Connection>& conn,
            const Platform::Net::SocketError& error, std::size_t n) {
    if (conn->closed) return;
    if (error) {
        state->CloseConnection(conn);
        state->RaiseNotify(error.code, error.text);
        return;
    }
    if (n == 0) {  // the server closed the connection
        state->CloseConnection(conn);
        return;
    }
    auto& packet = conn->packet;
    switch (packet.Consume(n)) {
        case SocketPacket::Step::Partial:
        case SocketPacket::Step::Header:
        case SocketPacket::Step::Empty:
            break;
        case SocketPacket::Step::Oversize:
            // Nothing is allocated for it, and the stream cannot be trusted past a bad header: the
            // connection is dropped as if the server had closed it (nothing raised), and the
            // session's check opens a new one.
            Engine::Log::Error("frame length " + std::to_string(packet.DeclaredLength()) +
                               " above 65536, connection closed");
            state->CloseConnection(conn);
            return;
        case SocketPacket::Step::Frame: {
            const auto body = packet.Body();
            const bool ok = DecodeRecord(body.data(), body.size(), conn->decoded);
            state->RaiseData(DataEventArgs{ok ? &conn->decoded : nullptr, &packet});
            packet.FinishFrame();
            break;
        }
    }
    StartRead(state, conn);
}

void StartRead(const std::shared_ptr<SocketClient::State>& state, const std::shared_ptr<Connection>& conn) {
    const auto span = conn->packet.NextRead();
    conn->socket->AsyncReadSome(
        span.data(), span.size(),
        [state, conn](const Platform::Net::SocketError& e, std::size_t n) { OnRead(state, conn, e, n); });
}

void OnConnected(const std::shared_ptr<SocketClient::State>& state, const std::shared_ptr<Connection>& conn,
                 const Platform::Net::SocketError& error);

// The lookup of a connect attempt has ended (network thread): open the socket and connect it.
void OnResolved(const std::shared_ptr<SocketClient::State>& state, std::uint64_t attempt,
                const Platform::Net::SocketError& resolveError,
                const std::optional<Platform::Net::Endpoint>& endpoint) {
    Platform::Net::SocketError error = resolveError;
    std::shared_ptr<Connection> conn;
    if (!error && endpoint) {
        if (auto socket = Platform::Net::TcpSocket::Open(*endpoint, error)) {
            conn = std::make_shared<Connection>();
            conn->socket = std::move(socket);
        }
    }
    if (!error && conn) {
        std::lock_guard lock(state->socketMutex);
        if (state->attempt == attempt) {
            state->current = conn;
        } else {
            conn->closed = true;  // the client was closed while the name was looked up
        }
    }
    if (conn && conn->closed) {
        conn->socket->Close();
        state->connecting = false;
        return;
    }
    if (error) {
        state->RaiseNotify(error.code, error.text);
        state->connecting = false;
        return;
    }
    if (!conn) {
        state->RaiseNotify(kNotifyConnectFailed, kTextNoSocket);
        state->connecting = false;
        return;
    }
    conn->socket->AsyncConnect(
        *endpoint, [state, conn](const Platform::Net::SocketError& e) { OnConnected(state, conn, e); });
}

void OnConnected(const std::shared_ptr<SocketClient::State>& state, const std::shared_ptr<Connection>& conn,
                 const Platform::Net::SocketError& error) {
    if (state->Current() != conn) {  // closed or replaced meanwhile
        conn->closed = true;
        conn->socket->Close();
        state->connecting = false;
        return;
    }
    if (!error && conn->socket->IsConnected()) {
        state->RaiseNotify(kNotifyConnected, kTextConnected);
        StartRead(state, conn);
        state->connecting = false;
        return;
    }
    state->RaiseNotify(kNotifyConnectFailed, kTextConnectFailed);
    state->CloseConnection(conn);
    state->connecting = false;
}

}  // namespace

thread_local int SocketClient::State::t_raiseDepth = 0;

bool SocketClient::State::WriteFrame(const std::shared_ptr<Connection>& conn, std::int32_t msgId,
                                     const google::protobuf::MessageLite* data) {
    // The sequence value is used up even when the frame is not written.
    const std::int32_t sequence = g_sequence.fetch_add(1);
    if (!conn || conn->closed || !conn->socket->IsConnected()) {
        ReportSendFailed(msgId);
        return false;
    }
    std::vector<std::uint8_t> frame;
    if (!EncodeFrame(static_cast<std::uint32_t>(msgId), sequence, data, frame)) {
        ReportSendFailed(msgId);
        return false;
    }
    conn->socket->AsyncWrite(std::move(frame),
                             [self = shared_from_this(), msgId](const Platform::Net::SocketError& e) {
                                 // Reported so that no request is lost silently (a spin fails at once).
                                 if (e) self->ReportSendFailed(msgId);
                             });
    return true;
}

SocketClient::SocketClient(std::string host, std::int32_t port)
    : host_(std::move(host)), port_(port), state_(std::make_shared<State>()) {
    state_->host = host_;
    state_->port = port_;
    state_->owner = this;
}

SocketClient::~SocketClient() {
    {
        std::unique_lock lock(state_->subscriberMutex);
        state_->owner = nullptr;
        // From inside one of its own raises the client cannot wait for that raise to end.
        if (State::t_raiseDepth == 0)
            state_->raisesDone.wait(lock, [&] { return state_->activeRaises == 0; });
    }
    state_->CloseHeld();
}

void SocketClient::Connect() {
    bool expected = false;
    if (!state_->connecting.compare_exchange_strong(expected, true)) return;
    const std::uint64_t attempt = state_->CloseHeld();
    if (port_ < 0 || port_ > 65535) {
        state_->RaiseNotify(22, "invalid port " + std::to_string(port_));
        state_->connecting = false;
        return;
    }
    // The name is looked up off the network thread; the rest of the attempt runs on it.
    Platform::Net::AsyncResolve(host_, static_cast<std::uint16_t>(port_),
                                [state = state_, attempt](const Platform::Net::SocketError& e,
                                                          const std::optional<Platform::Net::Endpoint>& at) {
                                    OnResolved(state, attempt, e, at);
                                });
}

bool SocketClient::IsConnected() const {
    const auto conn = state_->Current();
    return conn && !conn->closed && conn->socket->IsConnected();
}

bool SocketClient::isConnecting() const {
    return state_->connecting;
}

void SocketClient::Close() {
    state_->CloseHeld();
}

void SocketClient::EnqueueMessage(std::int32_t msgId,
                                  std::shared_ptr<const google::protobuf::MessageLite> data) {
    std::lock_guard lock(state_->queueMutex);
    state_->queue.push_back({msgId, std::move(data)});
}

std::optional<SocketMsgDef> SocketClient::DequeueMessage() {
    std::lock_guard lock(state_->queueMutex);
    if (state_->queue.empty()) return std::nullopt;
    auto front = std::move(state_->queue.front());
    state_->queue.pop_front();
    return front;
}

std::size_t SocketClient::QueuedCount() const {
    std::lock_guard lock(state_->queueMutex);
    return state_->queue.size();
}

void SocketClient::Update() {
    const auto conn = state_->Current();
    if (!conn || conn->closed || !conn->socket->IsConnected()) return;
    GreetingSource greeting;
    {
        std::lock_guard lock(state_->subscriberMutex);
        greeting = state_->greeting;
    }
    if (greeting && !conn->greeted.exchange(true)) {
        if (auto first = greeting()) {
            state_->WriteFrame(conn, first->msgId, first->data.get());
            return;
        }
    }
    auto next = DequeueMessage();
    if (!next) return;
    state_->WriteFrame(conn, next->msgId, next->data.get());
}

bool SocketClient::SendPBMessage(std::int32_t msgId, const google::protobuf::MessageLite* data) {
    return state_->WriteFrame(state_->Current(), msgId, data);
}

SocketClient::SubscriptionId SocketClient::SubscribeData(DataHandler handler) {
    std::lock_guard lock(state_->subscriberMutex);
    auto next = std::make_shared<State::Subscribers>(*state_->subscribers);
    const auto id = state_->nextId++;
    next->data.emplace_back(id, std::move(handler));
    state_->subscribers = std::move(next);
    return id;
}

SocketClient::SubscriptionId SocketClient::SubscribeNotify(NotifyHandler handler) {
    std::lock_guard lock(state_->subscriberMutex);
    auto next = std::make_shared<State::Subscribers>(*state_->subscribers);
    const auto id = state_->nextId++;
    next->notify.emplace_back(id, std::move(handler));
    state_->subscribers = std::move(next);
    return id;
}

void SocketClient::Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(state_->subscriberMutex);
    auto next = std::make_shared<State::Subscribers>(*state_->subscribers);
    std::erase_if(next->data, [id](const auto& e) { return e.first == id; });
    std::erase_if(next->notify, [id](const auto& e) { return e.first == id; });
    state_->subscribers = std::move(next);
}

void SocketClient::SetSendFailedHandler(SendFailedHandler handler) {
    std::lock_guard lock(state_->subscriberMutex);
    state_->sendFailed = std::move(handler);
}

void SocketClient::SetGreeting(GreetingSource source) {
    std::lock_guard lock(state_->subscriberMutex);
    state_->greeting = std::move(source);
}

std::int32_t SocketClient::NextSequence() {
    return g_sequence.load();
}

}  // namespace Zeph::Net
