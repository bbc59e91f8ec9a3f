#pragma once
// The player's invitable Facebook friends, asked for once per process and kept, with the pictures
// the friends dialog downloaded for them; app-request invitations to chosen friends and the
// per-friend invitation reward under the daily quota ("max_invite_times"). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/facades/FBUtil.h"
#include "core/facades/ZephSocialKitFacebook.h"
#include "platform/social/FacebookClient.h"

class FacebookOpenGraph {
  public:
    static constexpr const char* strInvitableFriendsQuery =
        "/v2.0/me?fields=invitable_friends.limit(50).fields(name,id,gender,picture.width(128).height(128))";
    // The query asks for no more; a reply with more friends is not believed.
    static constexpr std::size_t kMaxFriends = 50;
    static constexpr const char* INVITE_TITLE = "Send invitation to friends";
    static constexpr const char* INVITE_CONTENT =
        "Play with me! Enjoy the Ultimate Marzelle Casino Experience!";
    static constexpr std::int32_t kInvitedFriendsAchievement = 0;

    using InvitationCallback = std::function<void(int, const std::optional<std::string>&)>;

    static FacebookOpenGraph& Inst();
    // Back to the first state of the process (tests and developer screens).
    static void Reset();

    // true once invitableUsers holds a good answer (at once after the first), false when the
    // query failed or its reply could not be read.
    void GetInvitableFriends(std::function<void(bool)> completion);
    void QueryCallback(const Social::Result& result);

    // One app request to the given ids: cb gets 0 and the raw result once it went out, -1 and
    // none when it failed or was cancelled.
    static void SendInvitation(std::vector<std::string> inviteTokens, InvitationCallback cb);
    // Asks the server to pay a sent request whose raw result is `text` while the day's quota
    // lasts (coins per friend, as the server grants them), and credits what it granted; `name` is
    // the friend of a single invitation (empty for all). Recipients the result names beyond
    // `asked` (when given) are not counted.
    static void InviteFriendsRewards(const std::string& name, const std::string& text,
                                     const std::vector<std::string>* asked = nullptr);
    static bool IsExcludedName(const std::string& name);

    std::optional<std::vector<ZephSocialKitPlayerProfile>> invitableUsers;
    std::vector<std::string> friends;
    std::map<std::string, SocialTexture> invitableUserHead;
    std::vector<std::string> invitFriendIds;

  private:
    static std::optional<std::vector<ZephSocialKitPlayerProfile>> ReadFriends(const std::string& raw);
    bool _isQueryOK = false;
    std::function<void(bool)> _queryCallback;
    std::vector<std::string> _excludeNames;
};
