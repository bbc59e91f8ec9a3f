#pragma once
// The countdown of a gift or special offer: the time left shown as hours, minutes and seconds,
// capped at "99+:59:59" past 100 hours; none once the offer has ended.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OfferCountdown {

inline constexpr const char* kCapText = "99+:59:59";

// "05:07:09" for 5 h 7 min 9 s, kCapText above 100 h, none below 0: the lobby's offer tiles'
// countdown, so every offer counts down alike.
std::optional<std::string> Text(std::int64_t secondsLeft);

// The seconds from the device clock's now to `endTime`, read exactly as "yyyy-MM-dd HH:mm:ss" in
// the device's local time; none (with *error) for any other text.
std::optional<std::int64_t> SecondsUntilLocal(std::string_view endTime, std::string* error = nullptr);

// The seconds from the device clock's now to the unix time `endUtcSeconds`.
std::int64_t SecondsUntilUtc(std::int64_t endUtcSeconds);

}  // namespace OfferCountdown
