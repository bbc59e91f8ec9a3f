#pragma once
// The gift code: the server compares it and pays each account once; the client turns an
// accepted first entry into the inbox message whose claim credits the chips.
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/Json.h"

namespace GiftCode {

inline constexpr const char* kPath = "/api/giftcode";
inline constexpr const char* kPlaceholder = "Enter Gift Code:";
inline constexpr std::int64_t kChips = 30000;
inline constexpr const char* kMessage =
    "You have successfully activated the 30,000 coins bonus, come back tomorrow for more rewards.";

enum class Outcome { Paid, UsedBefore, Refused };
// The server's answer to an entered code; a failed request or an unreadable reply is Refused.
Outcome ReadReply(bool ok, const std::optional<std::string>& text, std::int64_t* amount);

// The inbox message list of an accepted code, created at `createdTime` (round-trip text).
Json MessageList(const std::string& createdTime, std::int64_t amount);

}  // namespace GiftCode
