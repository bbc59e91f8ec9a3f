#pragma once
// The reply envelope of the HTTP API: {"code": 0, "message": "", "data": ...}, and the codes this
// server answers with when it refuses a request.
#include <nlohmann/json.hpp>
#include <string>

namespace Devserver {

namespace ApiCode {
inline constexpr int kOk = 0;
inline constexpr int kBadRequest = 400;  // a field is missing or malformed
inline constexpr int kBadSession = 401;  // no valid "uid"/"skey" cookie
inline constexpr int kRefused =
    403;  // valid but not allowed (a taken Facebook id, a line beyond the rewards)
inline constexpr int kRepeatedLine = 409;  // this update line id was applied before
inline constexpr int kTooEarly = 429;      // free chips before the interval, or the day's records used up
inline constexpr int kStorage = 500;       // the player file could not be written
inline constexpr int kUseFacebook = 2002;  // the device's player logs in through Facebook
}  // namespace ApiCode

inline std::string OkReply(nlohmann::ordered_json data) {
    nlohmann::ordered_json reply;
    reply["code"] = ApiCode::kOk;
    reply["message"] = "";
    reply["data"] = std::move(data);
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

inline std::string OkReply() {
    return OkReply(nlohmann::ordered_json::object());
}

inline std::string ErrorReply(int code, const std::string& message) {
    nlohmann::ordered_json reply;
    reply["code"] = code;
    reply["message"] = message;
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Devserver
