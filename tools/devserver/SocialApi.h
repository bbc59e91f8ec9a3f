#pragma once
// The achievement, inbox and invitation endpoints, and what the login reply carries of them:
// "/api/achievement" (the table), "/api/user/updach" (progress and star claims),
// "/api/user/claimmsg" (an inbox reward) and "/api/user/chkinv" (an invitation code).
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/PlayerStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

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
void RegisterSocialRoutes(httplib::Server& server, PlayerStore& store);

// The form handling of the HTTP API (body limit, JSON depth, envelope), shared with its parts.
namespace HttpForms {
void Post(httplib::Server& server, const std::string& path,
          std::function<void(const httplib::Request&, httplib::Response&)> handler);
std::optional<Player> Session(PlayerStore& store, const httplib::Request& req, httplib::Response& res);
void Send(httplib::Response& res, const std::string& body);
}  // namespace HttpForms

}  // namespace Devserver
