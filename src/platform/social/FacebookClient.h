#pragma once
// The Facebook client on this machine: a stand-in with the calls the social kit makes of the
// phone-side SDK. It answers from settings (a configured test user, friends and graph replies)
// and can be told to fail or cancel. Results are delivered on the caller's (main) thread; an
// initialisation can be held back until CompleteInit so that callers see the slow case.
// A real client can replace this one behind the same interface.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Social {

// What a call does when it is answered.
enum class Outcome { Succeed, Cancel, Fail };

// What the local stand-in of the Facebook client answers: its test user, the outcome of each
// call, the graph replies and the local friends.
struct FacebookStandInSettings {
    std::string appId;
    // The test user that a successful login signs in as.
    std::string userId;
    std::string userName;
    std::string accessToken;
    Outcome login = Outcome::Succeed;
    Outcome share = Outcome::Succeed;
    Outcome appRequest = Outcome::Succeed;
    // Recipients an app request reports as invited.
    std::vector<std::string> requestRecipients;
    // Raw replies of graph queries by query text; a query without one fails.
    std::map<std::string, std::string, std::less<>> graphReplies;
    // Queries that fail with this error text.
    std::map<std::string, std::string, std::less<>> graphErrors;
    // True: Init waits for CompleteInit before it reports completion.
    bool holdInit = false;
    // The local friends: the "friends" list of a friends file, each entry as written there
    // ({"id", "name", "picture": file name, "plays": bool}); entries are handed on unchecked, so a
    // bad file gives the replies a bad server would.
    nlohmann::ordered_json friends = nlohmann::ordered_json::array();
    // Where the friends' pictures are downloaded from: a picture's file name is appended.
    std::string pictureBase;
    // Result of the invitable-friends query (a fail answers with an error, a cancel is no
    // meaning for a query and answers like a success).
    Outcome friendsQuery = Outcome::Succeed;

    // From the "facebook" section of the app's settings: {"appId", "user": {"id", "name",
    // "token"}, "login"/"share"/"appRequest": "succeed"|"cancel"|"fail", "recipients": [...],
    // "graph": {query: raw text or {"error": text}}, "holdInit": bool, "pictureBase": text,
    // "friendsQuery": "succeed"|"fail"}. Unknown or mistyped members keep their defaults.
    static FacebookStandInSettings FromJson(const nlohmann::ordered_json& section);
    // Takes the "friends" list of a friends file's text; false (nothing changed) when the text is
    // no JSON object with such a list.
    bool ReadFriends(const std::string& fileText);
};

struct AccessToken {
    std::string tokenString;
    std::string userId;
};

// Result of a login, a graph query, a share or an app request: an error text (none on
// success) and the raw reply text.
struct Result {
    std::optional<std::string> error;
    std::string rawResult;
};
using ResultCallback = std::function<void(const Result&)>;

struct ShareRequest {
    std::string toId, link, title, caption, description, picture, mediaSource;
};
struct AppRequestArgs {
    std::string message;
    std::vector<std::string> to;
    // "app_users" or "app_non_users" narrow a request without recipients to the friends who
    // play or do not; excluded ids are left out of it.
    std::vector<std::string> filters;
    std::vector<std::string> excludeIds;
    int maxRecipients = 0;
    std::string data, title;
};

class FacebookClient {
  public:
    // The one client of the process.
    static FacebookClient& Instance();

    // Replaces the settings and returns the client to its first state (not initialised, logged
    // out, nothing recorded, no held initialisation).
    void Configure(FacebookStandInSettings settings);
    const FacebookStandInSettings& settings() const { return settings_; }

    void Init(std::function<void()> onInitComplete);
    // Reports a held initialisation; false when none waits.
    bool CompleteInit();
    bool IsInitialized() const { return initialized_; }
    bool IsLoggedIn() const { return loggedIn_; }
    void ActivateApp() { ++activations_; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback);
    void LogOut();
    std::optional<AccessToken> CurrentAccessToken() const;

    // A graph query (GET, or POST with form fields). Never logs the query: it may carry a token.
    void API(const std::string& query, bool post, const std::map<std::string, std::string>& form,
             ResultCallback callback);
    void FeedShare(const ShareRequest& share, ResultCallback callback);
    void AppRequest(const AppRequestArgs& request, ResultCallback callback);

    // What the client was asked, for tests and developer screens.
    const std::vector<std::string>& queries() const { return queries_; }
    const std::vector<std::string>& lastPermissions() const { return permissions_; }
    const std::vector<ShareRequest>& shares() const { return shares_; }
    const std::vector<AppRequestArgs>& appRequests() const { return requests_; }
    int initRequests() const { return initRequests_; }
    int activations() const { return activations_; }

    // The friends a request without recipients offers, after its filter and exclusions.
    std::vector<std::string> OfferedFriends(const AppRequestArgs& request) const;

  private:
    std::optional<std::string> FriendsReply(const std::string& query) const;
    std::optional<std::string> PictureReply(const std::string& query) const;
    FacebookStandInSettings settings_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::vector<std::function<void()>> heldInits_;
    std::vector<std::string> queries_;
    std::vector<std::string> permissions_;
    std::vector<ShareRequest> shares_;
    std::vector<AppRequestArgs> requests_;
    int initRequests_ = 0;
    int activations_ = 0;
};

}  // namespace Social
