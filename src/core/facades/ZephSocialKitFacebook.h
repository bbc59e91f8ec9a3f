#pragma once
// The one door to the Facebook client: initialisation, login and logout, the current token and
// user id, the player's cached Facebook name and picture, and the big-win feed share that pays
// a random coin reward. Main thread only; every callback comes on the main thread.
//
// A login or logout asked for before the client has finished initialising waits and runs
// once it has; every callback is called exactly once, failures included.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/FBUtil.h"
#include "core/util/Bytes.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/social/FacebookClient.h"

// A downloaded picture: its encoded bytes, shown through a UI texture.
using SocialTexture = std::shared_ptr<const Bytes>;

class ZephSocialKitFacebook : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr std::int32_t MAX_FRINED_FETCHED = 100;
    static constexpr const char* INVITE_TITLE = "Send invitation to friends";
    static constexpr const char* INVITE_CONTENT = "Play Together!";
    // Event carrying achievement progress (kind, amount).
    static constexpr const char* kAchievementEvent = "ach_callback";
    // Limit of the picture download, on the game clock.
    static constexpr float kPictureTimeout = 12.0f;
    // Name of the access token in protected storage.
    static constexpr const char* kStoredTokenKey = "last_user_fbtoken";

    using GraphCallback = std::function<void(const Social::Result&)>;

    static ZephSocialKitFacebook* Inst();

    void Awake() override;

    void Init(std::function<void(bool)> callback);
    void Login(std::function<void(int)> callback);
    void Logout();
    bool hasInited() const;
    bool hasLoggedIn() const;
    std::optional<std::string> getAccessToken() const;
    std::optional<std::string> GetMyUid() const;
    void GetMyName(std::function<void(std::optional<std::string>)> callback);
    void GetMyPicture(std::function<void(SocialTexture)> callback);
    // Posts the big-win story; a share that is not cancelled pays 500..5000 coins once.
    // `callback` gets the share's result once.
    void FeedShare(GraphCallback callback);

    // Operations without callers in the game.
    void Feed(std::string link, std::string title, std::string desc, std::string caption,
              std::function<void(bool)> cb);
    void SendInvitation(std::vector<std::string> inviteTokens, std::function<void(int)> cb);
    void InteractiveInvite(std::function<void(int)> cb);
    void GetMyInvitableFriends(
        std::function<void(std::optional<std::vector<ZephSocialKitPlayerProfile>>)> cb);
    void GetUserFriend(int limit, GraphCallback callback);
    void DeleteRequest(const std::string& requestId, GraphCallback callback);
    void GetInviteFriend(int maxCount, GraphCallback cb);
    void GetScore(GraphCallback callback);
    void SubmitScore(std::int64_t Diem, GraphCallback callback);
    void GetUserRequst();
    // Starts on `behaviour` a routine that, at the end of the frame, reads the screen, encodes it as
    // PNG and posts it to the player's photos; a reply with "id" goes to callbackSuccess, any other
    // to callbackError (as its text). A failure (no screen, nothing encoded, a graph error) is logged.
    void ScreenShot(Engine::Component* behaviour, std::function<void(const std::string&)> callbackSuccess,
                    std::function<void(const std::string&)> callbackError);
    // What reads the whole screen as 8-bit RGB rows (top first); the drawing window sets it.
    struct ScreenPixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgb;
    };
    static inline std::function<std::optional<ScreenPixels>()> readScreen;
    void SendLife() {}
    void AskForLife() {}
    void GetDeepLink() {}
    void FeedTimeline() {}
    void LogQueryCallback() {}

    // The access token of the last login, from protected storage (never the plain store).
    static std::optional<std::string> GetStoredAccessToken();

    // Plays the lobby's coin flight after an invitation reward; the lobby sets it.
    static inline std::function<void()> playLobbyCoinFlight;
    // Asks for the feed post's reward and calls back with the chips granted (none for a refusal).
    // The reward is the server's to grant: the share panel sets this for the big win it was
    // opened for. Without it a feed post pays nothing.
    using FeedRewardGrant = std::function<void(std::function<void(std::optional<std::int64_t>)>)>;
    static inline FeedRewardGrant grantFeedReward;

    std::string Locale;
    std::optional<std::string> myName;
    SocialTexture myHeadTex;
    std::optional<std::vector<ZephSocialKitPlayerProfile>> myInvitableFriends;
    std::size_t pendingOperationCount() const { return pendingOperationsBeforeInitFinished.size(); }

  private:
    static Social::FacebookClient& Client() { return Social::FacebookClient::Instance(); }
    void OnInitComplete();
    void OnFeedShareResult(const Social::Result& result);
    void DownloadPicture(std::string address, std::function<void(SocialTexture)> callback);
    static void RememberToken(const std::string& token);

    static inline Engine::ComponentRef<ZephSocialKitFacebook> _ins;
    std::vector<std::function<void()>> pendingOperationsBeforeInitFinished;
};
REGISTER_COMPONENT(ZephSocialKitFacebook);
