#pragma once
// What every route of the HTTP API shares: the form reading (body limit, JSON depth), the session
// cookie, the reply envelope and the small field parsers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/PlayerStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace Devserver::HttpForms {

inline constexpr size_t kMaxIdBytes = 128;        // device and Facebook ids
inline constexpr size_t kMaxFormBytes = 1 << 20;  // the largest form body taken

// A form POST route: the body is read here up to kMaxFormBytes (a larger one gets the refusal
// envelope), url-encoded fields are parsed, and no field nested beyond the JSON limit is taken.
void Post(httplib::Server& server, const std::string& path,
          std::function<void(const httplib::Request&, httplib::Response&)> handler);
// The player of the request's "uid"/"skey" cookie; without one the refusal is sent.
std::optional<Player> Session(PlayerStore& store, const httplib::Request& req, httplib::Response& res);
void Send(httplib::Response& res, const std::string& body);
// The value of one cookie of the request's "Cookie" header.
std::string CookieValue(const httplib::Request& req, std::string_view name);
// A whole decimal number and nothing else.
std::optional<int64_t> ParseInt(const std::string& text);
// The text without leading and trailing blanks and line ends.
std::string TrimBlanks(const std::string& text);
// UTC seconds as the round-trip time text of the replies.
std::string Iso8601(int64_t utcSeconds);
// The reply to a record kept (or refused) for a player.
void SendRecordStatus(httplib::Response& res, RecordStatus status);

}  // namespace Devserver::HttpForms
