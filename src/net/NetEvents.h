#pragma once
// Event-bus names and error codes that the socket session raises.
#include <cstdint>

#include "core/runtime/GameMessageType.h"

namespace Zeph::Net {

inline constexpr const char* kEventJoinTableAck = GameMessageType::JoinTableAck;
inline constexpr const char* kEventUpdateNetNtf = GameMessageType::UpdateNetNTF;
inline constexpr const char* kEventMsgOnError = GameMessageType::MSG_ON_ERROR;  // one std::int32_t argument

// The codes that travel with "MSG_ON_ERROR" from the socket session.
enum class ProtoErrorCode : std::int32_t {
    SUCCESS = 0,
    ERR_PROTOCOL = 1,
    ERR_SERVER = 2,
    ERR_STORAGE = 3,
    ERR_NOT_FOUND = 101,
    ERR_NO_TABLE = 102,
    ERR_CHIPS_NOT_ENOUGH = 103,
    ERR_USER_STATE = 104,
    JOIN_TABLE_ERROR = 105,
    VERIFY_REQ_ERROR = 106,
    INIT_GAME_ERROR = 107,
};

}  // namespace Zeph::Net
