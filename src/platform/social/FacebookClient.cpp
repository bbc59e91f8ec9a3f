/*
 * Answers login, query, share and app-request calls from local settings, without a network. The
 * settings are read from JSON, the friend list comes from a separate text, and Configure installs
 * both on the shared client and clears its earlier state. Requests run their callback before they
 * return, with either an error or JSON text in the result; only initialisation can be held back,
 * until CompleteInit releases it. Queries, shares and app requests are also recorded. The client
 * takes no locks.
 */
#include "platform/social/FacebookClient.h"

#include <algorithm>
#include <string_view>

namespace Social {
namespace {

// The call records are for inspection only; old entries go so that a long run stays small.
constexpr std::size_t kMaxRecorded = 64;

// The oldest entry goes before the new one is added, so the 65th call drops the first and the list
// never exceeds the cap.
template <class T>
void Record(std::vector<T>& list, T entry) {
    if (list.size() >= kMaxRecorded) list.erase(list.begin());
    list.push_back(std::move(entry));
}

// Gives nothing for a missing, non-text or unknown entry, so the caller keeps its default. The
// words are case-sensitive.
std::optional<Outcome> ReadOutcome(const nlohmann::ordered_json& section, const char* key) {
    const auto it = section.find(key);
    if (it == section.end() || !it->is_string()) return std::nullopt;
    const std::string text = it->get<std::string>();
    if (text == "succeed") return Outcome::Succeed;
    if (text == "cancel") return Outcome::Cancel;
    if (text == "fail") return Outcome::Fail;
    return std::nullopt;
}

// Leaves the target untouched unless the key holds a string.
void ReadText(const nlohmann::ordered_json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

// Never rejects a section: an entry that is missing or of the wrong type just leaves its default
// in place.
FacebookStandInSettings FacebookStandInSettings::FromJson(const nlohmann::ordered_json& section) {
    FacebookStandInSettings s;
    if (!section.is_object()) return s;
    ReadText(section, "appId", s.appId);
    if (const auto user = section.find("user"); user != section.end() && user->is_object()) {
        ReadText(*user, "id", s.userId);
        ReadText(*user, "name", s.userName);
        ReadText(*user, "token", s.accessToken);
    }
    if (auto o = ReadOutcome(section, "login")) s.login = *o;
    if (auto o = ReadOutcome(section, "share")) s.share = *o;
    if (auto o = ReadOutcome(section, "appRequest")) s.appRequest = *o;
    if (const auto it = section.find("recipients"); it != section.end() && it->is_array()) {
        for (const auto& id : *it)
            if (id.is_string()) s.requestRecipients.push_back(id.get<std::string>());
    }
    if (const auto graph = section.find("graph"); graph != section.end() && graph->is_object()) {
        // The key is the whole query text, and API finds it only on an exact match.
        for (const auto& [query, reply] : graph->items()) {
            // A string is handed back exactly as written. An object with a text "error" becomes a
            // failure, so that test has to come before the one for general objects; to return such
            // an object as a normal reply, write it as a string. Numbers, booleans and nulls are
            // skipped.
            if (reply.is_string()) {
                s.graphReplies[query] = reply.get<std::string>();
            } else if (reply.is_object() && reply.contains("error") && reply["error"].is_string()) {
                s.graphErrors[query] = reply["error"].get<std::string>();
            } else if (reply.is_object() || reply.is_array()) {
                s.graphReplies[query] = reply.dump();
            }
        }
    }
    if (const auto it = section.find("holdInit"); it != section.end() && it->is_boolean())
        s.holdInit = it->get<bool>();
    ReadText(section, "pictureBase", s.pictureBase);
    if (auto o = ReadOutcome(section, "friendsQuery")) s.friendsQuery = *o;
    return s;
}

bool FacebookStandInSettings::ReadFriends(const std::string& fileText) {
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below. The present friends are replaced only once the new list has been found.
    const auto parsed = nlohmann::ordered_json::parse(fileText, nullptr, false);
    if (!parsed.is_object()) return false;
    const auto list = parsed.find("friends");
    if (list == parsed.end() || !list->is_array()) return false;
    friends = *list;
    return true;
}

namespace {

// "/me?fields=id,name", with or without more parameters after it.
bool IsOwnProfileQuery(const std::string& query) {
    constexpr std::string_view kOwn = "/me?fields=id,name";
    // The character after the prefix matters: "/me?fields=id,name,email" asks for more than this
    // profile holds and is not matched.
    return query.rfind(kOwn, 0) == 0 && (query.size() == kOwn.size() || query[kOwn.size()] == '&');
}

// The number in "limit(N)" of a query; none without one.
std::optional<std::size_t> QueryLimit(const std::string& query) {
    constexpr std::string_view kLimit = "limit(";
    const auto at = query.find(kLimit);
    if (at == std::string::npos) return std::nullopt;
    std::size_t n = 0;
    bool any = false;
    for (std::size_t i = at + kLimit.size(); i < query.size() && query[i] >= '0' && query[i] <= '9'; ++i) {
        n = n * 10 + static_cast<std::size_t>(query[i] - '0');
        any = true;
        // Stops before a long run of digits could overflow: "limit(9999999)" gives 999999.
        if (n > 100000) break;
    }
    // "limit()" has no digits and counts as no limit, unlike "limit(0)", which asks for nothing.
    return any ? std::optional<std::size_t>(n) : std::nullopt;
}

// A missing or non-boolean flag counts as not playing.
bool Plays(const nlohmann::ordered_json& entry) {
    const auto it = entry.find("plays");
    return it != entry.end() && it->is_boolean() && it->get<bool>();
}

std::optional<std::string> IdOf(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto it = entry.find("id");
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

FacebookClient& FacebookClient::Instance() {
    static FacebookClient client;
    return client;
}

// The reset also logs out, empties the records and drops held callbacks without running them. The
// settings are stored after it, or they would be wiped too.
void FacebookClient::Configure(FacebookStandInSettings settings) {
    *this = FacebookClient();
    settings_ = std::move(settings);
}

void FacebookClient::Init(std::function<void()> onInitComplete) {
    ++initRequests_;
    // Holding applies only until the first completion; later calls finish at once even with the
    // setting on.
    if (settings_.holdInit && !initialized_) {
        heldInits_.push_back(std::move(onInitComplete));
        return;
    }
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

bool FacebookClient::CompleteInit() {
    if (heldInits_.empty()) return false;
    // The flag is set and the list moved aside before any callback runs. A callback that calls
    // Init again then completes immediately and cannot change the list being walked.
    initialized_ = true;
    auto held = std::move(heldInits_);
    heldInits_.clear();
    for (auto& done : held)
        if (done) done();
    return true;
}

void FacebookClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              ResultCallback callback) {
    permissions_ = permissions;
    Result result;
    // Cancel and failure leave the login state as it was, so an earlier login survives them. On
    // success the state is set before the callback, which can therefore already fetch the token.
    switch (settings_.login) {
        case Outcome::Succeed:
            loggedIn_ = true;
            result.rawResult = nlohmann::ordered_json{{"user_id", settings_.userId}}.dump();
            break;
        case Outcome::Cancel:
            result.rawResult = R"({"cancelled":true})";
            break;
        case Outcome::Fail:
            result.error = "login failed";
            break;
    }
    if (callback) callback(result);
}

void FacebookClient::LogOut() {
    loggedIn_ = false;
}

std::optional<AccessToken> FacebookClient::CurrentAccessToken() const {
    if (!loggedIn_) return std::nullopt;
    return AccessToken{settings_.accessToken, settings_.userId};
}

void FacebookClient::API(const std::string& query, bool post, const std::map<std::string, std::string>& form,
                         ResultCallback callback) {
    (void)form;
    Record(queries_, (post ? "POST " : "") + query);
    Result result;
    // The order sets the priority: a configured error beats a configured reply, and both beat the
    // answers built from the friend list and the test user. Friends and profile need a login;
    // pictures do not.
    if (const auto err = settings_.graphErrors.find(query); err != settings_.graphErrors.end()) {
        result.error = err->second;
    } else if (const auto reply = settings_.graphReplies.find(query); reply != settings_.graphReplies.end()) {
        result.rawResult = reply->second;
    } else if (auto friends = loggedIn_ ? FriendsReply(query) : std::nullopt) {
        // Only Fail changes this answer; the other outcomes return the list.
        if (settings_.friendsQuery == Outcome::Fail)
            result.error = "friends query failed";
        else
            result.rawResult = std::move(*friends);
    } else if (auto picture = PictureReply(query)) {
        result.rawResult = std::move(*picture);
    } else if (loggedIn_ && IsOwnProfileQuery(query)) {
        // The signed-in test user's own profile.
        result.rawResult =
            nlohmann::ordered_json{{"id", settings_.userId}, {"name", settings_.userName}}.dump();
    } else {
        result.error = "no reply for this query";
    }
    if (callback) callback(result);
}

// The invitable friends: the file's friends who do not play, as many as the query's limit asks
// for, each entry as written with its picture's file name turned into an address.
std::optional<std::string> FacebookClient::FriendsReply(const std::string& query) const {
    const auto fields = query.find("fields=invitable_friends");
    if (fields == std::string::npos) return std::nullopt;
    const std::size_t limit = QueryLimit(query).value_or(settings_.friends.size());
    auto data = nlohmann::ordered_json::array();
    for (const auto& entry : settings_.friends) {
        // The limit counts entries handed out, not entries read: with friends A (plays), B and C,
        // "limit(1)" returns B.
        if (data.size() >= limit) break;
        if (entry.is_object() && Plays(entry)) continue;
        // Works on a copy so that the stored entry keeps its bare file name for later queries.
        auto copy = entry;
        if (copy.is_object())
            if (const auto pic = copy.find("picture"); pic != copy.end() && pic->is_string())
                *pic = {{"data", {{"url", settings_.pictureBase + pic->get<std::string>()}}}};
        data.push_back(std::move(copy));
    }
    return nlohmann::ordered_json{{"invitable_friends", {{"data", std::move(data)}}}}.dump();
}

// "/<id>/picture?..." of a listed friend with a picture.
std::optional<std::string> FacebookClient::PictureReply(const std::string& query) const {
    constexpr std::string_view kPicture = "/picture?";
    const auto at = query.find(kPicture);
    if (query.empty() || query[0] != '/' || at == std::string::npos) return std::nullopt;
    // For "/42/picture?type=large" the match is at 3, so two characters from position 1 give "42".
    const std::string id = query.substr(1, at - 1);
    for (const auto& entry : settings_.friends) {
        // An entry without a usable id compares unequal and is passed over. The first entry with
        // the id decides, even if it has no picture.
        if (IdOf(entry) != id) continue;
        const auto pic = entry.find("picture");
        if (pic == entry.end() || !pic->is_string()) return std::nullopt;
        return nlohmann::ordered_json{{"data", {{"url", settings_.pictureBase + pic->get<std::string>()}}}}
            .dump();
    }
    return std::nullopt;
}

std::vector<std::string> FacebookClient::OfferedFriends(const AppRequestArgs& request) const {
    // Configured recipients replace the whole selection; neither filters nor exclusions apply to
    // them.
    if (!settings_.requestRecipients.empty()) return settings_.requestRecipients;
    const auto has = [](const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    };
    const bool users = has(request.filters, "app_users");
    const bool nonUsers = has(request.filters, "app_non_users");
    std::vector<std::string> out;
    for (const auto& entry : settings_.friends) {
        const auto id = IdOf(entry);
        if (!id || has(request.excludeIds, *id)) continue;
        // With neither filter set, every friend who has an id and is not excluded is offered.
        if ((users && !Plays(entry)) || (nonUsers && Plays(entry))) continue;
        out.push_back(*id);
    }
    return out;
}

void FacebookClient::FeedShare(const ShareRequest& share, ResultCallback callback) {
    // Recorded before the outcome is chosen, so cancelled and failed shares show up as well.
    Record(shares_, share);
    Result result;
    switch (settings_.share) {
        case Outcome::Succeed:
            result.rawResult =
                nlohmann::ordered_json{{"id", settings_.userId + "_post"}, {"posted", true}}.dump();
            break;
        case Outcome::Cancel:
            result.rawResult = R"({"cancelled":true})";
            break;
        case Outcome::Fail:
            result.error = "share failed";
            break;
    }
    if (callback) callback(result);
}

void FacebookClient::AppRequest(const AppRequestArgs& request, ResultCallback callback) {
    Record(requests_, request);
    Result result;
    switch (settings_.appRequest) {
        case Outcome::Succeed: {
            std::vector<std::string> to = request.to.empty() ? OfferedFriends(request) : request.to;
            // The cap applies to named and offered recipients alike and keeps the first ones: five
            // with a cap of 3 leave three. Zero or less means no cap, and testing that first keeps
            // a negative number from turning into a huge unsigned one.
            if (request.maxRecipients > 0 && to.size() > static_cast<std::size_t>(request.maxRecipients))
                to.resize(static_cast<std::size_t>(request.maxRecipients));
            result.rawResult = nlohmann::ordered_json{{"request", "req_1"}, {"to", to}}.dump();
            break;
        }
        case Outcome::Cancel:
            result.rawResult = R"({"cancelled":true})";
            break;
        case Outcome::Fail:
            result.error = "app request failed";
            break;
    }
    if (callback) callback(result);
}

}  // namespace Social
