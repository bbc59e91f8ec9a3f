#pragma once
// The start of a session as the tests' scripted servers answer it, on the peer's thread: a
// verify request gets its ack, an init-game request its ack and then the table join. Each
// answers true when it has answered the frame; other frames are left to the caller.
#include <cstdint>

#include "net/protocol/connect.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/support/TestPeer.h"

namespace TestSupport {

inline bool AnswerVerify(TestPeer& p, const PeerFrame& f, std::int32_t result = 0) {
    if (f.msgId != Zeph::Protocol::connect::MSGID_VERIFY_REQ) return false;
    Zeph::Protocol::connect::VerifyAck ack;
    ack.set_result(result);
    p.ReplyFrame(f.connection, Zeph::Protocol::connect::MSGID_VERIFY_ACK, &ack);
    return true;
}

// The verify request accepted; the init-game request accepted and answered with `join`.
inline bool AnswerSessionStart(TestPeer& p, const PeerFrame& f,
                               const Zeph::Protocol::slot::SlotJoinTableAck& join) {
    if (AnswerVerify(p, f)) return true;
    if (f.msgId != Zeph::Protocol::connect::MSGID_INIT_GAME_REQ) return false;
    Zeph::Protocol::connect::InitGameAck ack;
    ack.set_result(0);
    p.ReplyFrame(f.connection, Zeph::Protocol::connect::MSGID_INIT_GAME_ACK, &ack);
    p.ReplyFrame(f.connection, Zeph::Protocol::slot::MSGID_JOIN_TABLE_ACK, &join);
    return true;
}

}  // namespace TestSupport
