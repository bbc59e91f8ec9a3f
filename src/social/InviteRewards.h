#pragma once
// The reward of an invitation sent to friends is the server's to grant: the client reports the
// sent invitation ("share" after a big win, or "friends" from the friends dialog) with its
// recipients and the day's quota it holds, and credits through the change log only what the
// server answers it granted, which the server's ledger then lets the change log carry.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace InviteRewards {

inline constexpr const char* kPath = "/api/user/invitereward";
inline constexpr const char* kShare = "share";
inline constexpr const char* kFriends = "friends";
inline constexpr const char* kFeed = "feed";  // a feed post of a big win: the server draws its reward

struct Grant {
    std::int64_t paid = 0;  // chips granted, 0 when the day's quota was used up
    std::int32_t left = 0;  // friends the server still pays for today
};

// The grant a reply tells of; nullopt for a refusal, a failure or an unreadable reply.
std::optional<Grant> ReadGrant(const std::optional<std::string>& reply);

// Reports a sent invitation; done gets the server's grant (nullopt when refused or failed, or
// when there is no web client). win: the big win the share followed.
void Report(const std::string& kind, const std::vector<std::string>& to, std::int32_t quota,
            std::optional<std::int64_t> win, std::function<void(std::optional<Grant>)> done);

// Credits what the server granted through the change log and stores under quotaKey the lower of
// `left` (the client's own count after this invitation) and the server's; a refusal changes
// neither. Returns the chips credited.
std::int64_t Credit(const std::optional<Grant>& grant, const char* quotaKey, std::int32_t left);

}  // namespace InviteRewards
