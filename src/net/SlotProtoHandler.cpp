/*
 * Enters the slot-table handlers in the dispatcher's table, which has to happen before their
 * messages arrive, since Dispatch drops a message whose id has no handler.
 */
#include "net/SlotProtoHandler.h"

#include "net/ProtoHandler.h"

namespace Zeph::Net {

void SlotProtoHandler::InitProtoHandler() {
    using namespace Zeph::Protocol::slot;
    // Repeating these calls is harmless: an id already registered keeps its handler.
    ProtoHandler::RegisterHandler(MSGID_JOIN_TABLE_ACK, &JoinTableAck);
    ProtoHandler::RegisterHandler(MSGID_GET_DATA_ACK, &SlotGetDataAck);
    ProtoHandler::RegisterHandler(MSGID_SPIN_ACK, &SlotSpinAck);
    ProtoHandler::RegisterHandler(MSGID_JOIN_TABLE_NTF, &SlotJoinTableNtf);
    ProtoHandler::RegisterHandler(MSGID_SPIN_RESULT_NTF, &SlotSpinResultNtf);
    ProtoHandler::RegisterHandler(MSGID_QUIT_TABLE_NTF, &SlotQuitTableNtf);
    ProtoHandler::RegisterHandler(MSGID_QUIT_TABLE_ACK, &SlotQuitTableAck);
}

}  // namespace Zeph::Net
