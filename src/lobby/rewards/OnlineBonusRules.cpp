/*
 * Holds the online bonus rules as plain functions plus a small countdown state machine. Replies
 * pass through ReplyData, which opens the envelope, and then through ReadView or ReadClaim, which
 * check the fields. Countdown takes the current time as an argument and never reads a clock
 * itself.
 */
#include "lobby/rewards/OnlineBonusRules.h"

#include <cmath>

#include "core/web/WebServiceEnvelope.h"
#include "platform/text/NumberFormat.h"

namespace OnlineBonus {

namespace {
constexpr std::int64_t kTicksPerMinute = DateTime::TicksPerSecond * 60;
}

std::string CountdownText(std::int64_t spanTicks) {
    if (spanTicks > kCappedCountdownMinutes * kTicksPerMinute) return kCappedCountdownText;
    // For a span of 90 seconds the minutes are floor(1.5) = 1 and the seconds 90 % 60 = 30, giving
    // "01:30".
    const auto minutes = static_cast<std::int64_t>(
        std::floor(static_cast<double>(spanTicks) / static_cast<double>(kTicksPerMinute)));
    const std::int64_t seconds = (spanTicks / DateTime::TicksPerSecond) % 60;  // sign of the span
    return Text::FormatInteger(minutes, "D2") + ":" + Text::FormatInteger(seconds, "D2");
}

Countdown::Shown Countdown::Step(const DateTime& nowUtc) {
    switch (status) {
        case LobbyItemCollectStatus::Ready:
            return {kClaimText, true};
        case LobbyItemCollectStatus::DownCount: {
            const std::int64_t span = endTime.Ticks() - nowUtc.Ticks();
            Shown shown{CountdownText(span), false};
            // The status changes after the result is built, so the step that finds the time passed
            // still returns a disabled button, and the next one returns the claim text. A span of
            // exactly 0 keeps counting.
            if (span < 0) status = LobbyItemCollectStatus::Ready;
            return shown;
        }
        case LobbyItemCollectStatus::Disabled:
            break;
    }
    return {};
}

// With now at 12:00:00, lastClaim becomes 12:01:00 and the span is -1 minute. An interval of 0 or
// more therefore takes the second branch, and endTime becomes 12:02:00.
void Countdown::Reload(const DateTime& nowUtc, std::int32_t intervalMin) {
    lastClaim = nowUtc.AddSeconds(60);
    const std::int64_t spanTicks = nowUtc.Ticks() - lastClaim->Ticks();
    if (static_cast<double>(spanTicks) / static_cast<double>(kTicksPerMinute) >= intervalMin) {
        endTime = nowUtc;
        status = LobbyItemCollectStatus::Ready;
    } else {
        endTime = lastClaim->AddSeconds(60);
        status = LobbyItemCollectStatus::DownCount;
    }
}

// With 0.5 coins per second, 101 seconds give 50.5, cut to 50; at 43200 seconds the result is the
// cap, whatever the speed.
std::int32_t VipRowAmount(std::int32_t duration, float coinsPerSecond, std::int32_t cap) {
    if (duration >= SECOND_12H) return cap;
    return static_cast<std::int32_t>(static_cast<float>(duration) * coinsPerSecond);
}

std::string StagePicture(std::int32_t stage) {
    if (stage >= 0 && stage <= 3) return "OnlineBonus" + std::to_string(stage + 1);
    return "OnlineBonus1";
}

namespace {
// Accepts whole JSON numbers only: a missing key, a string such as "5" or a fraction gives none.
std::optional<std::int64_t> Int(const Json& data, const char* key) {
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}
}  // namespace

std::optional<ViewReply> ReadView(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    const auto level = Int(data, "vipLevel");
    const auto duration = Int(data, "duration");
    const auto bonus = Int(data, "bonus");
    if (!level || !duration || !bonus) return std::nullopt;
    // A negative level is raised to 0, since the panel uses the level as a table index.
    return ViewReply{static_cast<std::int32_t>(std::max<std::int64_t>(0, *level)),
                     static_cast<std::int32_t>(*duration), *bonus};
}

std::optional<ClaimReply> ReadClaim(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    const auto ok = Int(data, "receiveSuccess");
    if (!ok) return std::nullopt;
    // A readable refusal is a result with paid left false, while none means the reply could not be
    // read. A paid reply lacking any of its three amounts also counts as unreadable.
    if (*ok != 1) return ClaimReply{};
    const auto bonus = Int(data, "receiveBonus");
    const auto total = Int(data, "receiveBonusTotal");
    const auto chips = Int(data, "chips");
    if (!bonus || !total || !chips) return std::nullopt;
    return ClaimReply{true, *bonus, *total, *chips};
}

std::optional<Json> ReplyData(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // Starts at a failing value, so only a code of 0 set by the parser lets the data through. The
    // result can still be empty if the envelope had no data.
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!WebServiceEnvelope::parseAPIResult(*text, code, message, data) || code != 0) return std::nullopt;
    return data;
}

}  // namespace OnlineBonus
