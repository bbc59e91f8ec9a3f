/*
 * Drives one socket connection by hand and shows what came back. Update draws the buttons and
 * turns presses into requests, which reach the socket through SendProtoBufMsg. Replies come in on
 * the network thread and touch only the atomics of the Gate, which Update reads again on the next
 * frame. The working order is connect, verify, then the other requests, since those wait for a
 * reply with result 0.
 */
#include "devtools/SocketTest.h"

#include <optional>

#include "core/store/DataStoreAgent.h"
#include "devtools/DevSettings.h"
#include "net/ProtoHandler.h"
#include "net/SocketClient.h"
#include "net/StarmoorCasinoSDK.h"
#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"
#include "platform/debuggui/DebugGui.h"
#include "platform/engine/Log.h"

namespace DevTools {

namespace {

namespace pc = Zeph::Protocol::connect;
namespace ps = Zeph::Protocol::slot;
using Zeph::Net::ProtoHandler;

// Buttons are 50 high and Update places them 50 apart, so they form a column without gaps. The
// status label starts at 270, which is 20 to the right of the column's edge at 50 + 200.
constexpr float kColumnX = 50;
constexpr float kButtonWidth = 200;
constexpr float kButtonHeight = 50;
constexpr Debug::GuiRect kStatus{270, 50, 800, 80};

// The result of a reply as the acknowledgement its id names; none for an id the screen ignores
// or a body that does not decode.
template <class Ack>
std::optional<std::int32_t> ResultOf(const std::string& body) {
    const auto ack = ProtoHandler::ReadMessage<Ack>(body);
    if (!ack) return std::nullopt;
    return ack->result();
}

}  // namespace

// Each of the six known replies decides the gate anew, not just the verify one. A spin reply with
// result 5 closes it, and the later buttons stay dead until some reply brings 0, normally after
// another verify.
void SocketTest::Gate::Handle(std::uint32_t msgId, const std::string& body) {
    std::optional<std::int32_t> result;
    switch (msgId) {
        case pc::MSGID_VERIFY_ACK:
            result = ResultOf<pc::VerifyAck>(body);
            break;
        case pc::MSGID_INIT_GAME_ACK:
            result = ResultOf<pc::InitGameAck>(body);
            break;
        case pc::MSGID_INIT_APP_ACK:
            result = ResultOf<pc::InitAppAck>(body);
            break;
        case ps::MSGID_JOIN_TABLE_ACK:
            result = ResultOf<ps::SlotJoinTableAck>(body);
            break;
        case ps::MSGID_GET_DATA_ACK:
            result = ResultOf<ps::SlotGetDataAck>(body);
            break;
        case ps::MSGID_SPIN_ACK:
            result = ResultOf<ps::SlotSpinAck>(body);
            break;
        // An unknown id leaves the gate and the last reply as they were, so unrelated messages
        // cannot open or close it.
        default:
            return;
    }
    // A reply that does not decode closes the gate as a refusal would.
    const std::int32_t code = result.value_or(-1);
    // The result is stored before the id, and Status loads the id before the result. With one
    // thread writing, a new id is therefore never shown beside the result of an older reply.
    lastResult = code;
    lastReplyId = msgId;
    isVerifyOK = code == 0;
    Engine::Log::Error("SocketTest reply " + std::to_string(msgId) + " result " + std::to_string(code));
}

// Takes the same path as the connection's subscriber, and accepts all the ids Handle knows, not
// just the verify reply.
void SocketTest::VerifyReqCallback(std::uint32_t msgId, const std::string& body) {
    _gate->Handle(msgId, body);
}

void SocketTest::Awake() {
    _gate->isVerifyOK = false;
}

// There is no client before the first ConnectServer and after OnDestroy, so the pointer is tested
// first. A true result also tells SendProtoBufMsg that it may use _inst.
bool SocketTest::IsConnected() const {
    return _inst && _inst->IsConnected();
}

void SocketTest::ConnectServer() {
    // A second press while a connection is up or being made is ignored; after a lost one, a new
    // client replaces the old.
    if (_inst && (_inst->IsConnected() || _inst->isConnecting())) return;
    // Host and port fall back separately: a scene that sets only _serverIP still gets the port of
    // the settings. A negative _port counts as unset, like 0.
    const std::string host = _serverIP.empty() ? Zeph::Net::StarmoorCasinoSDK::ServerIP() : _serverIP;
    const std::int32_t port = _port > 0 ? _port : Zeph::Net::StarmoorCasinoSDK::Port();
    _inst = std::make_shared<Zeph::Net::SocketClient>(host, port);
    // The subscriber holds the gate weakly and does not capture the screen. Once the screen has
    // gone, lock() gives null and the reply is dropped; while Handle runs, the locked pointer
    // keeps the gate alive.
    std::weak_ptr<Gate> gate = _gate;
    _inst->SubscribeData([gate](Zeph::Net::SocketClient&, const Zeph::Net::DataEventArgs& args) {
        const auto g = gate.lock();
        if (!g || !args.Data) return;
        g->Handle(args.MsgId(), args.Data->body());
    });
    // Connecting comes after subscribing, so that no early reply arrives without a listener.
    _inst->Connect();
    _lastAction = "connecting to " + host + ":" + std::to_string(port);
    Engine::Log::Error("SocketTest " + _lastAction);
}

std::pair<std::string, std::string> SocketTest::TestIdentity() const {
    const DevSettings& settings = CurrentDevSettings();
    // User id and key are taken as a pair from one source. If testUserId is set, its key is used
    // even when empty, never the key of the game session.
    if (!settings.testUserId.empty()) return {settings.testUserId, settings.testSessionKey};
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) return {agent->Uid, agent->Skey};
    return {};
}

// Each outcome is written to _lastAction, so the label explains a false result as well as a
// success.
bool SocketTest::SendProtoBufMsg(std::int32_t msgId, const google::protobuf::MessageLite& data) {
    if (!IsConnected()) {
        _lastAction = "not connected: message " + std::to_string(msgId) + " not sent";
        return false;
    }
    const bool sent = _inst->SendPBMessage(msgId, &data);
    _lastAction = (sent ? "sent message " : "could not send message ") + std::to_string(msgId);
    return sent;
}

bool SocketTest::SendVerifyReq(const std::string& userId, const std::string& seccionKey) {
    // Only the user id is required; an empty session key is sent as it is. An empty id is what
    // TestIdentity returns when neither source exists.
    if (userId.empty()) {
        Engine::Log::Warning("SendVerifyReq: userId == null");
        _lastAction = "no test user id: verify not sent";
        return false;
    }
    pc::VerifyReq req;
    req.set_userid(userId);
    req.set_sessionkey(seccionKey);
    return SendProtoBufMsg(pc::MSGID_VERIFY_REQ, req);
}

bool SocketTest::SendInitGameReq(const std::string& type, const std::string& name) {
    pc::InitGameReq req;
    req.set_type(type);
    req.set_name(name);
    return SendProtoBufMsg(pc::MSGID_INIT_GAME_REQ, req);
}

bool SocketTest::SendInitAppReq(const std::string& type, const std::string& name) {
    pc::InitAppReq req;
    req.set_type(type);
    req.set_name(name);
    return SendProtoBufMsg(pc::MSGID_INIT_APP_REQ, req);
}

bool SocketTest::SendJoinTableReq() {
    // The request names no machine here, so it is built and nothing is sent.
    ps::SlotJoinTableReq req;
    _lastAction = "join-table request built, not sent (it names no machine)";
    return false;
}

bool SocketTest::SendGetDataReq() {
    ps::SlotGetDataReq req;
    _lastAction = "get-data request built, not sent (it names no machine)";
    return false;
}

// Lines and bet per line travel separately, not as a total: the spin button's bet gives betlines
// 10 and betunit 8.
bool SocketTest::SendSpinReq(const Zeph::Data::Bet& bet) {
    ps::SlotSpinReq req;
    req.set_betlines(bet.lines);
    req.set_betunit(bet.perLine);
    return SendProtoBufMsg(ps::MSGID_SPIN_REQ, req);
}

std::string SocketTest::Status() const {
    std::string s = IsConnected() ? "connected" : "not connected";
    s += isVerifyOK() ? ", verified" : ", not verified";
    // Id 0 stands for no reply yet, and the reply part is then left out.
    if (const std::uint32_t id = _gate->lastReplyId.load())
        s += "; last reply " + std::to_string(id) + " result " + std::to_string(_gate->lastResult.load());
    if (!_lastAction.empty()) s += "\n" + _lastAction;
    return s;
}

void SocketTest::Update() {
    Debug::DebugGui* gui = Debug::DebugGui::For(*gameObject());
    if (!gui) return;
    const auto button = [&](float y, const char* caption) {
        return gui->Button({kColumnX, y, kButtonWidth, kButtonHeight}, caption);
    };
    if (button(50, "Connect Server")) ConnectServer();
    if (button(100, "Send VERIFY_REQ Msg")) {
        // The identity is read at each press, so changed developer settings take effect without
        // reopening the screen.
        const auto [uid, key] = TestIdentity();
        SendVerifyReq(uid, key);
    }
    // A closed gate draws the buttons and ignores their presses.
    const bool open = isVerifyOK();
    // The type is built from the identity as it is now, so user 123 gives "slot_123". It must
    // still be the identity that was verified. The gate is read once per frame, so these five
    // buttons agree with each other.
    if (button(150, "Send INIT_GAME_REQ Msg") && open) {
        // The server seats a player only for the type that carries the verified user id.
        SendInitGameReq("slot_" + TestIdentity().first, "s1");
    }
    if (button(200, "Send INIT_APP_REQ Msg") && open) SendInitAppReq("chat", "ct01");
    if (button(250, "Send JOIN_TABLE_REQ Msg") && open) SendJoinTableReq();
    if (button(300, "Send GET_DATA_REQ Msg") && open) SendGetDataReq();
    if (button(350, "Send SPIN Msg") && open) SendSpinReq({.lines = 10, .perLine = 8});
    gui->Label(kStatus, Status());
}

void SocketTest::OnDestroy() {
    // Closed explicitly, because reset drops only this screen's share of the client.
    if (_inst) _inst->Close();
    _inst.reset();
}

const Engine::FieldTable& SocketTest::Fields() {
    static const auto table = Engine::FieldTable::Make<SocketTest>({
        Engine::Member("_serverIP", &SocketTest::_serverIP),
        Engine::Member("_port", &SocketTest::_port),
    });
    return table;
}

}  // namespace DevTools
