#pragma once
// The socket protocol test screen: a column of buttons that send single requests of the game
// server's socket protocol on a connection of the screen's own, and a gate (isVerifyOK) that the
// server's replies open and close: the five request buttons below the verify button act only
// while the last handled reply succeeded. Placed in the developer scene "SocketTest".
//
// The connection goes to the game server of the program's settings; it verifies with the test
// user id and session key of the developer settings (empty by default), else with the identity
// of the game's own session, else sends nothing.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "slotmath/result/Bet.h"

namespace google::protobuf {
class MessageLite;
}

namespace Zeph::Net {
class SocketClient;
}

namespace DevTools {

class SocketTest : public Engine::Component {
  public:
    std::string _serverIP;  // empty: the game server of the settings
    int _port = 0;          // 0: the socket port of the settings

    // The gate of the request buttons; written by the reply handler on the network thread.
    bool isVerifyOK() const { return _gate->isVerifyOK.load(); }
    bool IsConnected() const;
    // The last reply handled (message id and result) and what the screen last did, for its label.
    std::string Status() const;

    void ConnectServer();
    // False when nothing was sent (not connected, or no user id).
    bool SendVerifyReq(const std::string& userId, const std::string& seccionKey);
    bool SendInitGameReq(const std::string& type, const std::string& name);
    bool SendInitAppReq(const std::string& type, const std::string& name);
    bool SendJoinTableReq();
    bool SendGetDataReq();
    bool SendSpinReq(const Zeph::Data::Bet& bet);
    bool SendProtoBufMsg(std::int32_t msgId, const google::protobuf::MessageLite& data);
    // Reads a reply as the acknowledgement its id names and sets the gate to (result == 0).
    void VerifyReqCallback(std::uint32_t msgId, const std::string& body);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    static const Engine::FieldTable& Fields();

  private:
    // The identity the verify button sends: the developer settings', else the game session's.
    std::pair<std::string, std::string> TestIdentity() const;

    // What the network thread writes; shared with the connection's subscriber, so a reply that
    // comes while the screen goes finds it still there.
    struct Gate {
        std::atomic<bool> isVerifyOK{false};
        std::atomic<std::uint32_t> lastReplyId{0};
        std::atomic<std::int32_t> lastResult{0};
        void Handle(std::uint32_t msgId, const std::string& body);
    };

    std::shared_ptr<Zeph::Net::SocketClient> _inst;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
    std::string _lastAction;
};

}  // namespace DevTools
