#pragma once
// What the login reply carries of achievements, the inbox and invitations, and the rules the
// social routes (ApiRoutes.h) pay by: "/api/user/updach" (progress and star claims),
// "/api/user/claimmsg" (an inbox reward) and "/api/user/chkinv" (an invitation code).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/PlayerStore.h"

namespace Devserver {

// A player's invitation code, and the player a code names (nullopt for none).
inline constexpr int64_t kInviteCodeBase = 100000;
inline constexpr int64_t kInviteChips = 4000;  // what an accepted invitation code pays, once per player
inline int64_t InviteCodeOf(int64_t uid) {
    return kInviteCodeBase + uid;
}

// The messages every player finds in the inbox until claimed.
const std::vector<InboxMessage>& EveryonesInbox();
// The gift code's reward as an inbox message (claimed from there, once).
void AddGiftCodeMessage(PlayerStore& store, int64_t uid, const std::string& code);
// The login reply's "achievements", "inbox" and "inviteBy".
void AddSocialLogin(PlayerStore& store, int64_t uid, nlohmann::ordered_json& data);

}  // namespace Devserver
