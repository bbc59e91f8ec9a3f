#pragma once
// The online bonus's arithmetic and texts, free of widgets so that each rule can be checked on a
// fixed clock: the countdown, its restart after a claim, the VIP rows, the box picture, the
// server's replies and the wait before a failed view is asked again.
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/DateTime.h"
#include "core/util/Json.h"
#include "lobby/rewards/LobbyItemCollectStatus.h"

namespace OnlineBonus {

inline constexpr std::int32_t SECOND_12H = 43200;  // gathering seconds after which nothing grows
inline constexpr const char* kClaimText = "Claim Reward";
inline constexpr const char* kCappedCountdownText = "99:59";
inline constexpr std::int64_t kCappedCountdownMinutes = 100;
inline constexpr std::int32_t kOfferStage = 3;     // from this meter stage a claim offers VIP first
inline constexpr float kFirstRetrySeconds = 0.5f;  // a failed view waits this long first,
inline constexpr float kMaxRetrySeconds = 30.0f;   // doubling up to this
inline constexpr std::int32_t kClaimAchievement = 22;

// "MM:SS" of a span in ticks: whole minutes (floored) and the seconds component, two digits
// each; "99:59" when the span is longer than 100 minutes.
std::string CountdownText(std::int64_t spanTicks);

// The countdown of the claim button. It lives beside the player record, never in it, so the
// next claim time it works with cannot be written back with the player's values.
class Countdown {
  public:
    LobbyItemCollectStatus status = LobbyItemCollectStatus::DownCount;
    DateTime endTime{};  // the earliest time: the first step finds the countdown over

    struct Shown {
        std::string text;  // empty: leave the label as it is
        bool claimEnabled = false;
    };
    // One frame's step at `nowUtc`.
    Shown Step(const DateTime& nowUtc);
    // Restarts after a claim at `nowUtc`: the next claim one minute after a last-claim time
    // of now plus one minute, unless the interval has passed already.
    void Reload(const DateTime& nowUtc, std::int32_t intervalMin);
    // The last-claim time the restart counted from (memory only).
    std::optional<DateTime> lastClaim;
};

// A VIP row: duration x coins per second (32-bit, truncated) below 12 hours, else the cap.
std::int32_t VipRowAmount(std::int32_t duration, float coinsPerSecond, std::int32_t cap);

// "OnlineBonus1" .. "OnlineBonus4" for the stages 0 .. 3, "OnlineBonus1" otherwise.
std::string StagePicture(std::int32_t stage);

struct ViewReply {
    std::int32_t vipLevel = 0;  // never below 0
    std::int32_t duration = 0;
    std::int64_t bonus = 0;
};
// The "data" object of a view reply; none when it is no object or lacks a key.
std::optional<ViewReply> ReadView(const Json& data);

struct ClaimReply {
    bool paid = false;
    std::int64_t receiveBonus = 0;
    std::int64_t receiveBonusTotal = 0;
    std::int64_t chips = 0;
};
std::optional<ClaimReply> ReadClaim(const Json& data);
// The envelope's "data" of a reply text, when its code is 0.
std::optional<Json> ReplyData(const std::optional<std::string>& text);

}  // namespace OnlineBonus
