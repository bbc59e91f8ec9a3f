/*
 * Works out how many seconds remain until an offer ends, by the device clock, and turns such a
 * number into display text. An end time comes either as a local date string, which is checked and
 * converted through mktime, or as unix seconds, which are simply subtracted from. Both results go
 * negative once the end has passed. Nothing is kept between calls, so a running countdown has to
 * ask again for each refresh.
 */
#include "shop/OfferCountdown.h"

#include <cctype>
#include <chrono>
#include <ctime>

#include "core/util/DeviceClock.h"
#include "lobby/LobbyItemPromo.h"

namespace OfferCountdown {
namespace {

std::int64_t NowSeconds() {
    // The fraction of a second is dropped: at 100.9 the result is 100, so an end at 105 still
    // shows 5 seconds left.
    return std::chrono::duration_cast<std::chrono::seconds>(DeviceClock::Now().time_since_epoch()).count();
}

// The digits of text[at, at + n) as a number; none when any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t n) {
    // There is no bounds check here: at + n must lie within text. SecondsUntilLocal makes sure of
    // 19 characters first.
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        // The cast matters because isdigit is undefined for negative char values, which non-ASCII
        // bytes can be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

}  // namespace

std::optional<std::string> Text(std::int64_t secondsLeft) {
    return LobbyItemPromo::FormatRemaining(secondsLeft);
}

std::optional<std::int64_t> SecondsUntilLocal(std::string_view endTime, std::string* error) {
    const auto fail = [&](const char* why) -> std::optional<std::int64_t> {
        if (error) *error = std::string("String '") + std::string(endTime) + "' " + why;
        return std::nullopt;
    };
    // yyyy-MM-dd HH:mm:ss
    if (endTime.size() != 19 || endTime[4] != '-' || endTime[7] != '-' || endTime[10] != ' ' ||
        endTime[13] != ':' || endTime[16] != ':')
        return fail("was not recognized as a valid DateTime.");
    // With the separators at 4, 7, 10, 13 and 16, the digit groups start at 0, 5, 8, 11, 14 and
    // 17.
    const auto year = Digits(endTime, 0, 4), month = Digits(endTime, 5, 2), day = Digits(endTime, 8, 2);
    const auto hour = Digits(endTime, 11, 2), minute = Digits(endTime, 14, 2),
               second = Digits(endTime, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return fail("was not recognized as a valid DateTime.");
    // Hour, minute and second need no lower bound, since Digits accepts no minus sign.
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 59)
        return fail("holds a field out of range.");
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 2024-03-05 becomes 124, 2 and 5.
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    local.tm_sec = *second;
    local.tm_isdst = -1;  // the zone's own rule for that date
    const std::time_t end = std::mktime(&local);
    // mktime reports a time it cannot represent as -1.
    if (end == static_cast<std::time_t>(-1)) return fail("is no time of the local zone.");
    return static_cast<std::int64_t>(end) - NowSeconds();
}

std::int64_t SecondsUntilUtc(std::int64_t endUtcSeconds) {
    return endUtcSeconds - NowSeconds();
}

}  // namespace OfferCountdown
